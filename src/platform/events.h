#pragma once
// What input events carry: mouse buttons, the shift state, key codes, modal results and close actions,
// with the values the game's window toolkit gives them.

namespace platform {

enum class MouseButton { Left, Right, Middle };

// The keys and buttons held during an event, as a set of flags.
using ShiftState = unsigned;
inline constexpr ShiftState ssShift = 1u << 0;
inline constexpr ShiftState ssAlt = 1u << 1;
inline constexpr ShiftState ssCtrl = 1u << 2;
inline constexpr ShiftState ssLeft = 1u << 3;
inline constexpr ShiftState ssRight = 1u << 4;
inline constexpr ShiftState ssMiddle = 1u << 5;
inline constexpr ShiftState ssDouble = 1u << 6;

// Virtual key codes. Letters and digits are their upper-case ASCII codes ('A', '7').
namespace keys {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Menu = 18;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Prior = 33;
inline constexpr int Next = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;  // F2..F12 follow in order
inline constexpr int F12 = 123;

// The character a key types by itself besides its key event (Return, Escape, Back, Tab), else 0.
constexpr char ControlChar(int key) {
  return key == Return || key == Escape || key == Back || key == Tab ? static_cast<char>(key) : 0;
}
}  // namespace keys

// Modal results. A button's result ends a modal loop; code may also set one without showing the form.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrAbort = 3;
inline constexpr int mrRetry = 4;
inline constexpr int mrIgnore = 5;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;

// What closing a form does, as its close handler decides.
enum class CloseAction { None, Hide, Free, Minimize };

// Mouse cursors: 0 is the default arrow; the game loads its own into slots of its choosing.
inline constexpr int crDefault = 0;

}  // namespace platform
