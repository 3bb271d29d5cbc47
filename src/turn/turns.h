#pragma once
// The player's and the computer warlords' turns.
// Least forms until the turns exist: a turn does nothing.

// Plays or resumes the player's turn; the run of the clock ends after it.
void RunPlayerTurn();
// Plays or resumes the turn of computer warlord ActGun; true when the run of the clock must stop.
// The least form plays nothing and lets the run go on.
bool RunAiTurn();
// Shows the player's command prompt and hands the input back to him. The least form does nothing.
void PromptPlayerAction();
// Ends a player's action of the given kind and returns to the prompt unless a check takes over.
// The least form does nothing.
void FinishPlayerAction(int kind);
// Continues the turn of ActGun after an interruption (a battle shown, a chancellor named).
// The least form does nothing.
void ResumeTurn();
