/*
 * Sends the move as a bare Xlib request and flushes it, as Xlib could otherwise leave it buffered.
 */
#include "platform/sdl/sdl_window_move.h"

#include <X11/Xlib.h>

#include "platform/sdl/sdl_x11_info.h"

namespace platform {

void MoveSdlWindow(SDL_Window* window, Point at) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) {
    SDL_SetWindowPosition(window, at.x, at.y);
    return;
  }
  XMoveWindow(info.info.x11.display, info.info.x11.window, at.x, at.y);
  XFlush(info.info.x11.display);
}

}  // namespace platform
