/*
 * Lays art images side by side on a grey sheet, enlarged by a whole factor, with one row for each
 * background colour. Fuchsia pixels are replaced by the row's background. Only the bottom row
 * marks the hotspots, so the other shows the images uncovered.
 */
#include "resources/artgen/preview.h"

#include <algorithm>

#include "resources/artgen/draw_image.h"

namespace artgen {

namespace {

constexpr platform::Color kSheetGrey = platform::Rgb(128, 128, 128);
constexpr platform::Color kBackgrounds[] = {platform::clSilver, platform::Rgb(96, 128, 64)};  // window, map
constexpr platform::Color kHotspotMark = platform::clAqua;

void PaintEnlarged(platform::Bitmap& sheet, int left, int top, const ArtImage& art, platform::Color background,
                   int scale, bool mark_hotspot) {
  platform::Bitmap image = DrawImage(art);
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      platform::Color c = image.Pixel(x, y);
      if (c == platform::clFuchsia) c = background;
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx) sheet.SetPixel(left + x * scale + dx, top + y * scale + dy, c);
    }
  // A negative x means that the image has no hotspot to mark.
  if (!mark_hotspot || art.hotspot.x < 0) return;
  // A frame around the hotspot pixel, drawn just outside it so the pixel itself stays visible.
  int hx = left + art.hotspot.x * scale, hy = top + art.hotspot.y * scale;
  // From -1 to scale, so that the corners are included: at scale 4 the frame is 6 px square round
  // a 4 px block.
  for (int i = -1; i <= scale; ++i) {
    sheet.SetPixel(hx + i, hy - 1, kHotspotMark);
    sheet.SetPixel(hx + i, hy + scale, kHotspotMark);
    sheet.SetPixel(hx - 1, hy + i, kHotspotMark);
    sheet.SetPixel(hx + scale, hy + i, kHotspotMark);
  }
}

}  // namespace

platform::Bitmap MakeContactSheet(std::span<const ArtImage* const> images, int scale) {
  // Also leaves room for a hotspot frame, which can reach 1 px outside the image.
  const int gap = 2 * scale;
  int width = gap, height = 0;
  for (const ArtImage* art : images) {
    width += art->width * scale + gap;
    height = std::max(height, art->height * scale);
  }
  const int rows = int(std::size(kBackgrounds));
  platform::Bitmap sheet(width, gap + rows * (height + gap), kSheetGrey);
  int left = gap;
  for (const ArtImage* art : images) {
    for (int row = 0; row < rows; ++row)
      PaintEnlarged(sheet, left, gap + row * (height + gap), *art, kBackgrounds[row], scale, row == rows - 1);
    left += art->width * scale + gap;
  }
  return sheet;
}

}  // namespace artgen
