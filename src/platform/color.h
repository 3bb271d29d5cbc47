/*
 * Packs three 8-bit channels into one 32-bit number and takes them out again, with named constants
 * in the same layout.
 */
#pragma once
// Colours as the game writes them: Windows colour values 0xBBGGRR (blue in the high byte).
#include <cstdint>

namespace platform {

using Color = std::uint32_t;

// Rgb(0x12, 0x34, 0x56) gives 0x12 | 0x3400 | 0x560000 = 0x563412; the top byte stays zero.
constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return Color(r) | (Color(g) << 8) | (Color(b) << 16);
}
constexpr std::uint8_t RedOf(Color c) { return std::uint8_t(c & 0xFF); }
constexpr std::uint8_t GreenOf(Color c) { return std::uint8_t((c >> 8) & 0xFF); }
constexpr std::uint8_t BlueOf(Color c) { return std::uint8_t((c >> 16) & 0xFF); }

// The toolkit's named colours.
inline constexpr Color clBlack = 0x000000;
// Read the digits from the right: 0x000080 is red 0x80 with no green or blue, while 0x800000
// (clNavy) is blue alone.
inline constexpr Color clMaroon = 0x000080;
inline constexpr Color clGreen = 0x008000;
inline constexpr Color clOlive = 0x008080;
inline constexpr Color clNavy = 0x800000;
inline constexpr Color clPurple = 0x800080;
inline constexpr Color clTeal = 0x808000;
inline constexpr Color clGray = 0x808080;
inline constexpr Color clSilver = 0xC0C0C0;
inline constexpr Color clRed = 0x0000FF;
inline constexpr Color clLime = 0x00FF00;
inline constexpr Color clYellow = 0x00FFFF;
inline constexpr Color clBlue = 0xFF0000;
inline constexpr Color clFuchsia = 0xFF00FF;
inline constexpr Color clAqua = 0xFFFF00;
inline constexpr Color clWhite = 0xFFFFFF;

}  // namespace platform
