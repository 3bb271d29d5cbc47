#include "platform/sdl/x11_parent.h"

namespace platform {

bool X11ParentOf(Display* display, Window window, Window& parent, Window& root) {
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return false;
  if (children != nullptr) XFree(children);
  return true;
}

}  // namespace platform
