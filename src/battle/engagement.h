#pragma once
// The engagement scenes of a battle turn: the duel of the vanguards with its flight, rescue and
// result, the assault with the choice of ground, the melee and the routs, and the storming of a
// besieged castle; the ambush, the night raid and the talks (kinds 8 to 15) have step tables of
// their own.

// One step of the current engagement (UiMode 540): true while the scene goes on, or when a shown
// battle has ended it and opened the next battle turn itself; false once an unshown battle's
// scene has ended (its runner then calls StartBtlRound).
bool StepBtlClash();

// The duel: one exchange is opened (initiative and technique), resolved between the two vanguards
// with bonuses for side 0 and side 1, and followed by the test of a weakened fighter who flees or
// is rescued.
void Ikkiuti_1();
void Ikkiuti_2(int bonus0, int bonus1);
void F_IKKIUTI3();

// The ground of the melee (TBtlState.BtlScale) and its picture tile; `open` after a breach.
int ChooseBtlTerrain(int open);
// One melee exchange between the two armies.
void ResolveMelee();
// The rout of a side outdone in tactics or in valour after a melee (TBtlState.StratResult the
// winner, -1 none).
void RoutByTactics();
void RoutByValour();
// The ratio term of the melee: the power quotient in single precision, rounded to the nearest
// integer with halves to the even one, within 0..6.
int MeleeRatio(int power, int other);
