#pragma once
// The speech balloons of a battle shown on screen: the commanders' words beside their portraits.
// Both routines do nothing while the battle is not shown.

// The balloon number that clears the strip.
inline constexpr int kBlnClear = 0;

// A balloon spoken by side `side` (0, 1): its first available commander speaks, the staff officer
// tried first when `staff_first` is set, else the vanguard first. Nothing when neither can speak.
void DrawBtlSideMsg(bool staff_first, int side, int number, int person);
// Balloon `number` (kBlnClear clears the strip) in slot `slot` = side x 2 + commander; `person` fills the
// name blank. A fallen commander speaks only the lines of the fallen.
void DrawBtlMsg(int slot, int number, int person);
