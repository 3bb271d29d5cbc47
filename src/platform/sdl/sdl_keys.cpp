/*
 * The key and button lookups depend on their argument alone, while the shift state is read from
 * SDL's own current state at the moment of the call.
 */
#include "platform/sdl/sdl_keys.h"

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_mouse.h>

namespace platform {

int VirtualKeyFromSdl(SDL_Keycode key) {
  // SDL's letter keycodes are the lowercase characters: SDLK_c gives 'A' + 2, which is 'C',
  // whether or not Shift is held.
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return keys::F1 + (key - SDLK_F1);
  // SDL orders the keypad 1 to 9, then 0, so zero needs its own case below. Num Lock is not
  // consulted.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return '1' + (key - SDLK_KP_1);
  switch (key) {
    case SDLK_KP_0: return '0';
    case SDLK_BACKSPACE: return keys::Back;
    case SDLK_TAB: return keys::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return keys::Return;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return keys::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return keys::Control;
    case SDLK_LALT:
    case SDLK_RALT: return keys::Menu;
    case SDLK_ESCAPE: return keys::Escape;
    case SDLK_SPACE: return keys::Space;
    case SDLK_PAGEUP: return keys::Prior;
    case SDLK_PAGEDOWN: return keys::Next;
    case SDLK_END: return keys::End;
    case SDLK_HOME: return keys::Home;
    case SDLK_LEFT: return keys::Left;
    case SDLK_UP: return keys::Up;
    case SDLK_RIGHT: return keys::Right;
    case SDLK_DOWN: return keys::Down;
    case SDLK_INSERT: return keys::Insert;
    case SDLK_DELETE: return keys::Delete;
    default: return 0;
  }
}

ShiftState ShiftFromSdl() {
  // Both queries report what SDL recorded when it last pumped events, which can be later than an
  // event still being handled.
  const SDL_Keymod mod = SDL_GetModState();
  const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
  ShiftState shift = 0;
  if ((mod & KMOD_SHIFT) != 0) shift |= ssShift;
  if ((mod & KMOD_CTRL) != 0) shift |= ssCtrl;
  if ((mod & KMOD_ALT) != 0) shift |= ssAlt;
  if ((buttons & SDL_BUTTON_LMASK) != 0) shift |= ssLeft;
  if ((buttons & SDL_BUTTON_RMASK) != 0) shift |= ssRight;
  if ((buttons & SDL_BUTTON_MMASK) != 0) shift |= ssMiddle;
  return shift;
}

bool ButtonFromSdl(Uint8 sdl_button, MouseButton& button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: button = MouseButton::Left; return true;
    case SDL_BUTTON_RIGHT: button = MouseButton::Right; return true;
    case SDL_BUTTON_MIDDLE: button = MouseButton::Middle; return true;
    // `button` keeps its old value here, so the result must be tested first.
    default: return false;
  }
}

}  // namespace platform
