#pragma once
// Which of the program's windows lies in front, and bringing one there, as the X server stacks the
// window manager's frames around them. A window manager decides the stacking, and not every one
// keeps a dialogue above the window it belongs to or answers a program's own request to raise a
// window: herbstluftwm raises the window clicked, ignores a client's restacking and takes a request
// to activate a window only as the user's own. The program asks in every form a window manager
// may take, and watches the stacking, so that it can ask again when a window it locks comes
// to the front. Other video drivers raise through SDL and report no stacking.
#include <SDL2/SDL.h>

#include <span>

#include "platform/sdl/x11_window_tree.h"

namespace platform {

// Asks for `window` in front of the others: a restacking of the window, and the request to
// activate it as the user's own action (the program asks in answer to the user's input).
void RaiseWindowInFront(SDL_Window* window);

// Whether `window`'s frame lies above the frames of all of `others` that are on screen; true on
// another video driver, where the program cannot tell. The frames and which windows are on screen
// come from `tree`, or from the X server where its reports do not tell; so does the stacking, once
// the server has been asked it (the answer is kept in `tree`).
bool InFrontOf(SDL_Window* window, std::span<SDL_Window* const> others, X11WindowTree& tree);

// From now on the X server reports each restacking of the screen's top-level windows (the
// window managers' frames) to the program, as window-system events, and the root window's own
// changes (its properties, its size); nothing on other drivers.
void WatchRestacking(SDL_Window* window);

// The top-level window `message` reports restacked, shown or hidden; 0 for any other message.
unsigned long RestackedOn(const SDL_SysWMmsg& message);

}  // namespace platform
