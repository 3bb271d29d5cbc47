// The name-image strips: the cell a record names holds ink, and only within 6 px a byte of the
// stored name, so that the picture fills the blanks the game leaves for it; cells nobody names are
// empty. Person names are black on white for an AND; city names are masked.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/bitmap.h"
#include "resources/resources.h"
#include "state/scenario.h"
#include "state/tables.h"

namespace {

using platform::Bitmap;

constexpr int kCellWidth = 36, kCellHeight = 12, kPixelsPerByte = 6;

struct Ink {
  int pixels = 0;
  int right = -1;  // the last inked column within the cell
};

// Ink of cell `cell` of a strip, read from the rows [top, top + 12): the pixels that are `ink`.
template <typename IsInk>
Ink InkOf(const Bitmap& b, int cell, int top, IsInk is_ink) {
  Ink ink;
  for (int y = top; y < top + kCellHeight; ++y)
    for (int x = 0; x < kCellWidth; ++x)
      if (is_ink(b.Pixel(cell * kCellWidth + x, y))) {
        ++ink.pixels;
        ink.right = std::max(ink.right, x);
      }
  return ink;
}

TEST(NameStripArt, PersonNamesFitTheirStoredNames) {
  for (int p = 0; p <= SyouSentinel; ++p) {
    ResetSyou(p);
    SetSyouScen1(p);
  }
  Bitmap b;
  ASSERT_TRUE(resources::LoadBitmap("imgTmp15", b));
  ASSERT_EQ(b.Width(), 17 * kCellWidth);
  for (platform::Color c : b.Pixels()) ASSERT_TRUE(c == platform::clBlack || c == platform::clWhite);
  std::set<int> named;
  for (int p = 1; p <= SyouLast; ++p) {
    if (Syou[p].NameImg < 0) continue;
    SCOPED_TRACE("person " + std::to_string(p));
    named.insert(Syou[p].NameImg);
    const Ink ink = InkOf(b, Syou[p].NameImg, 0, [](platform::Color c) { return c == platform::clBlack; });
    EXPECT_GT(ink.pixels, 20);
    EXPECT_LT(ink.right, int(Syou[p].Name.View().size()) * kPixelsPerByte);
  }
  EXPECT_FALSE(named.empty());
  for (int cell = 0; cell < 17; ++cell) {
    if (named.count(cell)) continue;
    EXPECT_EQ(InkOf(b, cell, 0, [](platform::Color c) { return c == platform::clBlack; }).pixels, 0)
        << "cell " << cell << " is named by nobody";
  }
}

TEST(NameStripArt, CityNamesFitTheirStoredNames) {
  ResetTosi();
  SetTosiScen1();
  Bitmap b;
  ASSERT_TRUE(resources::LoadBitmap("imgTmp14", b));
  std::set<int> named;
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    if (Tosi[c].NameImg < 0) continue;
    SCOPED_TRACE("city " + std::to_string(c));
    named.insert(Tosi[c].NameImg);
    const Ink mask = InkOf(b, Tosi[c].NameImg, kCellHeight, [](platform::Color m) { return m == platform::clBlack; });
    const Ink picture = InkOf(b, Tosi[c].NameImg, 0, [](platform::Color m) { return m != platform::clBlack; });
    EXPECT_GT(mask.pixels, 20);
    EXPECT_LT(mask.right, int(Tosi[c].Name.View().size()) * kPixelsPerByte);
    EXPECT_EQ(picture.pixels, mask.pixels) << "the glyphs are not all in colour";
  }
  EXPECT_EQ(named, (std::set<int>{0, 1, 2, 3, 4}));
}

}  // namespace
