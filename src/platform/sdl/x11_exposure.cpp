/*
 * Sorts X events into Expose and UnmapNotify, and answers any other with a default X11Exposure.
 */
#include "platform/sdl/x11_exposure.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

namespace platform {

X11Exposure ExposureOn(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return {};
  const XEvent& event = message.msg.x11.event;
  if (event.type == UnmapNotify) return X11Exposure{.window = event.xunmap.window, .unmapped = true, .area = {}, .last = true};
  if (event.type != Expose) return {};
  const XExposeEvent& e = event.xexpose;
  // The count is how many Expose events still follow, so 0 ends the run.
  return X11Exposure{.window = e.window, .area = RectAt(e.x, e.y, e.width, e.height), .last = e.count == 0};
}

}  // namespace platform
