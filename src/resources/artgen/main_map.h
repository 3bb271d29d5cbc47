#pragma once
// The main map, 900 x 900: land, sea, rivers, mountains, woods and the routes between linked
// cities. The city areas themselves are painted over it by the game.
#include "platform/bitmap.h"

namespace artgen {

void PaintMainMap(platform::Bitmap& image);

}  // namespace artgen
