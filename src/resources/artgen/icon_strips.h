#pragma once
// The icon strips of the main window: one row of equal cells each, masked strips twice as high
// (pictures above, masks below).
#include "platform/bitmap.h"

namespace artgen {

// Action marks, plain: 0 vanguard, 1 staff officer, 2 treaty.
inline constexpr int kActMarkWidth = 11, kActMarkHeight = 21, kActMarkCells = 3;
void PaintActionMarks(platform::Bitmap& image);

// Marks, masked: 0..9 digits, 10 slash, 11 half and 12 full troop mark, 13 health mark, 14..20
// grades 0..6.
inline constexpr int kMarkWidth = 7, kMarkHeight = 10, kMarkCells = 21;
void PaintMarks(platform::Bitmap& image);

// Person-type icons, masked, one for each type 0..23.
inline constexpr int kTypeIconSize = 17, kTypeIconCells = 24;
void PaintTypeIcons(platform::Bitmap& image);

// Small icons, masked: 0, 1 balloon tails pointing left and right, 2, 3 the portrait-frame edges
// they cover in the battle view, 4 the maker's seal.
inline constexpr int kSmallIconSize = 17, kSmallIconCells = 5;
void PaintSmallIcons(platform::Bitmap& image);

// Treasures, masked: 0..7 weapons, 8..11 books, 12 the horse.
inline constexpr int kTreasureWidth = 8, kTreasureHeight = 29, kTreasureCells = 13;
void PaintTreasureIcons(platform::Bitmap& image);

}  // namespace artgen
