#pragma once
// SDL's keys, mouse buttons and modifier state as the toolkit's virtual key codes, buttons and shift
// state.
#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_stdinc.h>

#include "platform/events.h"

namespace platform {

// The virtual key code of an SDL key, 0 for keys the program has no code for.
int VirtualKeyFromSdl(SDL_Keycode key);

// The keyboard's modifiers and the mouse buttons held now.
ShiftState ShiftFromSdl();

// The toolkit's button for an SDL mouse button; false for the buttons it has none for.
bool ButtonFromSdl(Uint8 sdl_button, MouseButton& button);

}  // namespace platform
