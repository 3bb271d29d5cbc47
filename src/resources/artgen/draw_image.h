#pragma once
// Draws one picture of the catalogue at its registered size.
#include <span>

#include "platform/bitmap.h"
#include "resources/artgen/art_catalogue.h"

namespace artgen {

// Throws ArtError when the painter leaves the picture at another size.
platform::Bitmap DrawImage(const ArtImage& art);

// Throws ArtError when a row of the catalogue is unusable: a bad or repeated name, a size that is
// not positive, a hotspot outside its picture.
void CheckCatalogue(std::span<const ArtImage> catalogue);

}  // namespace artgen
