// The packed form of the embedded art: every kind of picture comes back pixel for pixel, and bytes
// that do not make the picture are refused without reading or writing past either end.
#include "resources/pixel_pack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::Bitmap;
using platform::Color;

// A picture of `width` x `height` whose pixel (x, y) is `paint(x, y)`.
template <class Paint>
Bitmap Painted(int width, int height, Paint paint) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.SetPixel(x, y, paint(x, y));
  }
  return picture;
}

// Noise worked out from the position alone, so a failing picture is the same at every run. The
// final mask keeps the 24 bits of a colour.
std::uint32_t Scrambled(int x, int y) {
  std::uint32_t v = static_cast<std::uint32_t>(x * 7919 + y * 104729 + 17);
  v ^= v << 13;
  v ^= v >> 17;
  v ^= v << 5;
  return v & 0xFFFFFFu;
}

// Sends each picture through PackPixels and back through UnpackPixels. The caller gives the target
// its size beforehand, and the bytes have to fill exactly that many pixels.
TEST(PixelPack, EveryKindOfPictureComesBackAsItWas) {
  struct Case {
    std::string name;
    Bitmap picture;
  };
  const Case cases[] = {
      {"one pixel", Painted(1, 1, [](int, int) { return Color{0x123456}; })},
      {"one flat colour, runs far beyond the longest repeat", Painted(300, 7, [](int, int) { return Color{0xC0C0C0}; })},
      {"noise, literals only", Painted(257, 3, Scrambled)},
      {"stripes across", Painted(40, 30, [](int, int y) { return Color(y % 3 == 0 ? 0xFF0000u : 0x00FF00u); })},
      {"stripes down, repeats of the row above", Painted(50, 20, [](int x, int) { return Color(x * 0x030201u); })},
      {"a pattern of two pixels", Painted(31, 5, [](int x, int y) { return Color((x + y) % 2 ? 0xFFFFFFu : 0u); })},
      {"a column", Painted(1, 400, [](int, int y) { return Color(y / 5 * 0x10101u & 0xFFFFFFu); })},
      {"far repeats: one noisy row again after many", Painted(600, 40, [](int x, int y) {
         // Rows 0, 13, 26 and 39 hold the same noise, so the nearest copy lies 13 x 600 = 7800
         // pixels back. The rows between are flat, each in its own colour.
         return y % 13 == 0 ? Scrambled(x, 0) : Color(0x2040A0u + static_cast<unsigned>(y));
       })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> packed = resources::PackPixels(c.picture);
    // Starts out white, so a pixel that the unpacker skips shows up wherever the picture is not
    // white.
    Bitmap unpacked(c.picture.Width(), c.picture.Height(), 0xFFFFFFu);
    ASSERT_TRUE(resources::UnpackPixels(packed, unpacked));
    EXPECT_TRUE(unpacked == c.picture);
  }
  const Bitmap flat = cases[1].picture;
  // The 300 x 7 picture has 2100 pixels, which would take 6300 bytes at three bytes each.
  EXPECT_LT(resources::PackPixels(flat).size(), 100u) << "a flat colour packs into a few repeats";
  EXPECT_TRUE(resources::PackPixels(Bitmap()).empty());
  Bitmap none;
  EXPECT_TRUE(resources::UnpackPixels({}, none));
}

TEST(PixelPack, BytesThatDoNotMakeThePictureAreRefused) {
  const Bitmap picture = Painted(10, 4, [](int x, int y) { return Color(x < 5 ? 0x101010u * static_cast<unsigned>(y) : 0xABCDEFu); });
  const std::vector<std::uint8_t> packed = resources::PackPixels(picture);
  struct Case {
    std::string name;
    std::vector<std::uint8_t> bytes;
  };
  const std::vector<std::uint8_t> cut(packed.begin(), packed.end() - 1);
  std::vector<std::uint8_t> longer = packed;
  // One complete literal of one pixel: the bytes stay well formed but now make 41 pixels for a
  // picture of 40.
  longer.insert(longer.end(), {0x00, 1, 2, 3});
  // The cases fail for different reasons: the bytes run out, a repeat points at nothing already
  // written, or the pixels run over. In the last, the leading 0x28 is 40 and announces 41
  // literals, whose bytes are all there, so only the size of the picture can refuse it.
  const Case cases[] = {
      {"nothing", {}},
      {"cut short", cut},
      {"a pixel too many", longer},
      {"literals running past the end of the bytes", {0x05, 1, 2, 3}},
      {"a repeat before the first pixel", {0x00, 1, 2, 3, 0x80, 2}},
      {"a repeat of offset 0", {0x00, 1, 2, 3, 0x80, 0}},
      {"a repeat without its offset", {0x00, 1, 2, 3, 0x80}},
      {"an offset that never ends", {0x00, 1, 2, 3, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"a repeat past the last pixel", {0x00, 1, 2, 3, 0xFF, 1}},
      {"more literals than pixels", std::vector<std::uint8_t>(1 + 3 * 41, 0x28)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap out(10, 4);
    // Only the refusal is promised. What the target holds afterwards is not checked, so callers
    // should not count on it.
    EXPECT_FALSE(resources::UnpackPixels(c.bytes, out));
  }
}

}  // namespace
