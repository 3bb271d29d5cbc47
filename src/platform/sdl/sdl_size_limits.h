#pragma once
// The sizes the user may give an SDL window, told to the window system: a window whose minimum and
// maximum are one size is fixed, and the window manager offers neither resizing nor maximising.
#include <SDL2/SDL.h>

#include "platform/geometry.h"

namespace platform {

// `min` and `max` in screen pixels, `min` no larger than `max`.
void SetSdlSizeLimits(SDL_Window* window, Point min, Point max);

}  // namespace platform
