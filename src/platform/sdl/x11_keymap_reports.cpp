#include "platform/sdl/x11_keymap_reports.h"

#include <X11/Xlib.h>

#include "platform/sdl/sdl_x11_info.h"

namespace platform {

void StopKeymapReports(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) return;
  Display* display = info.info.x11.display;
  const Window own = info.info.x11.window;
  // The mask is the program's own on the window: everything else SDL selected stays selected.
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, own, &attributes) == 0) return;
  if ((attributes.your_event_mask & KeymapStateMask) == 0) return;
  XSelectInput(display, own, attributes.your_event_mask & ~KeymapStateMask);
  XFlush(display);
}

}  // namespace platform
