/*
 * Asks the X server for the window's map state, a round trip, or reads SDL's shown flag elsewhere.
 */
#include "platform/sdl/sdl_window_viewable.h"

#include <X11/Xlib.h>

#include "platform/sdl/sdl_x11_info.h"

namespace platform {

bool SdlWindowIsViewable(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) != 0;
  }
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return false;
  // IsUnviewable, a mapped window with an unmapped ancestor, gives false too.
  return attributes.map_state == IsViewable;
}

}  // namespace platform
