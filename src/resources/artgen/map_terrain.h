#pragma once
// The natural features of the main map: land and sea with their coast, rivers and lakes, mountain
// ranges, woods and the dunes of the western desert. Symbols keep to ground the mask leaves free
// and block what they cover.
#include "platform/bitmap.h"
#include "resources/artgen/map_mask.h"

namespace artgen {

void PaintLandAndSea(platform::Bitmap& image, MapMask& mask);
void BlockRivers(MapMask& mask);
void PaintRivers(platform::Bitmap& image);
void PaintMountains(platform::Bitmap& image, MapMask& mask);
void PaintWoods(platform::Bitmap& image, MapMask& mask);
void PaintFields(platform::Bitmap& image, MapMask& mask);
void PaintDunes(platform::Bitmap& image, MapMask& mask);

}  // namespace artgen
