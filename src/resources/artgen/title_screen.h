#pragma once
// The backdrops of the screens before a game: the title screen (a dawn sky over hazy mountains
// above the menu, a river landscape in warm light with a walled city below it) and the own-warlord
// screen (red lacquer with a gold border, on which the rulers' portraits stand in a 3 x 2 grid).
#include "platform/bitmap.h"

namespace artgen {

// Both backdrops cover the title picture of the main window.
inline constexpr int kTitleWidth = 430;
inline constexpr int kTitleHeight = 310;

void PaintTitleBackdrop(platform::Bitmap& image);
void PaintGunSelectBackdrop(platform::Bitmap& image);

}  // namespace artgen
