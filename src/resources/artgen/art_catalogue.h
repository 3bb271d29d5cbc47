#pragma once
// The table of every picture the art generator draws: its resource name, its size, the routine that
// paints it and, for a cursor, its hotspot. A new picture is a painter in the file of its family
// and one row in the table.
#include <span>
#include <string_view>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace artgen {

// Paints the whole picture into `image`, which arrives at the picture's size, filled white.
using Painter = void (*)(platform::Bitmap& image);

struct ArtImage {
  std::string_view name;
  int width = 0;
  int height = 0;
  Painter paint = nullptr;
  platform::Point hotspot{-1, -1};  // a cursor's click point; (-1, -1) for a plain picture
};

std::span<const ArtImage> Catalogue();

}  // namespace artgen
