#pragma once
// The four portrait sheets: cells of 100 x 120, six to a row. Which person sits in which cell is
// fixed by the game's portrait table; every person with a portrait of his own gets a distinct one.
#include "platform/bitmap.h"
#include "resources/artgen/portrait_look.h"

namespace artgen {

inline constexpr int kKaoColumns = 6;
inline constexpr int kKaoSheetRows[4] = {6, 5, 6, 5};  // sheets 1..4

void PaintKaoSheet1(platform::Bitmap& image);
void PaintKaoSheet2(platform::Bitmap& image);
void PaintKaoSheet3(platform::Bitmap& image);
void PaintKaoSheet4(platform::Bitmap& image);

// One portrait into a 100 x 120 picture.
void PaintPortrait(platform::Bitmap& cell, const Look& look);

}  // namespace artgen
