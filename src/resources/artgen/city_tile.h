#pragma once
// The city area of the main map, 98 x 99: the game paints a city picture there and lays the city's
// name, garrison boxes, troop marks, army markers and stars over it. The picture keeps the places of
// those overlays on a plain ground, and the small overlay pictures (markers, stars) are drawn on the
// same ground, so that they sit on the area as if cut out.
#include "platform/color.h"

namespace artgen {

inline constexpr int kTileWidth = 98;
inline constexpr int kTileHeight = 99;
inline constexpr int kTileFrames = 5;  // by development: village, town, walled town, city, great city

inline constexpr platform::Color kTileGround = platform::Rgb(196, 198, 146);

}  // namespace artgen
