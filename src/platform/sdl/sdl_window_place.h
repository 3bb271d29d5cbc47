#pragma once
// Where a window stands on the screen as the window system has it: its client area's top left
// corner and the frame the window manager put around it. On X11 both come from the server (the
// frame from the window manager's own window that holds the client, also where the window manager
// reports no frame extents, as a tiling one may not); on other video drivers, from SDL.
#include <SDL2/SDL.h>

#include "platform/geometry.h"
#include "platform/sdl/window_fit.h"
#include "platform/sdl/x11_window_tree.h"

namespace platform {

// False while `window` is not on screen (on X11: not viewable, its frame not mapped yet). Whether
// it is, and the frame that holds it, come from `tree` where its reports tell.
bool SdlWindowPlace(SDL_Window* window, const X11WindowTree& tree, Point& client, WindowFrame& frame);
// The same as of the latest report read, the server asked only where the reports do not tell: for
// a window found shown or moved by the report just read, where asking would cost a round trip at
// each showing and each move.
bool SdlWindowPlaceAsReported(SDL_Window* window, const X11WindowTree& tree, Point& client, WindowFrame& frame);

}  // namespace platform
