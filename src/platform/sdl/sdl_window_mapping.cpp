#include "platform/sdl/sdl_window_mapping.h"

#include <X11/Xlib.h>

#include "platform/sdl/sdl_x11_info.h"

namespace platform {

void MapSdlWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) {
    SDL_ShowWindow(window);
    return;
  }
  XMapRaised(info.info.x11.display, info.info.x11.window);
  XFlush(info.info.x11.display);
}

void WithdrawSdlWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) {
    SDL_HideWindow(window);
    return;
  }
  Display* display = info.info.x11.display;
  XWithdrawWindow(display, info.info.x11.window, DefaultScreen(display));
  XFlush(display);
}

}  // namespace platform
