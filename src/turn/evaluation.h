#pragma once
// The computer warlords' picture of military strength, the troops an army or a garrison can field,
// and the war decisions of a computer turn.
#include <cstdint>

#include "state/code_sets.h"
#include "state/ranged_array.h"

// Per-city tables of the warlord last evaluated (element 0 stands for no city); not saved.
using TTosiTable = RangedArray<std::int16_t, 0, TosiLast>;
extern TTosiTable TosiArmyPower;  // strength of the field army camped in the city, 0 none
extern TTosiTable TosiDefPower;   // defence strength of the city (its garrison, or a field army's)
extern TTosiTable TosiAtkScore;   // defence + 1000 − the attacker's strength over the link; 0 not scored
extern TTosiTable TosiThreat;     // defence + 1000 − the strongest hostile neighbour army; 0 none

// Men that can take the field: w > 0 the smaller of w's field-army troops and food; else c > 0
// city c's garrison (its larger half when the owner has a field army camped somewhere), at most
// the city's food; else 0.
std::int32_t GetUsableTroops(int w, int c);
// Men that can defend city c: its usable garrison, or the owner's usable field army when that army
// camps, unflooded, in a city directly linked to c, whichever is larger.
std::int32_t GetTosiDefence(int c);

// The strength of p usable men led by a first commander a and a second commander b (0 none).
int CalcStrength(std::int32_t p, int a, int b);
// Warlord w's field-army strength into TGun.ArmyPower, from its best warrior and strategist.
void CalcGunArmyPower(int w);
// Fills TosiArmyPower and TosiDefPower for every camped army and every city. Leaves
// TBtlState.TgtTosi at the camp of the last landed warlord (the selection weighs its officers).
void CalcTosiPower();
// Fills TosiAtkScore and TosiThreat for warlord w from the two tables above.
void CalcAttackScores(int w);

// The easiest target of ActGun and its most endangered city, with their scores (1000 and city 0
// when there is none); drawn with a little noise.
struct TAiTargets {
  int target = 0;
  int targetScore = 1000;
  int threatened = 0;
  int threatScore = 1000;
};
TAiTargets PickAiTargets();

// The war decisions of a landed and of a wandering ActGun; true when the campaign they launched
// cut the turn short (TurnStep 9) and the clock's run must stop.
bool DecideAiAttack();
bool DecideAiWander();
