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
// How a decided battle settles its city: the first three kinds give the city to the attacker, the
// other two leave it with the defender.
enum TosiFall : int {
  FallDefBeaten = 1,       // the defender was beaten in the field
  FallDefRetreated = 2,    // the defender retreated, or never came out
  FallDefSurrendered = 3,  // the defender surrendered in talks
  HoldAtkBeaten = 4,       // the attacker was beaten in the field
  HoldAtkWonOver = 5,      // the attacker was won over in talks
};
// Whether the city changes hands.
constexpr bool CityFalls(TosiFall kind) { return kind <= FallDefSurrendered; }
// Whether the losing army was beaten in the field (and loses men as it flees).
constexpr bool BeatenInField(TosiFall kind) { return kind == FallDefBeaten || kind == HoldAtkBeaten; }

// The consequences of a decided battle for city TBtlState.TgtTosi.
void ResolveTosiFall(TosiFall kind);
// Side `winner` takes prisoners and food from the other side; `destroyed` when the beaten field
// army's warlord has no city left.
void TakeBtlSpoils(bool destroyed, int winner);
// Ends the battle in progress: troops home, the city's damage, the emperor's city, the checks for a
// destroyed warlord and a dead chancellor, then the interrupted turn goes on.
void EndBtl();
