#pragma once
// The speech balloons of a battle shown on screen.
// Least forms until the balloon catalogue exists: no balloon is drawn.

// Balloon `number` spoken by a side: its first available commander, the staff officer tried first
// when `staffFirst` is set, else the vanguard first; `person` fills the balloon's name blank.
void DrawBtlSideMsg(bool staffFirst, int side, int number, int person);
// Balloon `number` in slot 0..3 (side x 2 + commander); slot 0 with number 0 clears the balloons.
void DrawBtlMsg(int slot, int number, int person);
