#pragma once
// The X11 side of an SDL window, for the backend's files that talk Xlib themselves. Includes
// Xlib's headers, whose names (Window, None...) are macros and types: not for files that name
// their own.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace platform {

// Fills `info` with the X display and window behind `window`; false on another video driver or
// for no window.
inline bool SdlX11Info(SDL_Window* window, SDL_SysWMinfo& info) {
  SDL_VERSION(&info.version);
  return window != nullptr && SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace platform
