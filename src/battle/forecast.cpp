/*
 * Estimates a battle for the target city before it is fought. ForecastBtl first settles how the
 * city can be defended and stores that in BtlState, then picks likely commanders and passes them
 * to the scoring, which reads the stored type back. Troop numbers, commanders' abilities and the
 * route are summed; random thresholds let the same position score differently.
 */
#include "battle/forecast.h"

#include <algorithm>

#include "battle/battle_state.h"
#include "platform/rnd.h"
#include "state/div_at_least_one.h"
#include "state/tables.h"
#include "turn/evaluation.h"
#include "turn/routes.h"
#include "turn/selection.h"

namespace {

// An empty post (or a number outside the table) reads as the none entry, whose abilities are 0.
int Bu(int p) { return Syou.Contains(p) ? Syou[p].Bu : 0; }
int Chi(int p) { return Syou.Contains(p) ? Syou[p].Chi : 0; }

DefenceType FindDefenceType(int c) {
  const int owner = Tosi[c].Owner;
  if (owner < GunFirst || owner > GunLast) return DefGarrison;
  const int camp = Gun[owner].CampTosi;
  if (camp <= 0) return DefGarrison;
  if (camp == c) return DefCampArmy;
  // A flooded army cannot march to help.
  if (Tosi[camp].EventStar != StarFlood && GetRouteKind(1, camp, c) > 0) return DefNearArmy;
  return DefGarrison;
}

// The field army's likeliest warrior and strategist: the first of the noises that finds anyone.
template <std::size_t N>
void GuessArmyCommanders(int d, const int (&noises)[N], TBtlForecast& f) {
  // One find ends the search, so the other post may stay empty.
  for (const int noise : noises) {
    f.vanguard = SyouErabi(ErabiHqWarrior, d, noise);
    f.staff = SyouErabi(ErabiHqStrategist, d, noise);
    if (f.vanguard > 0 || f.staff > 0) return;
  }
}

// Draws a threshold base + step × rnd(10) and tells whether x lies below it.
bool Below(std::int32_t x, int base, int step) {
  const int draw = rnd(10);
  return x < base + step * draw;
}

}  // namespace

TBtlForecast ForecastBtl() {
  TBtlForecast f;
  const int c = BtlState.TgtTosi;
  if (c < TosiFirst || c > TosiLast) return f;
  const int d = BtlSide[BtlState.DefSide].SideGun;
  const DefenceType type = FindDefenceType(c);
  // Must be stored before CalcForecastScore runs, which scores the field army only for a type
  // other than DefGarrison.
  BtlState.DefenceType = type;
  if (type == DefNearArmy) {
    GuessArmyCommanders(d, {1, 2, 3}, f);
  } else if (type == DefCampArmy) {
    GuessArmyCommanders(d, {1, 2, 2, 3}, f);
  } else if (Tosi[c].LocalPower > 0) {
    f.vanguard = Tosi[c].LocalPower;
    f.staff = 0;
  } else {
    f.vanguard = Tosi[c].Officer0;
    f.staff = Tosi[c].Officer1;
  }
  // The same person found for both posts counts once, as vanguard.
  if (f.vanguard == f.staff) f.staff = 0;
  f.score = CalcForecastScore(f.vanguard, f.staff, f.armyScore);
  return f;
}

int CalcForecastScore(int v, int st, int& armyScore) {
  armyScore = 0;
  const int c = BtlState.TgtTosi;
  const TBtlSide& atk = BtlSide[BtlState.AtkSide];
  // Without a staff officer the vanguard's own Chi stands in. Leads of 10 in Bu and -5 in Chi give
  // 40 - 20 = 20.
  const int dChi = st > 0 ? Chi(st) : Chi(v);
  const int aChi = atk.Staff > 0 ? Chi(atk.Staff) : Chi(atk.Vanguard);
  const int commanders = 4 * (Bu(atk.Vanguard) - Bu(v)) + 4 * (aChi - dChi);
  const int score = CalcForecastTerm(atk.SideTroops, Tosi[c].Garrison) + commanders;
  if (BtlState.DefenceType != DefGarrison) {
    armyScore = CalcForecastTerm(atk.SideTroops, GetUsableTroops(Tosi[c].Owner, 0)) + commanders;
  }
  return score;
}

int CalcForecastTerm(std::int32_t a, std::int32_t b) {
  int x = 0;
  // The 64-bit product cannot overflow, and b + 1 keeps an empty garrison from dividing by zero:
  // 1000 against 499 gives 3000 / 500 = 6.
  x += static_cast<int>(std::min<std::int64_t>(9, DivAtLeastOne(3LL * a, b + 1LL)));
  x += static_cast<int>(std::max<std::int64_t>(-9, DivAtLeastOne(-3LL * b, a + 1LL)));
  // The penalties add up: 50 attackers fall under all three thresholds and lose 50 + 15 + 5 = 70.
  if (Below(a, 100, 10)) x -= 50;
  if (Below(a, 300, 10)) x -= 15;
  if (Below(a, 2000, 100)) {
    x -= 5;
  } else {
    x += 3;
  }
  if (Below(b, 100, 10)) x += 50;
  if (Below(b, 300, 10)) x += 15;
  if (Below(b, 2000, 100)) {
    x += 7;
  } else {
    x -= 3;
  }
  // The route: rivers and hard roads favour the defender.
  const int k = BtlState.RouteKind;
  // Kind 34 costs 2 * (3 - 2) + 4 = 6.
  x -= 2 * (k / 10 - 2) + k % 10;
  if (RouteClassOf(k) == RouteClassRiver) x -= 7;
  if (k % 10 == 8) x -= 7;
  return x;
}
