/*
 * Turns rows of characters into pixels, looking each character up in the palette through ColourOf
 * and refusing art that is ragged or does not fit.
 */
#include "resources/artgen/pixel_art.h"

#include <algorithm>

namespace artgen {

namespace {

platform::Color ColourOf(char key, std::span<const PixelKey> palette) {
  auto it = std::ranges::find(palette, key, &PixelKey::key);
  if (it == palette.end()) throw ArtError(std::string("pixel art uses the key '") + key + "', which has no colour");
  return it->color;
}

}  // namespace

void PaintPixelArt(platform::Bitmap& image, int x, int y, std::span<const std::string_view> rows,
                   std::span<const PixelKey> palette) {
  if (rows.empty()) return;
  const std::size_t width = rows.front().size();
  for (std::string_view row : rows)
    if (row.size() != width) throw ArtError("pixel art rows differ in length");
  // The shape is checked before the first pixel is set. An unknown key is found only when its
  // pixel is reached, so the pixels before it are already painted when ColourOf throws.
  if (x < 0 || y < 0 || x + int(width) > image.Width() || y + int(rows.size()) > image.Height())
    throw ArtError("pixel art does not fit into its picture");
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < width; ++c) image.SetPixel(x + int(c), y + int(r), ColourOf(rows[r][c], palette));
}

}  // namespace artgen
