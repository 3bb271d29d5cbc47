#pragma once
// Putting a window on screen and taking it off without waiting for the window manager. SDL's own
// calls on X11 block until the X server reports the window mapped or unmapped, and a window
// manager that is slow to map a window, or never does, would stop the program there. Here the
// request goes out and the program goes on: SDL learns the window's state from the X server's
// report in its own event pump, as it learns of a window the window manager maps or unmaps by
// itself. Other video drivers show and hide through SDL.
//
// A window manager that frames windows puts a withdrawn window back on the root window a moment
// after the withdrawal. Mapped again before that, the window is mapped by the window manager's own
// reparenting, unframed and unmanaged, or the request goes to a frame the window manager is
// dropping and the window never shows: such a window is mapped once the window manager has let
// go of it, as its X events tell, and the program goes on meanwhile.
#include <SDL2/SDL.h>

#include "platform/sdl/x11_window_tree.h"

namespace platform {

// Asks for `window` on screen, above its siblings; false when the window manager still holds it
// from its last showing (as `tree` has it, or the X server where the reports do not tell), and the
// request waits for the window manager to let go of it.
bool MapSdlWindow(SDL_Window* window, X11WindowTree& tree);

// Takes `window` off screen; the window manager also forgets a mapping it has not carried out yet.
void WithdrawSdlWindow(SDL_Window* window, X11WindowTree& tree);

// A window put into another, as an X event reports it: into a window manager's frame, or back on
// the root window (the window manager let go of it).
struct X11Reparenting {
  unsigned long window = 0;  // 0 where the message reports none
  unsigned long parent = 0;
  bool to_root = false;
};
X11Reparenting ReparentingOn(const SDL_SysWMmsg& message);

}  // namespace platform
