#pragma once
// The game's icon, shown by the window system on every window of the game and in its task list:
// a war banner on a red and gold disc. Fuchsia pixels are transparent.
#include "platform/bitmap.h"

namespace artgen {

inline constexpr int kWindowIconSize = 48;

void PaintWindowIcon(platform::Bitmap& image);

}  // namespace artgen
