#pragma once
// The Han court's storyline.

// One step of the court's decline; true when the game has ended.
// Least form until the storyline exists: the court does nothing and the game goes on.
bool RunKanDecline();
