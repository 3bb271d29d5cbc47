#pragma once
// TSaveRec, the one record type of the save file: 96 bytes, little-endian, a short text and
// groups of 32-, 16- and 8-bit fields. Every part of the game's state is written as a run of these.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

inline constexpr std::size_t SaveRecSize = 96;
inline constexpr std::size_t SaveRecTextCapacity = 12;
// A cleared record's text: ten blanks.
inline constexpr std::size_t SaveRecBlankLength = 10;

struct TSaveRec {
  std::uint8_t StrLength = 0;                              // 0..12
  std::array<char, SaveRecTextCapacity> StrText{};         // blanks to position 10, 0 after
  std::array<std::int32_t, 4> L{};                         // L1..L4, index 0 = L1
  std::array<std::int16_t, 8> W{};                         // W1..W8
  std::array<std::uint8_t, 32> B{};                        // B1..B32 (signed values as their low byte)
  std::array<std::uint8_t, 16> C{};                        // C1..C16

  std::string_view Str() const { return {StrText.data(), StrLength}; }
  // Writes `text` (at most 12 bytes) over the start of the text; the bytes after it stay.
  void SetStr(std::string_view text);
};

// The record as every group starts: ten blanks with length 10, every number 0.
void ClearSaveRec(TSaveRec& rec);

// The 96 bytes of a record, in the file's byte order.
using SaveRecBytes = std::array<std::uint8_t, SaveRecSize>;
SaveRecBytes EncodeSaveRec(const TSaveRec& rec);
// A record from its 96 bytes; the length byte is kept as it is, checks come later.
TSaveRec DecodeSaveRec(const std::uint8_t* bytes);
