#pragma once
// What the game tells an X11 window manager about a window beyond what SDL tells it: the window it
// belongs to (the transient-for hint, so that the window manager keeps it above its owner), the
// buttons and functions of its frame (the Motif hints: a window of fixed size offers neither
// resizing nor maximising, a window without a close box no close button), and the steps in which
// the user may resize it. Other video drivers keep their own frames.
//
// SDL writes Motif hints of its own when it makes an X window and when a window's border is
// switched on or off, and some of its framebuffers make the X window anew: these hints are written
// again after each of those, and before the window is first mapped, where the window manager reads
// them.
//
// A window manager may still put a window in a state that gives it a size of the window manager's
// choosing, fullscreen or maximised, at a key of its own or at another program's request, and
// while it holds the window there it refuses any other size: a window whose size the program keeps
// is taken out of those states again.
#include <SDL2/SDL.h>

#include <vector>

#include "platform/geometry.h"

namespace platform {

struct WmHints {
  SDL_Window* owner = nullptr;  // the window this one belongs to; nullptr for none
  bool sizeable = false;        // the user may resize it
  bool close_box = true;        // its frame has a close button
  bool framed = true;           // it has a frame at all
  int size_step = 1;            // the user's sizes are whole multiples of this many pixels
  bool operator==(const WmHints&) const = default;
};

// The X window behind `window`, 0 on another video driver: a window SDL made anew has another.
unsigned long X11WindowOf(SDL_Window* window);

// Writes `hints` to the X window behind `window`; nothing on another video driver.
void SetSdlWmHints(SDL_Window* window, const WmHints& hints);

// Asks the window manager to take `window` out of fullscreen and maximised where it holds it in
// either (it does so a moment later); nothing on another video driver.
void LeaveWmSizeStates(SDL_Window* window);

// Whether the window manager holds `window` fullscreen or maximised; false on another video driver.
bool InWmSizeState(SDL_Window* window);

// The size the X server gives `window`, false on another video driver. SDL's own is the last size
// asked for, which a window manager holding the window in a state may have refused.
bool X11WindowSize(SDL_Window* window, Point& size);

// The window-manager states (fullscreen, maximised, focused and the like) of `window` as the window
// manager lists them, as X atoms; none on another video driver.
std::vector<unsigned long> WmStatesOf(SDL_Window* window);

// The X window whose window-manager states (fullscreen, maximised and the like) `message` says
// have changed; 0 for any other message.
unsigned long WmStatesChangedOn(const SDL_SysWMmsg& message);

}  // namespace platform
