#pragma once
// What follows a battle: the fall of a city and the end of the battle.
// Least forms until the aftermath exists: no city falls and the battle ends without consequences.

// City BtlState.TgtTosi falls to the attacker; kind 2: its defender retreated without a fight.
void ResolveTosiFall(int kind);
// Ends the battle in progress and resumes the interrupted turn.
void EndBtl();
