#pragma once
// The computer warlords' estimates of strength.

// Estimates warlord w's field-army strength into TGun.ArmyPower.
// Least form until the estimates exist: TGun.ArmyPower is left as it was.
void CalcGunArmyPower(int w);
// Fills the per-city strength tables. Least form: the tables are left as they were.
void CalcTosiPower();
// Scores warlord w's possible targets. Least form: nothing is scored.
void CalcAttackScores(int w);
// The war decisions of a landed and of a wandering ActGun; true when the campaign they launched
// cut the turn short (TurnStep 9). Least forms: no campaign is launched (false).
bool DecideAiAttack();
bool DecideAiWander();
