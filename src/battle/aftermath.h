#pragma once
// What follows a battle: the pursuit and outcome scenes, the settlement of its outcome, the fall or defence of the battle city,
// the spoils, and the end of the battle that resumes the interrupted turn.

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
// timer when the battle is shown: true while the scene goes on, or when a shown battle has ended
// it and settled the battle itself; false once an unshown battle's scene has ended (its runner
// then calls SettleBtl).
bool StepBtlPursuit();
bool StepBtlEnd();
// Merit for the commanders, the settlement of the outcome, then EndBtl.
void SettleBtl();
// The consequences of a decided battle for city TBtlState.TgtTosi: 1 defender beaten, 2 defender
// retreated, 3 defender surrendered (the city falls); 4 attacker beaten, 5 attacker won over (the
// city holds).
void ResolveTosiFall(int kind);
// Side `winner` takes prisoners and food from the other side; `destroyed` when the beaten field
// army's warlord has no city left.
void TakeBtlSpoils(bool destroyed, int winner);
// Ends the battle in progress: troops home, the city's damage, the emperor's city, the checks for a
// destroyed warlord and a dead chancellor, then the interrupted turn goes on.
void EndBtl();
