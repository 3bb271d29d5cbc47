#pragma once
// Whether a window is on screen as far as the display server is concerned. An X server refuses
// the input focus for a window that is not viewable: one mapped inside a window manager's frame
// that the window manager has not mapped yet is not, though SDL already counts it as shown.
#include <SDL2/SDL.h>

namespace platform {

// True when `window` is viewable (itself and its frame mapped); on other video drivers, when SDL
// counts it as shown.
bool SdlWindowIsViewable(SDL_Window* window);

}  // namespace platform
