#pragma once
// The name-image strips: names whose characters CP932 lacks, drawn in cells of 36 x 12 from the
// left, 6 px a byte of the stored name. City names are masked navy bold glyphs (the look of a city
// name drawn as text); person names are black glyphs on white, drawn with an AND.
#include "platform/bitmap.h"
#include "resources/art_layout.h"

namespace artgen {

using resources::kNameCellHeight;
using resources::kNameCellWidth;
using resources::kSyouNameCells;
using resources::kTosiNameCells;

void PaintTosiNameStrip(platform::Bitmap& image);  // 180 x 24
void PaintSyouNameStrip(platform::Bitmap& image);  // 612 x 12

}  // namespace artgen
