#pragma once
// A window's title for every window manager. SDL writes the title in UTF-8 as the desktop
// conventions have it (_NET_WM_NAME), and the older properties WM_NAME and WM_ICON_NAME as STRING,
// which is Latin-1, holding the same UTF-8 bytes: a window manager that reads only those (twm)
// would show mojibake. They are written again here in compound text, which names the character
// sets of its parts, as Xlib's own Xutf8SetWMProperties writes them.
#include <SDL2/SDL.h>

namespace platform {

// Gives `window` the title `utf8` (UTF-8) in each of the properties window managers read.
void SetSdlWindowTitle(SDL_Window* window, const char* utf8);

// Writes the older title properties of `window` again from its title in SDL, after SDL has made
// the X window anew; nothing on other video drivers.
void RetellX11Title(SDL_Window* window);

}  // namespace platform
