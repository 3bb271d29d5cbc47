#pragma once
// The X window that holds another: the window manager's frame around a client window, or the root
// window where nothing frames it.
#include <X11/Xlib.h>

namespace platform {

// The window holding `window` and the root window of its screen; false when the server does not
// know `window`.
bool X11ParentOf(Display* display, Window window, Window& parent, Window& root);

// The window among the root's children that holds `window`: the window manager's frame, or the
// window itself where nothing frames it; 0 when the server does not know it.
Window X11TopLevelOf(Display* display, Window window);

}  // namespace platform
