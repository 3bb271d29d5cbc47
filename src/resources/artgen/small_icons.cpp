// The small icons: the two tails that join a speech balloon to its speaker, the two pieces of
// portrait frame that a tail covers in the battle view (so that the next balloon can restore them),
// and a red seal, the maker's mark.
#include <cmath>

#include "platform/canvas.h"
#include "resources/artgen/icon_palette.h"
#include "resources/artgen/icon_strips.h"

namespace artgen {

namespace {

constexpr int kTailBase = 11;   // the balloon's edge: column 11 of a left tail, column 0 of a right one
constexpr int kTailMiddle = 8;  // the row of the tip
constexpr int kTailHalf = 5;    // half the height of the tail at the balloon's edge

// A white triangle with a black outline, its tip at column `tip`, its base on the balloon's edge;
// the base is white, so the balloon's outline is broken where the tail joins it.
void PaintTail(platform::Bitmap& art, int left, bool points_left) {
  for (int i = 0; i <= kTailBase; ++i) {
    const int column = points_left ? i : kTailBase - i;
    const int half = int(std::lround(double(kTailHalf) * i / kTailBase));
    for (int row = kTailMiddle - half; row <= kTailMiddle + half; ++row) {
      const bool edge = row == kTailMiddle - half || row == kTailMiddle + half;
      art.SetPixel(left + column, row, edge ? platform::clBlack : platform::clWhite);
    }
  }
  // Two more white columns inside a balloon that lies to the right of a left tail.
  if (points_left)
    for (int column = kTailBase + 1; column <= kTailBase + 2; ++column)
      for (int row = kTailMiddle - kTailHalf + 1; row < kTailMiddle + kTailHalf; ++row)
        art.SetPixel(left + column, row, platform::clWhite);
}

// The left edge of side 0's portrait frame as the battle view shows it (the patch starts 12 px left
// of the portrait), and the right edge of side 1's (the patch starts 2 px right of the portrait):
// silver ground, the red outline, the maroon frame and the yellow fill; the portrait itself and the
// balloon strip are left alone.
constexpr std::string_view kLeftFrameRow = "QQQQQQQFmXXX.....";
constexpr std::string_view kRightFrameRow = "XXFm.............";

void PaintFrameEdge(platform::Bitmap& art, int left, std::string_view row) {
  for (int y = 0; y < kSmallIconSize; ++y) PaintPixelArt(art, left, y, std::span(&row, 1), kIconPalette);
}

// A red seal cut with the character 覇, white on red.
void PaintSeal(platform::Bitmap& art, int left) {
  platform::Canvas canvas(art);
  canvas.pen.color = platform::Rgb(120, 16, 16);
  canvas.brush.color = platform::Rgb(200, 32, 24);
  canvas.RoundRect(left, 0, left + kSmallIconSize, kSmallIconSize, 5, 5);
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.font.color = platform::clWhite;
  canvas.TextOut(left + 3, 3, "覇");
}

}  // namespace

void PaintSmallIcons(platform::Bitmap& image) {
  platform::Bitmap art = MaskedStripArt(image);
  PaintTail(art, 0, true);
  PaintTail(art, kSmallIconSize, false);
  PaintFrameEdge(art, 2 * kSmallIconSize, kLeftFrameRow);
  PaintFrameEdge(art, 3 * kSmallIconSize, kRightFrameRow);
  PaintSeal(art, 4 * kSmallIconSize);
  WriteMaskedStrip(image, art);
}

}  // namespace artgen
