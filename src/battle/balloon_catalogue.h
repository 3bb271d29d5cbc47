#pragma once
// The catalogue of battle speech balloons (BtlMsgNo): every number's variants, each a few lines
// placed by their line index 0..4 (an index may be skipped, a pause in the speech). A line holds
// at most 18 bytes; "%*s" in a line is the name blank.
#include <cstdint>
#include <span>

struct BtlMsgLine {
  std::int16_t number;
  std::int8_t variant;  // 0 .. variants - 1
  std::int8_t line;     // 0..4
  const char* text;     // CP932
};

// All lines, grouped by number and variant, in number order.
std::span<const BtlMsgLine> BtlMsgLines();
