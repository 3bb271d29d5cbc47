#pragma once
// A mouse cursor picture: pixels of the transparent colour are not drawn; the hot spot is the
// pixel that points.
#include "platform/bitmap.h"
#include "platform/color.h"
#include "platform/geometry.h"

namespace platform {

struct CursorShape {
  Bitmap image;
  Point hotspot;
  Color transparent = clFuchsia;
};

}  // namespace platform
