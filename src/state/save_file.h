#pragma once
// The save file.

// Mode 1: the three-yearly save question; 2: load during a game; 3: load from the title menu;
// 4: only tests whether a save exists. False exactly when modes 2..4 find no save file.
// Least form until the save file exists: nothing is saved, as if the question were declined, and
// no save file is ever found.
bool SaveLoadGame(int mode);
