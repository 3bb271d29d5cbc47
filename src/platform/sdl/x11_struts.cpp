/*
 * Works out the room panels leave on a screen and recognises the X events that may change it.
 * X11AreaBesidePanels opens a short-lived connection of its own, gathers the struts declared by
 * viewable top-level windows or their direct children, and hands them to AreaBesideStruts. The
 * event tests work on the message alone, apart from one atom number kept between calls.
 */
#include "platform/sdl/x11_struts.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <string>
#include <vector>

#include "platform/sdl/sdl_x11_info.h"
#include "platform/sdl/x11_property.h"
#include "platform/sdl/window_fit.h"

namespace platform {
namespace {

// The strut `window` declares: the partial one with its spans, else the old one, which spans
// its whole edge.
bool StrutOf(Display* display, Window window, Point root, Strut& strut) {
  const std::vector<unsigned long> partial = X11Items32(display, window, "_NET_WM_STRUT_PARTIAL", XA_CARDINAL);
  // The partial form is four widths, then a start and an end for each edge; a shorter list falls
  // through to the old form.
  if (partial.size() >= 12) {
    auto at = [&partial](std::size_t i) { return static_cast<int>(partial[i]); };
    strut = Strut{at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9), at(10), at(11)};
    return true;
  }
  const std::vector<unsigned long> whole = X11Items32(display, window, "_NET_WM_STRUT", XA_CARDINAL);
  if (whole.size() < 4) return false;
  auto at = [&whole](std::size_t i) { return static_cast<int>(whole[i]); };
  // The ends are inclusive: on a 1920 x 1080 root the left and right spans run from 0 to 1079, the
  // top and bottom ones from 0 to 1919.
  strut = Strut{at(0), at(1), at(2), at(3), 0, root.y - 1, 0, root.y - 1, 0, root.x - 1, 0, root.x - 1};
  return true;
}

// The struts of the root's children and of the windows they hold: a panel is a top-level window
// of its own, or a client in the window manager's frame.
std::vector<Strut> PanelStruts(Display* display, Window root_window, Point root) {
  std::vector<Strut> struts;
  auto children_of = [display](Window window) {
    Window own_root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Window> found;
    if (XQueryTree(display, window, &own_root, &parent, &children, &count) != 0 && children != nullptr) {
      found.assign(children, children + count);
    }
    if (children != nullptr) XFree(children);
    return found;
  };
  for (const Window top : children_of(root_window)) {
    XWindowAttributes attributes{};
    // An unmapped top-level window is passed over with its children, so a hidden panel takes no
    // room.
    if (XGetWindowAttributes(display, top, &attributes) == 0 || attributes.map_state != IsViewable) continue;
    Strut strut;
    if (StrutOf(display, top, root, strut)) {
      struts.push_back(strut);
      // The children are searched only where their holder declares nothing, so one panel is not
      // counted at two levels.
      continue;
    }
    for (const Window client : children_of(top)) {
      if (StrutOf(display, client, root, strut)) struts.push_back(strut);
    }
  }
  return struts;
}

}  // namespace

unsigned long TopLevelShownOrHidden(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return 0;
  const XEvent& event = message.msg.x11.event;
  const Window root = DefaultRootWindow(event.xany.display);
  // The same mapping can be reported to the window itself and to the root; only the root's report
  // is taken.
  if (event.type == MapNotify && event.xmap.event == root) return event.xmap.window;
  if (event.type == UnmapNotify && event.xunmap.event == root) return event.xunmap.window;
  return 0;
}

bool ReportsWorkAreaChange(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return false;
  const XEvent& event = message.msg.x11.event;
  Display* display = event.xany.display;
  const Window root = DefaultRootWindow(display);
  if (event.type == ConfigureNotify) return event.xconfigure.window == root;
  if (event.type != PropertyNotify || event.xproperty.window != root) return false;
  // The atom's number is asked once for each connection to an X server.
  static Display* asked_on = nullptr;
  static std::string asked_of;
  static Atom work_area = 0;
  // Atom numbers belong to a server, and a new connection may get a closed one's address, so the
  // display's name is compared too.
  if (asked_on != display || asked_of != DisplayString(display)) {
    work_area = XInternAtom(display, "_NET_WORKAREA", False);
    asked_on = display;
    asked_of = DisplayString(display);
  }
  return event.xproperty.atom == work_area;
}

bool X11AreaBesidePanels(const Rect& screen, Rect& area) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  const Window root_window = DefaultRootWindow(display);
  // A single item is enough to count as a report; `area` is then left untouched.
  const bool reported = !X11Items32(display, root_window, "_NET_WORKAREA", XA_CARDINAL).empty();
  if (!reported) {
    const Point root{DisplayWidth(display, DefaultScreen(display)), DisplayHeight(display, DefaultScreen(display))};
    area = AreaBesideStruts(screen, root, PanelStruts(display, root_window, root));
  }
  XCloseDisplay(display);
  return !reported;
}

}  // namespace platform
