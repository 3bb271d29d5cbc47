#include "platform/sdl/sdl_frame_hints.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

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

}  // namespace

void SetSdlFrameHints(SDL_Window* window, bool sizeable, bool close_box) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  long functions = kFunctionMove | kFunctionMinimize;
  long decorations = kDecorationBorder | kDecorationTitle | kDecorationMenu | kDecorationMinimize;
  if (sizeable) {
    functions |= kFunctionResize | kFunctionMaximize;
    decorations |= kDecorationResizeHandle | kDecorationMaximize;
  }
  if (close_box) functions |= kFunctionClose;
  // flags, functions, decorations, input mode, status: 32-bit items, passed as longs.
  const long hints[5] = {kHintFunctions | kHintDecorations, functions, decorations, 0, 0};
  const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  XChangeProperty(display, info.info.x11.window, motif, motif, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(hints), 5);
  XFlush(display);
}

}  // namespace platform
