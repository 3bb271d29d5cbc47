#pragma once
// The X server's report of the whole keyboard's state that follows each change of the input
// focus. SDL reads the keyboard's state anew at each focus change of its windows (four round trips
// to the X server), and again at that report: the second reading finds what the first found.
// Every window the game shows takes the focus, so each showing paid for it twice.
#include <SDL2/SDL.h>

namespace platform {

// From now on the X server sends `window` no report of the keyboard's state of its own (on X11;
// nothing on other video drivers). SDL still reads the state as the window gets the focus.
void StopKeymapReports(SDL_Window* window);

}  // namespace platform
