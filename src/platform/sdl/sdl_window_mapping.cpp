#include "platform/sdl/sdl_window_mapping.h"

#include <X11/Xlib.h>

#include <ctime>

#include "platform/sdl/sdl_x11_info.h"
#include "platform/sdl/x11_parent.h"

namespace platform {
namespace {

// The longest the program waits for a window manager to let go of a window withdrawn before.
constexpr int kLettingGoMilliseconds = 1000;

bool HeldByAFrame(Display* display, Window window) {
  Window parent = 0;
  Window root = 0;
  return X11ParentOf(display, window, parent, root) && parent != root;
}

// A window manager that frames windows puts a withdrawn window back on the root window a moment
// after the withdrawal. Mapped again before that, the window is mapped by the window manager's own
// reparenting, unframed and unmanaged, or the request goes to a frame the window manager is
// dropping and the window never shows: the window is mapped once it is back, or after a moment
// at most.
void AwaitLettingGo(Display* display, Window window) {
  constexpr timespec kSlice{0, 2 * 1000 * 1000};
  const Uint64 deadline = SDL_GetTicks64() + kLettingGoMilliseconds;
  while (HeldByAFrame(display, window) && SDL_GetTicks64() < deadline) nanosleep(&kSlice, nullptr);
}

}  // namespace

void MapSdlWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) {
    SDL_ShowWindow(window);
    return;
  }
  AwaitLettingGo(info.info.x11.display, info.info.x11.window);
  XMapRaised(info.info.x11.display, info.info.x11.window);
  XFlush(info.info.x11.display);
}

void WithdrawSdlWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) {
    SDL_HideWindow(window);
    return;
  }
  Display* display = info.info.x11.display;
  XWithdrawWindow(display, info.info.x11.window, DefaultScreen(display));
  XFlush(display);
}

}  // namespace platform
