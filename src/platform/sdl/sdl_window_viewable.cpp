#include "platform/sdl/sdl_window_viewable.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

namespace platform {

bool SdlWindowIsViewable(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) != 0;
  }
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return false;
  return attributes.map_state == IsViewable;
}

}  // namespace platform
