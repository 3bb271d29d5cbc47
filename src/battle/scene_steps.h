#pragma once
// What every scene of a battle does between its steps: the step counter, the picture of a step,
// and the timer of a battle shown on screen.

// The tile of a step that leaves the picture as it is.
inline constexpr int kPictureStays = 0;

// Moves the scene on to its next step and shows picture `tile` (kPictureStays: none).
void NextBtlStep(int tile);
// Switches the battle timer on or off (a battle shown on screen only).
void SetBtlTimer(bool on);
