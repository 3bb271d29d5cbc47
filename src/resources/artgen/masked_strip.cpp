/*
 * Splits art painted on one bitmap into a picture half and a mask half: the caller paints on the
 * bitmap MaskedStripArt returns, and WriteMaskedStrip then fills both halves of the strip from it.
 */
#include "resources/artgen/masked_strip.h"

#include "resources/artgen/pixel_art.h"

namespace artgen {

platform::Bitmap MaskedStripArt(const platform::Bitmap& strip) {
  return platform::Bitmap(strip.Width(), strip.Height() / 2, kStripKey);
}

void WriteMaskedStrip(platform::Bitmap& strip, const platform::Bitmap& art) {
  // An odd strip height fails here, since the halving in MaskedStripArt drops the last row: 25
  // gives art 12 high, and 12 * 2 is 24.
  if (art.Width() != strip.Width() || art.Height() * 2 != strip.Height())
    throw ArtError("a masked strip's pictures do not fill its upper half");
  const int h = art.Height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < art.Width(); ++x) {
      const platform::Color c = art.Pixel(x, y);
      const bool empty = c == kStripKey;
      strip.SetPixel(x, y, empty ? platform::clBlack : c);
      strip.SetPixel(x, y + h, empty ? platform::clWhite : platform::clBlack);
    }
}

}  // namespace artgen
