#pragma once
// The X window that holds another: the window manager's frame around a client window, or the root
// window where nothing frames it.
#include <X11/Xlib.h>

namespace platform {

// The window holding `window` and the root window of its screen; false when the server does not
// know `window`.
bool X11ParentOf(Display* display, Window window, Window& parent, Window& root);

}  // namespace platform
