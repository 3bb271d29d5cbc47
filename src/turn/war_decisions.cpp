// The war decisions of a computer turn: a landed warlord's attack on a neighbour of its camp, and a
// wandering warlord's rising or roaming move.
#include "battle/campaign.h"
#include "events/event_stars.h"
#include "platform/rnd.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/ai_personnel.h"
#include "turn/camp.h"
#include "turn/evaluation.h"
#include "turn/routes.h"
#include "turn/selection.h"
#include "turn/treaty.h"

namespace {

constexpr int WanderScoreLimit = 5000;

bool FloodedNow(int c) { return Tosi[c].EventStar == StarFlood && EventStarStruck(Tosi[c].EventState); }

// The army needs 1000 men and as much food, and 300 more of each per grade of the route.
bool CanMarch(const TGun& g, int kind) {
  const std::int32_t need = 1000 + 300 * (kind % 10);
  return g.Troops >= need && g.Food >= need;
}

struct TCommanders {
  int vanguard = 0;
  int staff = 0;
};

// The best warrior and strategist of all the warlord's vassals, at growing noise; false when the
// warlord has nobody.
bool FindCommanders(int w, int firstNoise, TCommanders& c) {
  for (int noise = firstNoise; noise <= firstNoise + 1; ++noise) {
    c.vanguard = SyouErabi(ErabiWarrior, w, noise);
    c.staff = SyouErabi(ErabiStrategist, w, noise);
    if (c.vanguard > 0 || c.staff > 0) return true;
  }
  return false;
}

// The computer's campaign on city t; true when it suspended the turn.
bool Launch(int w, int t, const TCommanders& c) {
  InitBtl(1, w, t);
  SendAiSortie(c.vanguard, c.staff);
  DecideDefence();
  return TurnStep == TurnSuspended;
}

void Evaluate(int w) {
  CalcTosiPower();
  CalcAttackScores(w);
}

// Whether the landed warlord w attacks target t (score ts) from its camp, and with whom.
bool ReadyToAttack(int w, int t, int ts, TCommanders& c) {
  const TGun& g = Gun[w];
  const int m = g.CampTosi;
  if (m <= 0 || t <= 0 || g.Food <= 0 || g.Troops <= 0) return false;
  const int k = GetRouteKind(0, m, t);
  if (FloodedNow(m)) return false;
  const int ti = g.TurnInterval;
  const int doubt = rnd(ti + 12);
  if (ts >= 1010 + 5 * ti - 5 * doubt) return false;
  // About 120 food per 100 men early in the year, less as the year goes on.
  const int season = rnd(YearTick);
  if (g.Food * 100LL / g.Troops <= season + 120 - YearTick) return false;
  if (k <= 0 || !CanMarch(g, k)) return false;
  if (Tosi[t].Owner == w || HarmfulStarStruck(t)) return false;
  return FindCommanders(w, 2, c);
}

// The wandering warlord's easiest city: its camp city, then its neighbours; 0 for none.
int PickWanderTarget(int w, int m) {
  int best = WanderScoreLimit;
  int pick = 0;
  if (m <= 0) return 0;
  auto consider = [&](int n) {
    if (TosiAtkScore[n] < best && GetTreatySeasons(w, Tosi[n].Owner) == 0) {
      best = TosiAtkScore[n];
      pick = n;
    }
  };
  consider(m);
  for (int j = 1; j <= LinkCount && Tosi[m].Link[j] != 0; ++j) consider(Tosi[m].Link[j]);
  return pick;
}

bool ReadyToRise(int w, int m, int pick, TCommanders& c) {
  const TGun& g = Gun[w];
  if (m <= 0 || pick <= 0 || g.Food <= 0 || g.Troops <= 0) return false;
  const int k = GetRouteKind(0, m, pick);
  const int draw = rnd(40);
  if (draw + TosiAtkScore[pick] >= g.ArmyPower + 910) return false;
  if (k <= 0 && pick != m) return false;
  if (!CanMarch(g, k)) return false;
  if (Tosi[pick].Owner == w || HarmfulStarStruck(pick)) return false;
  return FindCommanders(w, 1, c);
}

// A dead end leads to its one neighbour; otherwise up to three random links, never straight back.
int PickRoamingCity(const TGun& g, int m) {
  const TTosi& camp = Tosi[m];
  if (camp.Link[2] == 0 && camp.Link[1] != 0 && Tosi[camp.Link[1]].CampGun == 0) return camp.Link[1];
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int r = rnd(6);
    const int n = camp.Link[r + 1];
    if (n > 0 && Tosi[n].CampGun == 0 && n != g.PrevCamp) return n;
  }
  return 0;
}

}  // namespace

bool DecideAiAttack() {
  const int a = ActGun;
  RunAiPersonnel(a);
  Evaluate(a);
  SetGunAide(a);
  CalcGunAdmin(a);
  const TAiTargets picks = PickAiTargets();
  if (DecideAiCamp(picks.target, picks.threatened) != 0) {
    // A new or withdrawn camp is settled first: no attack this turn.
    Evaluate(a);
    RunAiPersonnel(a);
    SetGunAide(a);
    CalcGunAdmin(a);
    PickAiTargets();
    return false;
  }
  TCommanders c;
  if (!ReadyToAttack(a, picks.target, picks.targetScore, c)) return false;
  return Launch(a, picks.target, c);
}

bool DecideAiWander() {
  const int a = ActGun;
  const TGun& g = Gun[a];
  const int m = g.CampTosi;
  if (m > 0 && FloodedNow(m)) return false;
  const int pick = PickWanderTarget(a, m);
  TCommanders c;
  if (ReadyToRise(a, m, pick, c)) return Launch(a, pick, c);
  if (m > 0) MoveGunCamp(a, PickRoamingCity(g, m));
  return false;
}
