// The battle picture sheet: forty tiles of 161 x 119 in sixteen colours, every picture its own, the
// blank cells blank, the captioned pictures with their caption plates.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "resources/resources.h"

namespace {

using platform::Bitmap;
using platform::Color;

// Loads the sheet anew for each test, cuts it into tiles numbered row by row, four to a row, and
// judges them by their pixels alone. SetUp pins the sheet to 4 x 10 tiles, so the numbers 0 to 39
// cut rectangles inside it. Sets of colours tell a blank cell from a picture, whole pixel vectors
// tell two pictures apart, and a few probe pixels tell whether a caption plate is there.
constexpr int kTileWidth = 161, kTileHeight = 119;

// The remainder by 4 gives the column and the quotient the row: tile 38 is column 2, row 9, so it
// is cut from (322, 1071).
Bitmap TileOf(const Bitmap& sheet, int n) {
  Bitmap tile(kTileWidth, kTileHeight);
  platform::Canvas(tile).CopyRect({0, 0, kTileWidth, kTileHeight}, sheet,
                                  platform::RectAt(n % 4 * kTileWidth, n / 4 * kTileHeight, kTileWidth, kTileHeight));
  return tile;
}

std::set<Color> ColoursOf(const Bitmap& b) { return {b.Pixels().begin(), b.Pixels().end()}; }

std::size_t Count(const Bitmap& b, Color c) {
  std::size_t n = 0;
  for (Color p : b.Pixels()) n += p == c;
  return n;
}

class BattleSheetArt : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test cuts tiles out of a
  // sheet that is missing or of another size.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(resources::LoadBitmap("imgBattleImg", sheet_, &error)) << error;
    ASSERT_EQ(sheet_.Width(), 4 * kTileWidth);
    ASSERT_EQ(sheet_.Height(), 10 * kTileHeight);
  }
  Bitmap sheet_;
};

TEST_F(BattleSheetArt, TheWholeSheetKeepsToSixteenColours) { EXPECT_LE(ColoursOf(sheet_).size(), 16u); }

TEST_F(BattleSheetArt, TheDisplayCellAndTheUnusedTileAreBlankAndEveryOtherTileIsAPicture) {
  for (int n : {0, 39}) EXPECT_EQ(ColoursOf(TileOf(sheet_, n)), std::set<Color>{platform::clSilver}) << n;
  std::set<std::vector<Color>> seen;
  for (int n = 1; n <= 38; ++n) {
    SCOPED_TRACE("tile " + std::to_string(n));
    // A tile has 161 x 119 = 19159 pixels, so the nine-tenths limit below is 17243 in whole
    // numbers.
    const Bitmap tile = TileOf(sheet_, n);
    EXPECT_GE(ColoursOf(tile).size(), 4u) << "a picture, not a flat fill";
    // No single colour covers nearly the whole picture, and no two tiles are the same picture.
    for (Color c : ColoursOf(tile)) EXPECT_LT(Count(tile, c), tile.Pixels().size() * 9 / 10);
    EXPECT_TRUE(seen.insert({tile.Pixels().begin(), tile.Pixels().end()}).second);
  }
}

TEST_F(BattleSheetArt, CaptionedPicturesCarryTheirPlateAndTheOthersDoNot) {
  // The plate: a gold rim from (2, 2), maroon inside it, white text on the maroon.
  const std::set<int> captioned = {2, 3, 4, 5, 6, 7, 8, 11, 13, 14, 15, 16, 17, 28, 29, 30, 31};
  // Both reference colours are sampled from tile 2, itself a captioned one, so the test asks that
  // the plates agree with each other, not that they have a fixed shade.
  const Color gold = TileOf(sheet_, 2).Pixel(2, 2);
  const Color maroon = TileOf(sheet_, 2).Pixel(3, 10);
  for (int n = 1; n <= 38; ++n) {
    const Bitmap tile = TileOf(sheet_, n);
    const bool plate = tile.Pixel(2, 2) == gold && tile.Pixel(2, 19) == gold && tile.Pixel(3, 10) == maroon &&
                       tile.Pixel(4, 18) == maroon;
    // The equality works both ways: a listed tile without a plate fails, and so does an unlisted
    // tile that shows one.
    EXPECT_EQ(plate, captioned.count(n) == 1) << "tile " << n;
    if (!plate) continue;
    bool text = false;
    for (int x = 6; x < 40 && !text; ++x)
      for (int y = 5; y < 17 && !text; ++y) text = tile.Pixel(x, y) == platform::clWhite;
    EXPECT_TRUE(text) << "tile " << n << ": the caption's text";
  }
}

TEST_F(BattleSheetArt, TheDownfallPictureIsRedOnSilver) {
  const Bitmap tile = TileOf(sheet_, 38);
  EXPECT_GT(Count(tile, platform::clSilver), tile.Pixels().size() / 2);
  std::size_t red = 0;
  for (Color c : tile.Pixels()) red += platform::RedOf(c) > 180 && platform::GreenOf(c) < 80 && platform::BlueOf(c) < 80;
  EXPECT_GT(red, 1000u) << "two large characters in red";
}

}  // namespace
