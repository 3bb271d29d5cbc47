#pragma once
// Masked strips hold their pictures in the upper half and the masks in the lower half: the mask is
// black where a picture is and white elsewhere, the picture black outside itself, so that an AND of
// the mask and an OR of the picture put the icon on any background.
#include "platform/bitmap.h"

namespace artgen {

// The colour the cells are painted on before they are split; it stands for "no picture here".
inline constexpr platform::Color kStripKey = platform::clFuchsia;

// A bitmap of the size of the strip's upper half, filled with the key colour.
platform::Bitmap MaskedStripArt(const platform::Bitmap& strip);

// Writes the pictures of `art` and their masks into `strip` (twice as high as `art`).
void WriteMaskedStrip(platform::Bitmap& strip, const platform::Bitmap& art);

}  // namespace artgen
