#pragma once
// Copying a part of a bitmap into an SDL surface of the display's own pixel format, at the window's
// scale: the last step of presenting a frame.
#include <SDL2/SDL_surface.h>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace platform {

// Converts the part `area` of `picture` into the same place of `screen`, which must hold it; false
// when SDL refused. A display format with alpha gets opaque pixels.
bool PutOnSurface(const Bitmap& picture, const Rect& area, SDL_Surface& screen);

// The same with each pixel made a `scale` x `scale` block; what falls outside the picture or the
// screen's clip is left out.
bool PutOnSurfaceScaled(const Bitmap& picture, const Rect& area, int scale, SDL_Surface& screen);

}  // namespace platform
