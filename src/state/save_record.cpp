/*
 * Turns a record into its 96-byte image and back. Encoding and decoding share one set of offsets
 * and build numbers by shifting, so the byte order does not depend on the machine. Length and text
 * take bytes 0 to 12; bytes 13 to 15 are a gap, written as 0 and ignored on reading.
 */
#include "state/save_record.h"

#include <algorithm>

namespace {

constexpr std::size_t TextOffset = 1;
constexpr std::size_t LOffset = 16;
constexpr std::size_t WOffset = 32;
constexpr std::size_t BOffset = 48;
constexpr std::size_t COffset = 80;

void PutLittle(std::uint8_t* at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetLittle(const std::uint8_t* at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint32_t>(at[i]) << (8 * i);
  return value;
}

}  // namespace

void TSaveRec::SetStr(std::string_view text) {
  // Longer text is cut without notice. On a cleared record, "abc" gives length 3 and leaves seven
  // blanks behind it in StrText.
  const std::size_t n = std::min(text.size(), SaveRecTextCapacity);
  std::copy_n(text.begin(), n, StrText.begin());
  StrLength = static_cast<std::uint8_t>(n);
}

void ClearSaveRec(TSaveRec& rec) {
  rec = TSaveRec{};
  std::fill_n(rec.StrText.begin(), SaveRecBlankLength, ' ');
  rec.StrLength = SaveRecBlankLength;
}

SaveRecBytes EncodeSaveRec(const TSaveRec& rec) {
  SaveRecBytes bytes{};
  bytes[0] = rec.StrLength;
  std::copy(rec.StrText.begin(), rec.StrText.end(), bytes.begin() + TextOffset);
  for (std::size_t i = 0; i < rec.L.size(); ++i) {
    PutLittle(&bytes[LOffset + 4 * i], static_cast<std::uint32_t>(rec.L[i]), 4);
  }
  for (std::size_t i = 0; i < rec.W.size(); ++i) {
    PutLittle(&bytes[WOffset + 2 * i], static_cast<std::uint16_t>(rec.W[i]), 2);
  }
  std::copy(rec.B.begin(), rec.B.end(), bytes.begin() + BOffset);
  std::copy(rec.C.begin(), rec.C.end(), bytes.begin() + COffset);
  return bytes;
}

TSaveRec DecodeSaveRec(const std::uint8_t* bytes) {
  TSaveRec rec;
  rec.StrLength = bytes[0];
  std::copy_n(bytes + TextOffset, SaveRecTextCapacity, rec.StrText.begin());
  for (std::size_t i = 0; i < rec.L.size(); ++i) {
    rec.L[i] = static_cast<std::int32_t>(GetLittle(bytes + LOffset + 4 * i, 4));
  }
  for (std::size_t i = 0; i < rec.W.size(); ++i) {
    // GetLittle never extends a sign, so the cast restores it: -2 is stored as FE FF, read as
    // 65534 and becomes -2 again.
    rec.W[i] = static_cast<std::int16_t>(GetLittle(bytes + WOffset + 2 * i, 2));
  }
  std::copy_n(bytes + BOffset, rec.B.size(), rec.B.begin());
  std::copy_n(bytes + COffset, rec.C.size(), rec.C.begin());
  return rec;
}
