#pragma once
// What an X event that SDL passes on says of a window's pixels: a part of the window shown again
// (the server keeps no pixels of a window hidden or covered, and asks its client for them), or the
// window taken off the screen, its pixels with it.
#include <SDL2/SDL.h>

#include "platform/geometry.h"

namespace platform {

struct X11Exposure {
  unsigned long window = 0;  // the X window; 0 when the event says nothing of pixels
  bool unmapped = false;     // the window left the screen
  Rect area;                 // otherwise the part shown again, in the window's pixels
  bool last = false;         // the last part of a run of them
};

X11Exposure ExposureOn(const SDL_SysWMmsg& message);

}  // namespace platform
