#pragma once
// Putting a window on screen and taking it off without waiting for the window manager. SDL's own
// calls on X11 block until the X server reports the window mapped or unmapped, and a window
// manager that is slow to map a window, or never does, would stop the program there. Here the
// request goes out and the program goes on: SDL learns the window's state from the X server's
// report in its own event pump, as it learns of a window the window manager maps or unmaps by
// itself. Other video drivers show and hide through SDL.
#include <SDL2/SDL.h>

namespace platform {

// Asks for `window` on screen, above its siblings.
void MapSdlWindow(SDL_Window* window);

// Takes `window` off screen; the window manager also forgets a mapping it has not carried out yet.
void WithdrawSdlWindow(SDL_Window* window);

}  // namespace platform
