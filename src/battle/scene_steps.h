#pragma once
// What every scene of a battle does between its steps: the step counter, the picture of a step,
// and the timer of a battle shown on screen.

// Moves the scene on to its next step and shows picture `tile` (0: the picture stays).
void NextBtlStep(int tile);
// Switches the battle timer on or off (a battle shown on screen only).
void SetBtlTimer(bool on);
