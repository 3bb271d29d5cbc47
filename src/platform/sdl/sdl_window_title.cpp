#include "platform/sdl/sdl_window_title.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/sdl/sdl_x11_info.h"

namespace platform {

void SetSdlWindowTitle(SDL_Window* window, const char* utf8) {
  SDL_SetWindowTitle(window, utf8);
  RetellX11Title(window);
}

void RetellX11Title(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!SdlX11Info(window, info)) return;
  Display* display = info.info.x11.display;
  char* title = const_cast<char*>(SDL_GetWindowTitle(window));
  XTextProperty text{};
  // STRING where the title is all Latin-1, compound text otherwise; a character no set holds
  // comes out as a question mark (a positive count), which still leaves a readable title.
  if (Xutf8TextListToTextProperty(display, &title, 1, XStdICCTextStyle, &text) < Success) return;
  XSetWMName(display, info.info.x11.window, &text);
  XSetWMIconName(display, info.info.x11.window, &text);
  XFree(text.value);
  XFlush(display);
}

}  // namespace platform
