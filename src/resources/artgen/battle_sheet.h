#pragma once
// The battle picture sheet: 40 pictures of 161 x 119, four to a row, in sixteen colours. Tile 0 is
// the blank display cell the game copies the shown picture into; tile 39 is blank too.
#include "platform/bitmap.h"

namespace artgen {

inline constexpr int kBattleSheetColumns = 4;
inline constexpr int kBattleSheetTiles = 40;
inline constexpr int kBattleSheetWidth = 644;
inline constexpr int kBattleSheetHeight = 1190;

void PaintBattleSheet(platform::Bitmap& image);

}  // namespace artgen
