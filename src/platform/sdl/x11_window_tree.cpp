#include "platform/sdl/x11_window_tree.h"

#include <X11/Xlib.h>

#include "platform/sdl/sdl_x11_info.h"
#include "platform/sdl/x11_parent.h"

namespace platform {

void X11WindowTree::Add(unsigned long window) {
  if (window != 0) own_[window] = Own{.top = window};
}

void X11WindowTree::MapAsked(unsigned long window, unsigned long serial) {
  auto it = own_.find(window);
  if (it == own_.end()) return;
  it->second.map_unreported = true;
  it->second.reports_from = serial;
}

void X11WindowTree::Withdrawn(unsigned long window, unsigned long serial) {
  auto it = own_.find(window);
  if (it == own_.end()) return;
  it->second.mapped = false;
  it->second.reports_from = serial;
}

void X11WindowTree::Note(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return;
  const XEvent& event = message.msg.x11.event;
  const Window root = DefaultRootWindow(event.xany.display);
  auto own = [this](Window window) { auto it = own_.find(window); return it == own_.end() ? nullptr : &it->second; };
  switch (event.type) {
    case CreateNotify:
      if (event.xcreatewindow.parent == root) root_children_.insert(event.xcreatewindow.window);
      return;
    case DestroyNotify:
      if (event.xdestroywindow.event == event.xdestroywindow.window) own_.erase(event.xdestroywindow.window);
      if (event.xdestroywindow.event != root) return;
      root_children_.erase(event.xdestroywindow.window);
      mapped_tops_.erase(event.xdestroywindow.window);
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
      if (moved.parent == root) {
        root_children_.insert(moved.window);
      } else if (moved.event == root) {
        root_children_.erase(moved.window);
        mapped_tops_.erase(moved.window);
      }
      Own* o = own(moved.window);
      if (o == nullptr || moved.event != moved.window) return;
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

std::optional<bool> X11WindowTree::Viewable(unsigned long window) const {
  auto it = own_.find(window);
  if (it == own_.end()) return std::nullopt;
  const Own& o = it->second;
  if (!o.mapped) return false;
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

bool X11WindowTree::HoldsOwn(unsigned long window) const {
  for (const auto& [own, o] : own_) {
    if (window == own || window == o.top) return true;
  }
  return false;
}

}  // namespace platform
