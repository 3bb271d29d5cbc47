#include "platform/sdl/sdl_window_place.h"

#include <X11/Xlib.h>

#include <optional>

#include "platform/sdl/sdl_x11_info.h"
#include "platform/sdl/x11_parent.h"

namespace platform {

namespace {

// The frame of a window with no frame window of the window manager's: what it reports counts.
bool UnframedBorders(SDL_Window* window, WindowFrame& frame) {
  return SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0;
}

}  // namespace

bool SdlWindowPlace(SDL_Window* window, const X11WindowTree& tree, Point& client, WindowFrame& frame) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) {
    SDL_GetWindowPosition(window, &client.x, &client.y);
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) != 0 && UnframedBorders(window, frame);
  }
  Display* display = info.info.x11.display;
  const Window own = info.info.x11.window;
  // The reports come after the fact: a frame the window manager has mapped may not be reported
  // yet as the window's own mapping is, and only a window reported viewable is taken as such.
  const bool reported_viewable = tree.Viewable(own).value_or(false);
  const Window known_top = tree.TopLevel(own);
  const Window top = known_top != 0 ? known_top : X11TopLevelOf(display, own);
  // The window's own attributes: its size, for its frame, and whether it is viewable where the
  // reports do not say so. Unframed and reported viewable, it needs neither.
  XWindowAttributes inner{};
  if (!reported_viewable || top != own) {
    if (XGetWindowAttributes(display, own, &inner) == 0 || inner.map_state != IsViewable) return false;
  }
  Window child = 0;
  XTranslateCoordinates(display, own, DefaultRootWindow(display), 0, 0, &client.x, &client.y, &child);
  if (top == own) {
    // No frame window: a window manager that draws none, or none at all.
    return UnframedBorders(window, frame);
  }
  XWindowAttributes outer{};
  if (XGetWindowAttributes(display, top, &outer) == 0) return false;
  frame.left = client.x - outer.x;
  frame.top = client.y - outer.y;
  frame.right = outer.x + outer.width + 2 * outer.border_width - (client.x + inner.width);
  frame.bottom = outer.y + outer.height + 2 * outer.border_width - (client.y + inner.height);
  return true;
}

bool SdlWindowPlaceAsReported(SDL_Window* window, const X11WindowTree& tree, Point& client, WindowFrame& frame) {
  SDL_SysWMinfo info;
  const std::optional<X11ReportedPlace> reported = SdlX11Info(window, info) ? tree.Place(info.info.x11.window) : std::nullopt;
  if (!reported) return SdlWindowPlace(window, tree, client, frame);
  client = reported->client;
  if (!reported->frame) return UnframedBorders(window, frame);
  frame = *reported->frame;
  return true;
}

}  // namespace platform
