#include "platform/sdl/sdl_window_place.h"

#include <X11/Xlib.h>

#include "platform/sdl/sdl_x11_info.h"
#include "platform/sdl/x11_parent.h"

namespace platform {

bool SdlWindowPlace(SDL_Window* window, Point& client, WindowFrame& frame) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) {
    SDL_GetWindowPosition(window, &client.x, &client.y);
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) != 0 &&
           SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0;
  }
  Display* display = info.info.x11.display;
  const Window own = info.info.x11.window;
  XWindowAttributes inner{};
  if (XGetWindowAttributes(display, own, &inner) == 0 || inner.map_state != IsViewable) return false;
  Window child = 0;
  XTranslateCoordinates(display, own, inner.root, 0, 0, &client.x, &client.y, &child);
  const Window top = X11TopLevelOf(display, own);
  if (top == own) {
    // No frame window: a window manager that draws none, or none at all; what it reports counts.
    return SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0;
  }
  XWindowAttributes outer{};
  if (XGetWindowAttributes(display, top, &outer) == 0) return false;
  frame.left = client.x - outer.x;
  frame.top = client.y - outer.y;
  frame.right = outer.x + outer.width + 2 * outer.border_width - (client.x + inner.width);
  frame.bottom = outer.y + outer.height + 2 * outer.border_width - (client.y + inner.height);
  return true;
}

}  // namespace platform
