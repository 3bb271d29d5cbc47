/*
 * Shows and hides windows with Xlib requests that are flushed but not waited for, or through SDL
 * where SdlX11Info fails. Both directions record the coming request's serial in the tree before
 * sending.
 */
#include "platform/sdl/sdl_window_mapping.h"

#include <X11/Xlib.h>

#include <optional>

#include "platform/sdl/sdl_x11_info.h"
#include "platform/sdl/x11_parent.h"

namespace platform {
namespace {

bool HeldByAFrame(Display* display, Window window) {
  Window parent = 0;
  Window root = 0;
  // A failed parent query counts as not held, so the mapping goes ahead.
  return X11ParentOf(display, window, parent, root) && parent != root;
}

}  // namespace

bool MapSdlWindow(SDL_Window* window, X11WindowTree& tree) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) {
    SDL_ShowWindow(window);
    return true;
  }
  Display* display = info.info.x11.display;
  const Window own = info.info.x11.window;
  const std::optional<bool> framed = tree.Framed(own);
  // A reported false also settles it; only an empty optional costs a query to the server.
  if (framed ? *framed : HeldByAFrame(display, own)) return false;
  // Taken before XMapRaised, this is the serial of the first request that call sends; another
  // request in between would make it stale.
  tree.MapAsked(own, NextRequest(display));
  XMapRaised(display, own);
  XFlush(display);
  return true;
}

void WithdrawSdlWindow(SDL_Window* window, X11WindowTree& tree) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) {
    SDL_HideWindow(window);
    return;
  }
  Display* display = info.info.x11.display;
  tree.Withdrawn(info.info.x11.window, NextRequest(display));
  XWithdrawWindow(display, info.info.x11.window, DefaultScreen(display));
  XFlush(display);
}

X11Reparenting ReparentingOn(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return {};
  const XEvent& event = message.msg.x11.event;
  if (event.type != ReparentNotify) return {};
  const XReparentEvent& moved = event.xreparent;
  return {moved.window, moved.parent, moved.parent == DefaultRootWindow(moved.display)};
}

}  // namespace platform
