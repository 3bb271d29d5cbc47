#pragma once
// SDL key codes as the toolkit's virtual key codes.
#include <SDL2/SDL_keycode.h>

namespace platform {

// The virtual key code of an SDL key, 0 for keys the program has no code for.
int VirtualKeyFromSdl(SDL_Keycode key);

}  // namespace platform
