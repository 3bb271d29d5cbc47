#pragma once
// Copying a part of a bitmap into an SDL surface of the display's own pixel format, at the window's
// scale: the last step of presenting a frame.
#include <SDL2/SDL_surface.h>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace platform {

// How the scaled pixels reach the surface: through the processor's cache, or past it into memory
// (where the processor has the wide vector registers), for a surface that another process, the X
// server, reads at once: stored through the cache, each line of a large frame would be handed over
// to the server's processor on its own, and the frame would push the game's own data out.
enum class Stores { kCached, kPastTheCache };

// Converts the part `area` of `picture` into the same place of `screen`, which must hold it; false
// when SDL refused. A display format with alpha gets opaque pixels.
bool PutOnSurface(const Bitmap& picture, const Rect& area, SDL_Surface& screen);

// The same with each pixel made a `scale` x `scale` block, stored as `stores` says; what falls
// outside the picture or the screen's clip is left out.
bool PutOnSurfaceScaled(const Bitmap& picture, const Rect& area, int scale, SDL_Surface& screen,
                        Stores stores = Stores::kCached);

}  // namespace platform
