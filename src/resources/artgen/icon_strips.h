#pragma once
// The icon strips of the main window: one row of equal cells each, masked strips twice as high
// (pictures above, masks below).
#include "platform/bitmap.h"
#include "resources/art_layout.h"

namespace artgen {

// Action marks, plain: 0 vanguard, 1 staff officer, 2 treaty.
using resources::kActMarkCells;
using resources::kActMarkHeight;
using resources::kActMarkWidth;
void PaintActionMarks(platform::Bitmap& image);

// Marks, masked: 0..9 digits, 10 slash, 11 half and 12 full troop mark, 13 health mark, 14..20
// grades 0..6.
using resources::kMarkCells;
using resources::kMarkHeight;
using resources::kMarkWidth;
void PaintMarks(platform::Bitmap& image);

// Person-type icons, masked, one for each type 0..22; type 23 (none) has no icon.
using resources::kTypeIconCells;
using resources::kTypeIconSize;
void PaintTypeIcons(platform::Bitmap& image);

// Small icons, masked: 0, 1 balloon tails pointing left and right, 2, 3 the portrait-frame edges
// they cover in the battle view, 4 the maker's seal.
using resources::kSmallIconCells;
using resources::kSmallIconSize;
void PaintSmallIcons(platform::Bitmap& image);

// Treasures, masked: 0..7 weapons, 8..11 books, 12 the horse.
using resources::kTreasureCells;
using resources::kTreasureHeight;
using resources::kTreasureWidth;
void PaintTreasureIcons(platform::Bitmap& image);

}  // namespace artgen
