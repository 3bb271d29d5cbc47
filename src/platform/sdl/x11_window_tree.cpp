/*
 * Follows the program's own windows and the root's children through X events, so that their
 * mapping, frames, places and stacking can be told without asking the server each time. Add starts
 * the record of a window, Note brings it up to date, and MapAsked and Withdrawn give the request
 * serial before which reports on its mapping are stale. The stacking order starts from a server's
 * answer given to TakeStacking and is dropped once a report does not fit it. The queries give no
 * value, or 0 from TopLevel, where the reports do not decide, and the caller must then ask the
 * server.
 */
#include "platform/sdl/x11_window_tree.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <utility>

#include "platform/sdl/sdl_x11_info.h"
#include "platform/sdl/x11_parent.h"

namespace platform {

// Until a reparenting is reported, the window counts as its own top-level window. Adding the same
// window again discards all that was noted of it.
void X11WindowTree::Add(unsigned long window) {
  if (window == 0) return;
  Own made;
  made.top = window;
  own_[window] = made;
}

void X11WindowTree::MapAsked(unsigned long window, unsigned long serial) {
  auto it = own_.find(window);
  if (it == own_.end()) return;
  // `mapped` waits for the server's report; until then this flag keeps Framed undecided, since a
  // window manager may still be putting the window in a frame.
  it->second.map_unreported = true;
  it->second.reports_from = serial;
}

void X11WindowTree::Withdrawn(unsigned long window, unsigned long serial) {
  auto it = own_.find(window);
  if (it == own_.end()) return;
  // Takes effect at once, without waiting for the UnmapNotify. `map_unreported` is left alone, so
  // a window withdrawn before its mapping was reported stays undecided for Framed.
  it->second.mapped = false;
  it->second.reports_from = serial;
}

void X11WindowTree::Note(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message.msg.x11.event;
  const Window root = DefaultRootWindow(event.xany.display);
  // Must come before the switch, whose cases return early for reports the stacking may still need.
  NoteStacking(message);
  auto own = [this](Window window) { auto it = own_.find(window); return it == own_.end() ? nullptr : &it->second; };
  switch (event.type) {
    case CreateNotify: {
      const XCreateWindowEvent& made = event.xcreatewindow;
      if (made.parent != root) return;
      root_children_.insert(made.window);
      top_geometry_[made.window] = Geometry{made.x, made.y, made.width, made.height, made.border_width};
      return;
    }
    case ConfigureNotify: {
      // A window manager's own report of a client (sent, not the server's) gives its place on the
      // root, not in its frame: only the server's reports are taken.
      const XConfigureEvent& changed = event.xconfigure;
      if (changed.send_event) return;
      const Geometry geometry{changed.x, changed.y, changed.width, changed.height, changed.border_width};
      if (changed.event == root) top_geometry_[changed.window] = geometry;
      // A top-level window's change can arrive twice: the root's copy updates `top_geometry_`, the
      // window's own copy its record here.
      if (Own* o = own(changed.window); o != nullptr && changed.event == changed.window) o->geometry = geometry;
      return;
    }
    case DestroyNotify:
      // The window's own report ends its record; the root's report clears the sets kept for
      // top-level windows.
      if (event.xdestroywindow.event == event.xdestroywindow.window) own_.erase(event.xdestroywindow.window);
      if (event.xdestroywindow.event != root) return;
      root_children_.erase(event.xdestroywindow.window);
      mapped_tops_.erase(event.xdestroywindow.window);
      top_geometry_.erase(event.xdestroywindow.window);
      return;
    case MapNotify:
    case UnmapNotify: {
      const bool mapped = event.type == MapNotify;
      const Window window = mapped ? event.xmap.window : event.xunmap.window;
      const Window reporter = mapped ? event.xmap.event : event.xunmap.event;
      if (reporter == root) {
        if (mapped) {
          mapped_tops_.insert(window);
        } else {
          mapped_tops_.erase(window);
        }
      }
      Own* o = own(window);
      // An event carries the serial of the last request the server had handled. With
      // `reports_from` at 120, an UnmapNotify of serial 118 predates the request and is ignored,
      // while one of serial 120 counts.
      if (o == nullptr || reporter != window || event.xany.serial < o->reports_from) return;
      o->mapped = mapped;
      if (mapped) o->map_unreported = false;
      return;
    }
    case Expose: {
      // The server exposes only what is viewable: the window and all that holds it are mapped.
      Own* o = own(event.xexpose.window);
      if (o == nullptr || event.xany.serial < o->reports_from) return;
      o->mapped = true;
      o->map_unreported = false;
      if (o->top != 0) mapped_tops_.insert(o->top);
      return;
    }
    case ReparentNotify: {
      const XReparentEvent& moved = event.xreparent;
      // The report tells the window's new place, not its size.
      if (moved.parent == root) {
        root_children_.insert(moved.window);
        top_geometry_.erase(moved.window);
      } else if (moved.event == root) {
        root_children_.erase(moved.window);
        mapped_tops_.erase(moved.window);
        top_geometry_.erase(moved.window);
      }
      Own* o = own(moved.window);
      if (o == nullptr || moved.event != moved.window) return;
      if (o->geometry) {
        o->geometry->x = moved.x;
        o->geometry->y = moved.y;
      }
      // A parent of 0 stands for the root, that is, for a window without a frame.
      o->parent = moved.parent == root ? 0 : moved.parent;
      if (o->parent == 0) {
        o->top = moved.window;
      } else if (root_children_.count(moved.parent) != 0) {
        o->top = moved.parent;
      } else {
        // A frame inside a frame: the holder among the root's children is asked once.
        o->top = X11TopLevelOf(moved.display, moved.window);
      }
      return;
    }
    default:
      return;
  }
}

void X11WindowTree::TakeStacking(std::vector<unsigned long> children, unsigned long serial) {
  stacking_ = std::move(children);
  stacking_from_ = serial;
}

void X11WindowTree::NoteStacking(const SDL_SysWMmsg& message) {
  const XEvent& event = message.msg.x11.event;
  // The answer to request 200 already includes a change reported with serial 199; applying it
  // again would, for instance, list a created window twice.
  if (!stacking_ || event.xany.serial < stacking_from_) return;
  std::vector<unsigned long>& stack = *stacking_;
  const Window root = DefaultRootWindow(event.xany.display);
  const auto remove = [&stack](Window window) {
    auto it = std::find(stack.begin(), stack.end(), window);
    if (it == stack.end()) return false;
    stack.erase(it);
    return true;
  };
  // A window the order does not hold, or a sibling it does not, leaves the order unknown.
  bool known = true;
  switch (event.type) {
    case CreateNotify:  // a new window goes on top of its siblings
      if (event.xcreatewindow.parent == root) stack.push_back(event.xcreatewindow.window);
      break;
    case DestroyNotify:
      if (event.xdestroywindow.event == root) known = remove(event.xdestroywindow.window);
      break;
    case ReparentNotify:
      if (event.xreparent.parent == root) {
        // The result is ignored: a window coming from another parent is not expected in the order.
        remove(event.xreparent.window);
        stack.push_back(event.xreparent.window);  // put on top of its new siblings
      } else if (event.xreparent.event == root) {
        known = remove(event.xreparent.window);
      }
      break;
    case ConfigureNotify: {
      const XConfigureEvent& changed = event.xconfigure;
      if (changed.event != root) break;
      known = remove(changed.window);
      if (!known) break;
      if (changed.above == 0) {
        stack.insert(stack.begin(), changed.window);  // at the bottom
        break;
      }
      // `above` names the sibling directly beneath the window. In the order 1, 2, 3, a report of 3
      // above 1 first leaves 1, 2 and then gives 1, 3, 2.
      auto below = std::find(stack.begin(), stack.end(), changed.above);
      known = below != stack.end();
      if (known) stack.insert(below + 1, changed.window);
      break;
    }
    case CirculateNotify: {
      const XCirculateEvent& circulated = event.xcirculate;
      if (circulated.event != root) break;
      known = remove(circulated.window);
      if (!known) break;
      if (circulated.place == PlaceOnTop) {
        stack.push_back(circulated.window);
      } else {
        stack.insert(stack.begin(), circulated.window);
      }
      break;
    }
    default:
      break;
  }
  // No order is better than a wrong one: further reports are passed over until TakeStacking
  // supplies a new one.
  if (!known) stacking_.reset();
}

std::optional<bool> X11WindowTree::Viewable(unsigned long window) const {
  auto it = own_.find(window);
  if (it == own_.end()) return std::nullopt;
  const Own& o = it->second;
  if (!o.mapped) return false;
  // The root is always mapped, so without a frame the window's own mapping decides.
  if (o.parent == 0) return true;
  // Held inside another frame, the window may be hidden by a holder no report tells of.
  if (o.top != o.parent) return std::nullopt;
  return mapped_tops_.count(o.top) != 0;
}

std::optional<bool> X11WindowTree::Framed(unsigned long window) const {
  auto it = own_.find(window);
  // Withdrawn before its mapping was reported, the window may be in a frame the reports have not
  // told of yet.
  if (it == own_.end() || it->second.map_unreported) return std::nullopt;
  return it->second.parent != 0;
}

unsigned long X11WindowTree::TopLevel(unsigned long window) const {
  auto it = own_.find(window);
  return it == own_.end() ? 0 : it->second.top;
}

std::optional<X11ReportedPlace> X11WindowTree::Place(unsigned long window) const {
  auto it = own_.find(window);
  // The comparison with true also turns away an undecided answer, not just a hidden window.
  if (it == own_.end() || !it->second.geometry || Viewable(window) != true) return std::nullopt;
  const Own& o = it->second;
  const Geometry& inner = *o.geometry;
  // X gives the corner outside the border, so the border is added to reach the contents.
  if (o.parent == 0) return X11ReportedPlace{Point{inner.x + inner.border, inner.y + inner.border}, std::nullopt};
  auto frame = top_geometry_.find(o.top);
  if (o.top != o.parent || frame == top_geometry_.end()) return std::nullopt;
  const Geometry& outer = frame->second;
  // A frame at 100,50 of 810 x 640 with border 1, holding a window at 4,30 of 800 x 600 without
  // border, puts the client at 105,81. The frame's sides are then left 5, top 31, right 912 - 905
  // = 7 and bottom 692 - 681 = 11, its border included.
  const Point client{outer.x + outer.border + inner.x + inner.border, outer.y + outer.border + inner.y + inner.border};
  return X11ReportedPlace{client, WindowFrame{.left = client.x - outer.x,
                                              .top = client.y - outer.y,
                                              .right = outer.x + outer.width + 2 * outer.border - (client.x + inner.width),
                                              .bottom = outer.y + outer.height + 2 * outer.border - (client.y + inner.height)}};
}

bool X11WindowTree::HoldsOwn(unsigned long window) const {
  for (const auto& [own, o] : own_) {
    // Matches an own window as well as the top-level window around it, so a report naming either
    // is recognised.
    if (window == own || window == o.top) return true;
  }
  return false;
}

}  // namespace platform
