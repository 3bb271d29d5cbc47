#pragma once
// The computer warlords' estimates of strength, and the troops an army or a garrison can field.
#include <cstdint>

// Men that can take the field: w > 0 the smaller of w's field-army troops and food; else c > 0
// city c's garrison (its larger half when the owner has a field army camped somewhere), at most
// the city's food; else 0.
std::int32_t GetUsableTroops(int w, int c);
// Men that can defend city c: its usable garrison, or the owner's usable field army when that army
// camps, unflooded, in a city directly linked to c, whichever is larger.
std::int32_t GetTosiDefence(int c);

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
