#include "platform/sdl/x11_stacking.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <vector>

#include "platform/sdl/sdl_x11_info.h"
#include "platform/sdl/x11_parent.h"
#include "platform/sdl/x11_property.h"

namespace platform {
namespace {

// The request a pager sends: the window manager activates the window, raises it where it raises
// an active window, and applies no focus-stealing prevention to it.
constexpr long kSourceUserAction = 2;

// The reports come after the fact: a window not reported viewable may be viewable already.
bool Viewable(Display* display, Window window, const X11WindowTree& tree) {
  if (tree.Viewable(window).value_or(false)) return true;
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

Window TopLevelOf(Display* display, Window window, const X11WindowTree& tree) {
  const Window known = tree.TopLevel(window);
  return known != 0 ? known : X11TopLevelOf(display, window);
}

}  // namespace

void RaiseWindowInFront(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) {
    SDL_RaiseWindow(window);
    return;
  }
  Display* display = info.info.x11.display;
  const Window own = info.info.x11.window;
  XRaiseWindow(display, own);
  AskWindowManager(display, own, "_NET_ACTIVE_WINDOW", {kSourceUserAction, CurrentTime});
  XFlush(display);
}

namespace {

// The root's children from the bottom of the stack up: as the reports tell since the server was
// last asked, or the server's answer, kept for the reports to come.
const std::vector<unsigned long>* StackingOf(Display* display, X11WindowTree& tree) {
  if (const std::vector<unsigned long>* known = tree.Stacking()) return known;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  const unsigned long serial = NextRequest(display);
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return nullptr;
  tree.TakeStacking(std::vector<unsigned long>(children, children + count), serial);
  if (children != nullptr) XFree(children);
  return tree.Stacking();
}

}  // namespace

bool InFrontOf(SDL_Window* window, std::span<SDL_Window* const> others, X11WindowTree& tree) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) return true;
  Display* display = info.info.x11.display;
  const Window front = TopLevelOf(display, info.info.x11.window, tree);
  std::vector<Window> behind;
  for (SDL_Window* other : others) {
    SDL_SysWMinfo other_info;
    if (!SdlX11Info(other, other_info) || !Viewable(display, other_info.info.x11.window, tree)) continue;
    if (const Window top = TopLevelOf(display, other_info.info.x11.window, tree); top != 0 && top != front) behind.push_back(top);
  }
  if (behind.empty()) return true;
  const std::vector<unsigned long>* stacking = front != 0 ? StackingOf(display, tree) : nullptr;
  if (stacking == nullptr) return true;
  // From the bottom of the stack up: nothing of `behind` above `front`.
  bool in_front = true;
  bool front_seen = false;
  for (const unsigned long child : *stacking) {
    if (child == front) front_seen = true;
    if (front_seen && std::find(behind.begin(), behind.end(), child) != behind.end()) in_front = false;
  }
  return in_front && front_seen;
}

void WatchRestacking(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) return;
  Display* display = info.info.x11.display;
  const Window root = DefaultRootWindow(display);
  // The mask is the program's own on the root: what SDL selected there stays selected. The root's
  // own changes come too: its properties (the window manager's work area) and its size.
  constexpr long kWatched = SubstructureNotifyMask | StructureNotifyMask | PropertyChangeMask;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(display, root, &attributes) == 0) return;
  if ((attributes.your_event_mask & kWatched) == kWatched) return;
  XSelectInput(display, root, attributes.your_event_mask | kWatched);
  XFlush(display);
}

unsigned long RestackedOn(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return 0;
  const XEvent& event = message.msg.x11.event;
  const Window root = DefaultRootWindow(event.xany.display);
  switch (event.type) {
    case ConfigureNotify: return event.xconfigure.event == root ? event.xconfigure.window : 0;
    case CirculateNotify: return event.xcirculate.event == root ? event.xcirculate.window : 0;
    case MapNotify: return event.xmap.event == root ? event.xmap.window : 0;
    default: return 0;
  }
}

}  // namespace platform
