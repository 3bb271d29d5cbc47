#pragma once
// What the save file holds: the changing fields of the city, person and warlord tables, the game's
// global values and the yearly history, as a run of TSaveRec records in a fixed order.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/save_record.h"

inline constexpr int SaveTosiRecs = 33;     // cities 1..33
inline constexpr int SaveSyouRecs = 139;    // persons 1..139
inline constexpr int SaveGunRecs = 8;       // warlords 1..8, the court and the independents included
inline constexpr int SaveHistoryRecs = 51;  // history years 1..51
// A file without the history ends after the global record.
inline constexpr int SaveRecsWithoutHistory = SaveTosiRecs + SaveSyouRecs + SaveGunRecs + 1;
inline constexpr int SaveRecsFull = SaveRecsWithoutHistory + SaveHistoryRecs;
inline constexpr std::size_t SaveFileMaxBytes = SaveRecsFull * SaveRecSize;

// The running game as the save file's bytes (all 232 records).
std::string EncodeSaveFile();

// The records of a save file whose every value has been checked: its size is one of the two the
// game writes, every text fits its field, every value that serves as an index or a count and every
// quantity lies in its range, the game was saved while it waited for nothing, and its world keeps
// every rule of a game in progress (state/world_rules.h: its parts agree with each other, and the
// player's warlord is in play with a vassal), so loading it can neither fail half-way nor lead the
// game outside its tables, nor into a game that cannot go on or cannot be saved again.
struct SaveImage {
  std::vector<TSaveRec> Recs;
  bool HasHistory() const { return Recs.size() == SaveRecsFull; }
};
// Why a file of `size` bytes is no save: its size beside the two sizes a save has.
std::string SaveSizeFault(std::uintmax_t size);
// The image of `bytes`, or nothing when they are not a sound save file. A refusal's reason (the
// record, the field and its value, or the parts that disagree) goes to `refusal` when one is given,
// for diagnostics: the player only learns that the file cannot be loaded.
std::optional<SaveImage> DecodeSaveFile(std::string_view bytes, std::string* refusal = nullptr);

// Replaces the game by the saved one: the tables are rebuilt from the first scenario's data, the
// stored fields written over them, and everything derived from them (seats, garrison slots, vassal
// counts, income, administration, aides) computed again.
void LoadSaveImage(const SaveImage& image);
