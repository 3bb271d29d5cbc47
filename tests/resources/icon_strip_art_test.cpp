// The icon strips: a masked strip holds pictures over masks, the mask black on the icon and white
// elsewhere, the picture black wherever the mask lets the background through; every cell holds an
// icon. The plain action marks are opaque tags.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "resources/resources.h"

namespace {

using platform::Bitmap;

// Checks the icon strips cell by cell. A masked strip stacks two halves of equal height, so the
// picture pixel (x, y) has its mask at (x, y + h). The pixels of a cell are first counted by kind
// and then judged, which gives a few messages per cell instead of one per pixel. The action marks
// have no mask and are checked for their black border and for being different from each other.
struct MaskedStrip {
  const char* name;
  int cells;
};

// The cell count sets the cell width: imgTmp13, 391 x 34 with 23 cells, gives icons of 17 x 17.
const MaskedStrip kMaskedStrips[] = {
    {"imgTmp12", 21}, {"imgTmp13", 23}, {"imgTmp14", 5}, {"imgTmp16", 5}, {"imgTmp17", 13},
};

TEST(IconStripArt, MasksMatchTheirPictures) {
  for (const MaskedStrip& strip : kMaskedStrips) {
    SCOPED_TRACE(strip.name);
    Bitmap b;
    ASSERT_TRUE(resources::LoadBitmap(strip.name, b));
    // Both divisions have to come out even. Otherwise h and w would be rounded down and the cells
    // further right would be read from the wrong columns.
    ASSERT_EQ(b.Height() % 2, 0);
    ASSERT_EQ(b.Width() % strip.cells, 0);
    const int h = b.Height() / 2, w = b.Width() / strip.cells;
    for (int cell = 0; cell < strip.cells; ++cell) {
      int opaque = 0, stray = 0, grey = 0;
      for (int y = 0; y < h; ++y)
        for (int x = cell * w; x < (cell + 1) * w; ++x) {
          const platform::Color mask = b.Pixel(x, y + h);
          if (mask != platform::clBlack && mask != platform::clWhite) ++grey;
          if (mask == platform::clBlack) ++opaque;
          // Where the mask is white the background is kept, and a black picture pixel adds nothing
          // to it if the two are combined bit by bit; another colour would tint it.
          if (mask == platform::clWhite && b.Pixel(x, y) != platform::clBlack) ++stray;
        }
      EXPECT_EQ(grey, 0) << "cell " << cell << ": the mask is not black and white";
      EXPECT_EQ(stray, 0) << "cell " << cell << ": picture pixels where the mask is transparent";
      EXPECT_GT(opaque, 0) << "cell " << cell << " is empty";
      // Together with the check before it, this asks for at least one opaque and at least one
      // transparent pixel in the cell.
      EXPECT_LT(opaque, w * h) << "cell " << cell << " covers its whole cell";
    }
  }
}

TEST(IconStripArt, ActionMarksAreFramedTagsThatDifferFromEachOther) {
  Bitmap b;
  ASSERT_TRUE(resources::LoadBitmap("imgTmp11", b));
  constexpr int kCellWidth = 11;
  std::set<std::vector<platform::Color>> seen;
  for (int cell = 0; cell < 3; ++cell) {
    SCOPED_TRACE("cell " + std::to_string(cell));
    std::vector<platform::Color> pixels;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < kCellWidth; ++x) {
        const platform::Color c = b.Pixel(cell * kCellWidth + x, y);
        pixels.push_back(c);
        // The frame belongs to the cell, so neighbouring tags do not share it: columns 10 and 11
        // of the strip are both black.
        const bool border = x == 0 || y == 0 || x == kCellWidth - 1 || y == b.Height() - 1;
        if (border) {
          EXPECT_EQ(c, platform::clBlack) << "(" << x << ", " << y << ")";
        }
      }
    EXPECT_TRUE(seen.insert(pixels).second);
  }
}

}  // namespace
