#pragma once
// The keys that move the keyboard focus in a window, as on any desktop dialogue: Tab and Shift+Tab
// step through the controls that take the focus; the arrow keys step through the buttons while a
// button has the focus, or while nothing has it and a default button shows.
#include "platform/events.h"

namespace platform {

class Form;

// Moves the focus of `form` for `key` when it is such a key. Returns whether it moved.
bool MoveFocusByKey(Form& form, int key, ShiftState shift);

}  // namespace platform
