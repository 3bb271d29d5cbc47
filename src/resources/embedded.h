#pragma once
// The table of embedded images, written at build time from the art generator's pictures.
#include <span>

#include "resources/image.h"

namespace resources {

std::span<const Image> EmbeddedImages();

}  // namespace resources
