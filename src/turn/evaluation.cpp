/*
 * Turns troops and commanders into strength figures, and these into the targets and worries of a
 * computer warlord. CalcTosiPower fills the army and defence tables for the whole map,
 * CalcAttackScores compares them along the links for one warlord, and PickAiTargets chooses from
 * the result. The steps share the four city tables, so they must run in that order, and the
 * warlord scored must be ActGun, whose treaties the last step consults. A lower score means a
 * weaker defence against the army set against it.
 */
#include "turn/evaluation.h"

#include "battle/battle_state.h"
#include "platform/rnd.h"
#include "state/tables.h"
#include "turn/routes.h"
#include "turn/selection.h"
#include "turn/treaty.h"

TTosiTable TosiArmyPower;
TTosiTable TosiDefPower;
TTosiTable TosiAtkScore;
TTosiTable TosiThreat;

namespace {

constexpr int RiverFirst = 40;
constexpr int RiverLast = 49;
constexpr int RiverWarlord = 2;  // the warlord of the south counts river crossings as easier
constexpr int RiverBonus = 12;

int Bu(int p) { return Syou.Contains(p) ? Syou[p].Bu : 0; }
int Chi(int p) { return Syou.Contains(p) ? Syou[p].Chi : 0; }

std::int16_t Table(int v) { return static_cast<std::int16_t>(v); }

}  // namespace

// Troop points rise in ever flatter bands up to 35: 3000 men give 11, 15000 give 25. Bu of the
// first commander and Chi of the second come on top.
int CalcStrength(std::int32_t p, int a, int b) {
  int v;
  if (p <= 3000) {
    v = p / 300 + 1;
  } else if (p <= 15000) {
    v = p / 1000 + 10;
  } else if (p <= 30000) {
    v = p / 2000 + 20;
  } else {
    v = 35;
  }
  v += 12 * Bu(a) + 18 * Chi(b);
  if (b == 0) v += 18 * Chi(a);  // a lone commander is his own strategist
  // Small forces are scaled down by size. 1000 men under Bu 8 and Chi 7 start at 4 + 96 + 126 =
  // 226 and end at 226 * 1001 / 2500 + 1 = 91. The final 1 keeps an empty city's defence above 0,
  // which CalcAttackScores would skip.
  if (p < 2500) v = v * (p + 1) / 2500 + 1;
  return v;
}

void CalcGunArmyPower(int w) {
  if (w < GunFirst || w > GunActorLast) return;
  const std::int32_t p = GetUsableTroops(w, 0);
  const int a = SyouErabi(ErabiWarrior, w, 3);
  const int b = SyouErabi(ErabiStrategist, w, 3);
  Gun[w].ArmyPower = Table(CalcStrength(p, a, b));
}

void CalcTosiPower() {
  TosiArmyPower.Fill(0);
  TosiDefPower.Fill(0);
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    TosiDefPower[c] = Table(CalcStrength(GetUsableTroops(0, c), Tosi[c].Officer0, Tosi[c].Officer1));
  }
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    const TGun& g = Gun[w];
    if (g.Rank < 0 || g.CampTosi <= 0 || g.CampTosi > TosiLast) continue;
    const int m = g.CampTosi;
    const std::int32_t p = GetUsableTroops(w, 0);
    const int warrior = SyouErabi(ErabiWarrior, w, 3);
    const int strategist = SyouErabi(ErabiStrategist, w, 3);
    TosiArmyPower[m] = Table(CalcStrength(p, warrior, strategist));
    if (g.Rank == RankWandering) continue;
    // The army defends its camp and the directly linked cities of the camp's owner, whoever holds
    // the camp city itself.
    BtlState.TgtTosi = static_cast<std::uint8_t>(m);
    const int first = SyouErabi(ErabiHqWarrior, w, 3);
    const int second = SyouErabi(ErabiHqStrategist, w, 3);
    TosiDefPower[m] = Table(CalcStrength(p, first, second));
    for (int j = 1; j <= LinkCount; ++j) {
      const int n = Tosi[m].Link[j];
      if (n == 0 || Tosi[n].Owner != Tosi[m].Owner || GetRouteKind(1, m, n) <= 0) continue;
      TosiDefPower[n] = TosiDefPower[m];
    }
  }
}

void CalcAttackScores(int w) {
  TosiAtkScore.Fill(0);
  TosiThreat.Fill(0);
  if (w < GunFirst || w > GunActorLast) return;
  const TGun& g = Gun[w];
  const bool wandering = g.Rank == RankWandering;
  if (g.Rank < 0) return;
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    if (wandering ? c != g.CampTosi : Tosi[c].Owner != w) continue;
    const TTosi& city = Tosi[c];
    // A wandering army can attack the very city it camps in, and with no link to cross its
    // strength counts in full.
    if (wandering && TosiDefPower[c] > 0 && city.Owner != w) {
      TosiAtkScore[c] = Table(TosiDefPower[c] + 1000 - TosiArmyPower[c]);
    }
    int best = 0;
    int bestCity = 0;
    int bestCost = 100;
    for (int j = 1; j <= LinkCount && city.Link[j] != 0; ++j) {
      const int n = city.Link[j];
      const int cost = GetRouteCost(c, j);
      // Route cost acts as a percentage divisor: strength 240 over cost 120 counts as 200.
      const int hostile = TosiArmyPower[n] * 100 / cost;
      if (TosiArmyPower[n] > 0 && Tosi[n].Owner != city.Owner && hostile > best &&
          GetTreatySeasons(w, Tosi[n].Owner) == 0) {
        best = hostile;
        bestCity = n;
        bestCost = cost;
      }
      if (c == g.CampTosi && TosiDefPower[n] > 0 && Tosi[n].Owner != w) {
        int score = TosiDefPower[n] + 1000 - TosiArmyPower[c] * 100 / cost;
        const int kind = city.RouteKind[j];
        // Lower is easier: defence 200 against an effective 200 scores 1000, and a river route
        // brings that down to 988.
        if (w == RiverWarlord && kind >= RiverFirst && kind <= RiverLast) score -= RiverBonus;
        TosiAtkScore[n] = Table(score);
      }
    }
    if (bestCity > 0) TosiThreat[c] = Table(TosiDefPower[c] + 1000 - TosiArmyPower[bestCity] * 100 / bestCost);
  }
}

TAiTargets PickAiTargets() {
  TAiTargets picks;
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    if (TosiAtkScore[c] > 0) {
      const int x = rnd(6);
      const int y = rnd(6);
      // The noise shifts the comparison by -5 to 5, so a score better by 6 or more replaces the
      // pick every time, and one worse by 5 or more cannot.
      if (picks.targetScore + x > TosiAtkScore[c] + y && GetTreatySeasons(ActGun, Tosi[c].Owner) == 0) {
        picks.targetScore = TosiAtkScore[c];
        picks.target = c;
      }
    }
    if (TosiThreat[c] > 0) {
      const int x = rnd(6);
      const int y = rnd(6);
      if (picks.threatScore + x > TosiThreat[c] + y) {
        picks.threatScore = TosiThreat[c];
        picks.threatened = c;
      }
    }
  }
  return picks;
}
