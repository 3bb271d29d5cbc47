#pragma once
// The buttons and functions of a window's frame, told to an X11 window manager through the Motif
// hints that window managers read: a window of fixed size offers no maximise button and no
// resizing, a window without a close box no close button. Other video drivers keep their frames.
#include <SDL2/SDL.h>

namespace platform {

void SetSdlFrameHints(SDL_Window* window, bool sizeable, bool close_box);

}  // namespace platform
