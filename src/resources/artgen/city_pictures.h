#pragma once
// The city pictures: the strip of five city areas by development, and the city view of the portrait
// sheet (the picture of the city-area window).
#include "platform/bitmap.h"
#include "resources/artgen/shapes.h"

namespace artgen {

// The five frames of 98 x 99 side by side: village, town, walled town, walled city, great city.
void PaintCityFrames(platform::Bitmap& image);

// A great walled city seen from its fields, filling `image` (a portrait cell).
void PaintCityView(platform::Bitmap& image);

}  // namespace artgen
