/*
 * Carries the X server time of a key or button event into later focus requests. InputTimeOf reads
 * it from SDL's message, MarkShownAtInput stores it on the window as a property, and GiveFocus
 * sends it with both the focus request and the activation message. A time of 0 means no input is
 * known.
 */
#include "platform/sdl/x11_focus.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/sdl/sdl_x11_info.h"
#include "platform/sdl/x11_property.h"

namespace platform {
namespace {

// The request of a program for one of its own windows: a window manager weighs its time against
// the user's latest input elsewhere.
constexpr long kSourceApplication = 1;

}  // namespace

std::uint32_t InputTimeOf(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return 0;
  const XEvent& event = message.msg.x11.event;
  switch (event.type) {
    case KeyPress:
    case KeyRelease: return static_cast<std::uint32_t>(event.xkey.time);
    case ButtonPress:
    case ButtonRelease: return static_cast<std::uint32_t>(event.xbutton.time);
    default: return 0;
  }
}

void MarkShownAtInput(SDL_Window* window, std::uint32_t time) {
  SDL_SysWMinfo info;
  // A user time of 0 would tell the window manager not to focus the window when it is mapped, so
  // nothing is written then.
  if (time == 0 || !SdlX11Info(window, info)) return;
  Display* display = info.info.x11.display;
  const long value = static_cast<long>(time);  // format 32 items are longs in Xlib's memory
  XChangeProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_USER_TIME", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&value), 1);
}

void GiveFocus(SDL_Window* window, std::uint32_t time, SDL_Window* from) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) {
    SDL_SetWindowInputFocus(window);
    return;
  }
  Display* display = info.info.x11.display;
  const Window own = info.info.x11.window;
  SDL_SysWMinfo from_info;
  const Window requester = from != nullptr && from != window && SdlX11Info(from, from_info) ? from_info.info.x11.window : 0;
  const Time when = time != 0 ? Time{time} : CurrentTime;
  // The server ignores this request when its time is earlier than the last focus change, and
  // answers with a BadMatch error when the window is not viewable.
  XSetInputFocus(display, own, RevertToParent, when);
  AskWindowManager(display, own, "_NET_ACTIVE_WINDOW", {kSourceApplication, static_cast<long>(when), static_cast<long>(requester)});
  XFlush(display);
}

}  // namespace platform
