#pragma once
// The keyboard focus on X, given by the program itself. A window manager decides where the focus
// goes, and not every one hands it back to the window beneath when one of the program's windows
// closes, or gives it to a window the program shows: twm leaves no window focused, and one with
// focus-stealing prevention refuses a new window the focus unless the window says it comes from the
// user's latest input. The program sets the focus itself, with the X server time of the player's
// last input (so that a later choice of the player's, another program clicked, is never undone),
// and asks the window manager to activate the window with the same time, so that the window
// manager's idea of the active window follows. Other video drivers focus through SDL.
#include <SDL2/SDL.h>

#include <cstdint>

namespace platform {

// The X server time of the player's input that `message` reports: a key or a button pressed or
// let go; 0 for any other message.
std::uint32_t InputTimeOf(const SDL_SysWMmsg& message);

// Marks `window`, before it is shown, as shown in answer to the player's input at `time`, which a
// window manager with focus-stealing prevention reads to give it the focus; nothing for time 0
// (no input yet: the window asks nothing of that kind).
void MarkShownAtInput(SDL_Window* window, std::uint32_t time);

// Gives `window` (on screen) the keyboard focus as of the player's input at `time` (0: the X
// server's present time), and asks the window manager to activate it, from the window `from` that
// had the focus (nullptr for none).
void GiveFocus(SDL_Window* window, std::uint32_t time, SDL_Window* from);

}  // namespace platform
