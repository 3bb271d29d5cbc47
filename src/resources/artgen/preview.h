#pragma once
// A contact sheet for looking at the art: pictures enlarged pixel for pixel, each shown on a light
// and on a dark background so that transparent parts and outlines can be judged.
#include <span>

#include "platform/bitmap.h"
#include "resources/artgen/art_catalogue.h"

namespace artgen {

platform::Bitmap MakeContactSheet(std::span<const ArtImage* const> images, int scale);

}  // namespace artgen
