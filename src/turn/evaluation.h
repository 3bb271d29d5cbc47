#pragma once
// The computer warlords' estimates of strength.
#include <cstdint>

#include "state/code_sets.h"
#include "state/ranged_array.h"

// The per-city tables the estimates fill, cities 0..33 (0 the empty record).
extern RangedArray<std::int16_t, 0, TosiLast> TosiArmyPower;
extern RangedArray<std::int16_t, 0, TosiLast> TosiDefPower;
extern RangedArray<std::int16_t, 0, TosiLast> TosiAtkScore;
extern RangedArray<std::int16_t, 0, TosiLast> TosiThreat;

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
