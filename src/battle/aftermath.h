#pragma once
// What follows a battle: the pursuit, the outcome scene, the settlement, the fall of a city and
// the end of the battle.
// Least forms until the aftermath exists: the two scenes end at their first step, the settlement
// only ends the battle, no city falls and the battle ends without consequences.

// The outcomes a battle ends with, in TBtlState.Scene.
enum BtlScene : int {
  BtlAtkFailed = 101,     // the attacker retreated, or the turns ran out
  BtlDefBeaten = 102,     // the defender was beaten
  BtlDefRetreated = 103,  // the defender retreated
  BtlAtkBeaten = 104,     // the attacker was beaten
  BtlTalksAtk = 110,      // the defender surrendered in talks
  BtlTalksDef = 111,      // the attacker was won over in talks
};

// One step of the pursuit scene (UiMode 550) and of the outcome scene (UiMode 560), on the battle
// timer when the battle is shown; false once an unshown battle's scene has ended.
bool StepBtlPursuit();
bool StepBtlEnd();
// Turns the outcome in TBtlState.Scene into its consequences, then EndBtl.
void SettleBtl();
// City BtlState.TgtTosi falls to the attacker; kind 2: its defender retreated without a fight.
void ResolveTosiFall(int kind);
// Ends the battle in progress and resumes the interrupted turn.
void EndBtl();
