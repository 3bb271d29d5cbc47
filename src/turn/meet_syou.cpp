// The meeting of a ruler's court with one vassal: what it costs and how much loyalty it wins.
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/tables.h"
#include "turn/interview.h"
#include "turn/life_cycle.h"

int MeetSyou(int p) {
  if (p < SyouFirst || p > SyouRegularLast) return 0;
  const int w = Syou[p].SyouGun;
  const bool has_warlord = w >= GunFirst && w <= GunKan;
  if (has_warlord) {
    int cost = -2;
    AddSyouHealth(Gun[w].Chancellor, cost);
  }
  int merit = 2;
  AddSyouMerit(p, merit);
  int health = -3;
  AddSyouHealth(p, health);
  // Each round wins a point of loyalty when two throws both reach the loyalty already won.
  const int fame = has_warlord ? Gun[w].Fame + Gun[w].FameBonus : 0;
  const int rounds = fame / 200 + 1;
  int gain = 0;
  for (int i = 0; i < rounds; ++i) {
    const int reach = Syou[p].Loyalty + gain;
    if (rnd(6) < reach) continue;
    if (rnd(6) >= reach) ++gain;
  }
  AddSyouLoyalty(p, gain);
  return gain;
}
