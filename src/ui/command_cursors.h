#pragma once
// The screen cursors the command panel and the battle timer show, loaded at window creation from
// the resources CURSOR1 .. CURSOR4.

inline constexpr int CursorVanguardPick = 21;  // the vanguard pick sign
inline constexpr int CursorStaffPick = 22;     // the staff officer pick sign
inline constexpr int CursorHorse1 = 23;        // the galloping horse, first frame
inline constexpr int CursorHorse2 = 24;        // the galloping horse, second frame
