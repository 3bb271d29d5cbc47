// The computer's choice of its next basic policy: three tries at a drawn policy, each taken as a
// favourite of the chancellor or the aide or when its test passes; after three failures the
// chancellor holds an interview instead.
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/div_at_least_one.h"
#include "state/tables.h"
#include "turn/ai_personnel.h"
#include "turn/evaluation.h"
#include "turn/treaty.h"
#include "turn/selection.h"

namespace {

constexpr int kTries = 3;
constexpr int kMissionCost = 10000;  // food a landed warlord pays for an envoy's mission

// What a test sees of ActGun.
struct Means {
  int w;
  TGun& g;
  int troops, food, fame, old;
};

Means MeansOf(int w) {
  TGun& g = Gun[w];
  return Means{w, g, g.Troops, g.Food, g.Fame + g.FameBonus, g.Policy};
}

// i ≥ rnd(4): a later try is likelier to pass.
bool LateTry(int i) { return i >= rnd(4); }

bool WantsRest(const Means& m) {
  const int a = rnd(20) + 20;
  if (a > Syou[m.g.Chancellor].Health) return true;
  if (Syou[m.g.Aide].Health <= 0) return false;
  const int b = rnd(20) + 20;
  return b > Syou[m.g.Aide].Health;
}

bool WantsLevy(const Means& m, int i, bool landed) {
  const int ratio = DivAtLeastOne(m.troops * 100, m.food + 1);
  if (landed) {
    const int a = rnd(40) + 10 * i + 20;
    if (a <= ratio) return false;
    if (DivAtLeastOne(m.troops, m.g.Income + 1) >= 100 * i + 500 - 12 * m.g.TosiCount) return false;
    const int b = rnd(10) * 10000 + 130000;
    return b > m.troops;
  }
  const int a = rnd(20) + 5 * i + 15;
  if (a <= ratio) return false;
  const int b = rnd(10) * 2000 + 5000;
  return b > m.troops;
}

bool WantsCollect(const Means& m, int i, bool landed) {
  const int ratio = DivAtLeastOne(m.food * 100, m.troops + 1);
  const int a = landed ? rnd(40) + 10 * i + 20 : rnd(30) + 20 * i + 40;
  return a > ratio;
}

bool WantsBenevolence(const Means& m, int i, bool landed) {
  const int ratio = DivAtLeastOne(m.food * 100, m.troops + 1);
  const int a = landed ? rnd(50) + 140 : rnd(60) + 170;
  if (a >= ratio) return false;
  const int b = rnd(40) + 40;
  if (b <= m.fame / 10) return false;
  const int c = rnd(30);
  if (c > m.fame / 10) return true;
  return landed ? LateTry(i) : rnd(3) == 1;
}

// An envoy and a partner: the pending mission is written into TGun.Treaty.
bool WantsDiplomacy(const Means& m, bool landed) {
  if (landed && !(DivAtLeastOne((m.food - kMissionCost) * 100, m.troops + 1) > 100 && m.food > 27000)) return false;
  const int t = ChooseDiplomacyTarget();
  if (t <= 0) return false;
  const int e = SyouErabi(ErabiEnvoy, m.w, 6);
  if (e <= 0) return false;
  m.g.Treaty = static_cast<std::int16_t>(-(e * 100 + t));
  if (landed) {
    int cost = -kMissionCost;
    AddFood(0, m.w, cost);
  }
  return true;
}

bool WantsTalent(const Means& m, int i) {
  if (m.old == PolTalent) return false;
  return m.g.SyouCount <= m.g.TosiCount / 2 + 2 || LateTry(i);
}

bool WantsFarming(const Means& m, int i) {
  const int a = rnd(15) + 80;
  if (a <= m.g.FarmRate || m.g.Admin < 35 || m.g.TosiCount < 4) return false;
  const int b = rnd(6);
  if (!(800 - 50 * b - 10 * m.g.TosiCount < DivAtLeastOne(m.troops, m.g.Income + 1) || m.troops > 78000)) return false;
  return m.old == PolFarming || LateTry(i);
}

bool WantsPalace(const Means& m, int i) {
  if (m.food <= 799999 || m.g.PalaceLevel >= 3 || DivAtLeastOne(m.troops * 100, m.food + 1) >= 80) return false;
  if (!LateTry(i)) return false;
  const int b = SyouErabi(ErabiHqAdministrator, m.w, 12);
  if (b <= 0 || Syou[b].Naisei <= 22) return false;
  m.g.PalaceSyou = static_cast<std::int16_t>(b);
  return true;
}

bool PassesTest(int p, const Means& m, int i, bool landed) {
  switch (p) {
    case PolRest: return WantsRest(m);
    case PolLevy: return WantsLevy(m, i, landed);
    case PolCollect: return WantsCollect(m, i, landed);
    case PolBenevolence: return WantsBenevolence(m, i, landed);
    case PolDiplomacy: return WantsDiplomacy(m, landed);
    case PolTalent: return WantsTalent(m, i);
    case PolFarming: return landed && WantsFarming(m, i);
    case PolPalace: return landed && WantsPalace(m, i);
    default: return false;
  }
}

bool IsFavourite(const TGun& g, int p) {
  if (p == Syou[g.Chancellor].FavPolicy && rnd(2) == 1) return true;
  return p == Syou[g.Aide].FavPolicy && rnd(4) == 1;
}

// A landed warlord draws among all eight policies, a wandering one among the first six.
void ChoosePolicy(bool landed) {
  const int w = ActGun;
  if (w < GunFirst || w > GunActorLast) return;
  const Means m = MeansOf(w);
  for (int i = 1; i <= kTries; ++i) {
    const int p = (landed ? rnd(8) : rnd(6)) + 1;
    if (IsFavourite(m.g, p) || PassesTest(p, m, i, landed)) {
      m.g.Policy = static_cast<std::uint8_t>(p);
      return;
    }
  }
  RunAiInterview();
}

}  // namespace

void ChooseAiPolicy() { ChoosePolicy(true); }
void ChooseAiWanderPolicy() { ChoosePolicy(false); }
