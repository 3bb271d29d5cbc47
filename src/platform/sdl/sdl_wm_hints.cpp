#include "platform/sdl/sdl_wm_hints.h"

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/sdl/sdl_x11_info.h"
#include "platform/sdl/x11_property.h"

namespace platform {

namespace {

// The Motif window-manager hints: which of the fields below count, the functions the window
// manager offers and the parts of the frame it draws.
constexpr long kHintFunctions = 1L << 0;
constexpr long kHintDecorations = 1L << 1;
constexpr long kFunctionResize = 1L << 1;
constexpr long kFunctionMove = 1L << 2;
constexpr long kFunctionMinimize = 1L << 3;
constexpr long kFunctionMaximize = 1L << 4;
constexpr long kFunctionClose = 1L << 5;
constexpr long kDecorationBorder = 1L << 1;
constexpr long kDecorationResizeHandle = 1L << 2;
constexpr long kDecorationTitle = 1L << 3;
constexpr long kDecorationMenu = 1L << 4;
constexpr long kDecorationMinimize = 1L << 5;
constexpr long kDecorationMaximize = 1L << 6;

void SetMotifHints(Display* display, Window window, const WmHints& hints) {
  long functions = kFunctionMove | kFunctionMinimize;
  long decorations = kDecorationBorder | kDecorationTitle | kDecorationMenu | kDecorationMinimize;
  if (hints.sizeable) {
    functions |= kFunctionResize | kFunctionMaximize;
    decorations |= kDecorationResizeHandle | kDecorationMaximize;
  }
  if (hints.close_box) functions |= kFunctionClose;
  if (!hints.framed) decorations = 0;
  // flags, functions, decorations, input mode, status: 32-bit items, passed as longs.
  const long motif[5] = {kHintFunctions | kHintDecorations, functions, decorations, 0, 0};
  const Atom atom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(display, window, atom, atom, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(motif), 5);
}

// The resize steps join the limits SDL keeps in the same property: counted from nothing, so that
// every size the window manager offers is a whole multiple of the step.
void SetSizeSteps(Display* display, Window window, int step) {
  XSizeHints* size = XAllocSizeHints();
  if (size == nullptr) return;
  long supplied = 0;
  if (XGetWMNormalHints(display, window, size, &supplied) == 0) size->flags = 0;
  size->flags |= PResizeInc | PBaseSize;
  size->width_inc = step;
  size->height_inc = step;
  size->base_width = 0;
  size->base_height = 0;
  XSetWMNormalHints(display, window, size);
  XFree(size);
}

// The window-manager states that give a window a size of the window manager's choosing.
constexpr const char* kSizeStates[] = {"_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT",
                                       "_NET_WM_STATE_MAXIMIZED_HORZ"};

// The states the window manager has put `window` in, as it lists them on the window.
std::vector<Atom> WmStates(Display* display, Window window) {
  const std::vector<unsigned long> states = X11Items32(display, window, "_NET_WM_STATE", XA_ATOM);
  return std::vector<Atom>(states.begin(), states.end());
}

// Asks the window manager to take `window` out of `state`: the request a program makes of the
// window manager for a window that is mapped.
void RemoveWmState(Display* display, Window window, Atom state) {
  constexpr long kRemove = 0;
  constexpr long kFromAnApplication = 1;
  AskWindowManager(display, window, "_NET_WM_STATE", {kRemove, static_cast<long>(state), 0, kFromAnApplication});
}

}  // namespace

unsigned long X11WindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  return SdlX11Info(window, info) ? info.info.x11.window : 0;
}

void SetSdlWmHints(SDL_Window* window, const WmHints& hints) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) return;
  Display* display = info.info.x11.display;
  const Window own = info.info.x11.window;
  const unsigned long owner = X11WindowOf(hints.owner);
  // SDL may make a new window transient for the root window, which window managers take as a
  // window above every other of the program: a window that belongs to none has no such hint.
  if (owner != 0) {
    XSetTransientForHint(display, own, owner);
  } else {
    XDeleteProperty(display, own, XA_WM_TRANSIENT_FOR);
  }
  SetMotifHints(display, own, hints);
  SetSizeSteps(display, own, std::max(hints.size_step, 1));
  XFlush(display);
}

void LeaveWmSizeStates(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) return;
  Display* display = info.info.x11.display;
  const Window own = info.info.x11.window;
  const std::vector<Atom> states = WmStates(display, own);
  bool held = false;
  for (const char* name : kSizeStates) {
    const Atom state = XInternAtom(display, name, False);
    if (std::find(states.begin(), states.end(), state) == states.end()) continue;
    RemoveWmState(display, own, state);
    held = true;
  }
  if (held) XFlush(display);
}

bool InWmSizeState(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) return false;
  Display* display = info.info.x11.display;
  const std::vector<Atom> states = WmStates(display, info.info.x11.window);
  return std::any_of(std::begin(kSizeStates), std::end(kSizeStates), [&](const char* name) {
    return std::find(states.begin(), states.end(), XInternAtom(display, name, False)) != states.end();
  });
}

bool X11WindowSize(SDL_Window* window, Point& size) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) return false;
  XWindowAttributes attributes{};
  if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return false;
  size = Point{attributes.width, attributes.height};
  return true;
}

std::vector<unsigned long> WmStatesOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) return {};
  const std::vector<Atom> states = WmStates(info.info.x11.display, info.info.x11.window);
  return std::vector<unsigned long>(states.begin(), states.end());
}

unsigned long WmStatesChangedOn(const SDL_SysWMmsg& message) {
  if (message.subsystem != SDL_SYSWM_X11) return 0;
  const XEvent& event = message.msg.x11.event;
  if (event.type != PropertyNotify) return 0;
  return event.xproperty.atom == XInternAtom(event.xproperty.display, "_NET_WM_STATE", False) ? event.xproperty.window : 0;
}

}  // namespace platform
