#pragma once
// The computer warlords' estimates of strength.
#include <cstdint>

#include "state/code_sets.h"
#include "state/ranged_array.h"

// The per-city tables of the last evaluation, element 0 for no city: the strength of the army
// camped there, the city's defence, its attack score and the threat to it (lower is an easier
// target, a graver danger). Least form until the estimates exist: all 0.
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
// The partner of ActGun's diplomacy: a warlord 1..6, or -1 for none. Least form until the
// estimates exist: none (-1).
int ChooseDiplomacyTarget();
// The best target of ActGun's attack and its most threatened city, with their scores (lower is an
// easier target, a graver danger; 1000 when there is none), from the tables as they stand.
// Least form until the estimates exist: no target and no threat (cities 0, scores 1000).
void PickAiTargets(int& target, int& target_score, int& threatened, int& threat_score);
