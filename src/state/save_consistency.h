#pragma once
// The checks of a save file that weigh several of its fields together. The running game keeps its
// tables in agreement with each other (a camp and its city name each other, a count matches what it
// counts); a file whose parts contradict each other would lead the loaded game astray, so it is
// refused like any other bad file.
#include <cstdint>
#include <string>

#include "state/code_sets.h"
#include "state/ranged_array.h"
#include "state/records.h"

// The stored fields of a save file, read into tables of their own: checking a file never touches
// the running game. The fields that the loader recomputes hold the file's values too.
struct SavedTables {
  RangedArray<TTosi, 0, TosiLast> tosi{};
  RangedArray<TSyou, 0, SyouSentinel> syou{};
  RangedArray<TGun, 0, GunLast> gun{};
  int playerGun = 0;
  int syouStarCount = 0;
  int treasureCount = 0;
  RangedArray<std::uint8_t, 1, TreasureStoreSize> treasureStore{};
};

// What in the saved game disagrees, or stops the game from going on, as a line for diagnostics; empty
// when its parts agree: the player's warlord is in play with a vassal; every camp and its city name
// each other; the counts of hidden talents, of stored treasures, of each warlord's vassals and of
// the cities of each warlord in play match the tables they count; every talent star marks a hidden
// person, no two cities show the same star image, and no warlord's fame with his bonus passes the
// most fame there is.
std::string SavedTablesDisagreement(const SavedTables& t);
