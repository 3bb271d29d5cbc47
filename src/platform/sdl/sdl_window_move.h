#pragma once
// Moving a window without waiting for the window manager. SDL's own move on X11 waits up to a
// tenth of a second for the window manager to carry it out, and a window manager that is slow or
// does not answer would stop the game there at each move. Here the request goes out and the game
// goes on; SDL learns the window's new place from the X server's report, as it learns of a move
// the window manager makes by itself. Other video drivers move through SDL.
#include <SDL2/SDL.h>

#include "platform/geometry.h"

namespace platform {

// Asks for `window` at `at` (the position the window manager is to take, in X's terms).
void MoveSdlWindow(SDL_Window* window, Point at);

}  // namespace platform
