/*
 * Walks up the X window tree, with one round trip to the server for each level.
 */
#include "platform/sdl/x11_parent.h"

namespace platform {

bool X11ParentOf(Display* display, Window window, Window& parent, Window& root) {
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return false;
  if (children != nullptr) XFree(children);
  return true;
}

Window X11TopLevelOf(Display* display, Window window) {
  for (;;) {
    Window parent = 0;
    Window root = 0;
    if (!X11ParentOf(display, window, parent, root)) return 0;
    // A root window has parent 0, so a call on a root returns it unchanged.
    if (parent == root || parent == 0) return window;
    window = parent;
  }
}

}  // namespace platform
