// The seasonal phase: 季間自然変化ﾌｪｲｽﾞ.
#include <algorithm>
#include <cstdint>

#include "events/court.h"
#include "events/event_stars.h"
#include "events/uprisings.h"
#include "events/visitors.h"
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/health_limits.h"
#include "state/random_city.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/life_cycle.h"
#include "turn/nearest.h"
#include "turn/phases.h"
#include "turn/talent_stars.h"
#include "ui/drawing.h"
#include "ui/person_window.h"

namespace {

// The five roaming stars drift to a neighbour, one time in six they are placed anew; then all
// six kinds may strike.
void RunEventStars() {
  for (int kind = StarLuck; kind <= StarRoamingLast; ++kind) {
    const int roll = rnd(6);
    MoveEventStar(roll == 0 ? 0 : 1, kind);
  }
  for (int kind = StarLuck; kind <= StarKindLast; ++kind) FireEventStar(kind);
}

// One visitor or court event; the envoys need a few years of play before they can come.
void RollVisitor() {
  const int b = rnd(std::min<int>(Year, 10) + 30);
  if (b >= 1 && b <= 4) {
    VisitJudge();
  } else if (b >= 6 && b <= 12) {
    CheckUprising();
  } else if (b >= 14 && b <= 19) {
    VisitDoctor(RandomCity());
  } else if (b >= 21 && b <= 24) {
    VisitHermit(RandomCity());
  } else if (b >= 31 && b <= 33) {
    HonourKanKinsman();
  } else if (b >= 34 && b <= 39) {
    AppointSyousyorei();
  }
}

// The owner of the emperor's city (the court's camp), 0 when the court has none.
int TensiTosiOwner() {
  const int capital = Gun[GunKan].CampTosi;
  if (capital < TosiFirst || capital > TosiLast) return 0;
  return Tosi[capital].Owner;
}

void RollCourtVisits() {
  if (rnd(6) > Year) VisitVolunteers();  // only in the first years
  if (rnd(4) == 1) MoveTensi();
  // A player who holds the emperor's city and more cities than years is summoned more often.
  const bool first = rnd(6) == 1;
  bool summoned = first && TensiTosiOwner() == PlayerGun && Gun[PlayerGun].TosiCount > Year;
  if (!summoned) summoned = rnd(6) == 1;
  if (summoned) HoldTensiAudience();
}

}  // namespace

int SeasonHealthGain(int p) {
  const TSyou& s = Syou[p];
  if (s.Place == PlaceHQ) return s.HealthMax / 19 + 1;
  return s.HealthMax / 14 + 2;
}

void RunSeasonHealth() {
  for (int p = SyouFirst; p <= SyouLast; ++p) {
    TSyou& s = Syou[p];
    if (s.SyouGun == 0 || s.Status < 0) continue;
    int gain = SeasonHealthGain(p);
    AddSyouHealth(p, gain);
    if (s.Status != StSick) continue;
    --s.HealthMax;
    // Only a regular person can die; anybody else would be announced dead and live on.
    if (s.HealthMax <= HealthMaxDeadly && p <= SyouRegularLast) SyouDies(p, "は死亡しました。");
  }
}

void RunSeasonUpkeep(int w) {
  TGun& g = Gun[w];
  if (g.Treaty > 0) {
    g.Treaty = static_cast<std::int16_t>(g.Treaty - 100);
    if (g.Treaty / 100 == 0) g.Treaty = 0;
  }
  // An army in a camp of its own land eats in full; a wandering one, or one without camp, less.
  const int extra = (g.CampTosi != 0 && g.Rank != RankWandering) ? 0 : 20;
  const int upkeep = NearestInt(-(g.Troops / 4.0) * (200 - g.FarmRate - extra) / 200.0);
  int paid = upkeep;
  AddFood(0, w, paid);
  const std::int64_t lacking = static_cast<std::int64_t>(upkeep) - paid;
  if (lacking < 0) {  // the soldiers who went hungry leave
    int loss = static_cast<int>(std::max<std::int64_t>(lacking / 4, INT32_MIN));
    AddTroops(0, w, loss);
  }
}

void RunSeasonGrowth(int c) {
  TTosi& t = Tosi[c];
  int d = 0;
  if (t.LocalPower > 0) {
    d = rnd(6);
    if (d > 2) d = 0;
    AddTosiDevelop(c, d);
    int s = -2 * d;
    AddTosiSupport(c, s);
  } else {
    for (const int officer : {t.Officer0, t.Officer1}) {
      if (officer != 0) d += Syou[officer].Naisei + 2;
    }
    if (t.CampGun >= GunFirst && t.CampGun <= GunActorLast) d += Gun[t.CampGun].Admin / 2;
    if (t.Imperial == 1) d += 7 + Gun[GunKan].Admin / 2;
    d /= 7;
    if (t.Develop <= 30) d += 2;
    if (t.Develop > 270 && t.Owner == GunNeutral) d /= 2;
    if (d < 0) d = 0;
    int s = d / 2;  // taken before the development is capped
    d = std::min(d, 8);
    AddTosiDevelop(c, d);
    if (t.Support > 60 && t.Owner == GunNeutral) s /= 2;
    if (t.Support < 50) s += 1;
    if (t.Support > 50) s -= 1;
    AddTosiSupport(c, s);
  }

  // The garrison grows with the development; above its cap it shrinks by a third of the excess.
  const int recruits = (30 + rnd(30)) * d;
  int g = NearestInt(recruits + t.Develop * (d / 3.0 + 0.7));
  const int cap = t.Develop * 90 + (t.TradeDir > 0 ? 8000 : 0);
  if (static_cast<std::int64_t>(t.Garrison) + g > cap) {
    // Taken in 64 bits: the excess of a garrison far above its cap does not fit in an int.
    std::int64_t excess = static_cast<std::int64_t>(cap) - t.Garrison;
    if (excess < 0) excess /= 3;
    g = static_cast<int>(std::clamp<std::int64_t>(excess, INT32_MIN, INT32_MAX));
  }
  AddTroops(c, 0, g);
}

void RunSeasonPhase() {
  RunSeasonHealth();
  if (Beginner == 1) {
    int bonus = 2;
    AddSyouHealth(Gun[PlayerGun].Chancellor, bonus);
  }
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    if (Gun[w].Rank >= 0) RunSeasonUpkeep(w);
  }
  for (int c = TosiFirst; c <= TosiLast; ++c) RunSeasonGrowth(c);

  RunEventStars();
  MoveSyouStars();
  RefreshAll(1);
  CheckRevolt();
  ReturnSyousyorei();

  if (GamePhase >= PhaseZenjou) return;  // no visitors once the abdication has begun
  RollVisitor();
  RollCourtVisits();
}
