// The computer's search for hidden talents and its chancellor's interviews.
#include <algorithm>

#include "platform/rnd.h"
#include "state/random_city.h"
#include "state/tables.h"
#include "turn/ai_personnel.h"
#include "turn/interview.h"
#include "turn/personnel.h"
#include "turn/syou_health.h"
#include "turn/talent_stars.h"

namespace {

constexpr int kPostTries = 16;  // draws of a city with an empty post for a seat holder

int TalentBonus(int p) { return Syou[p].FavPolicy == PolTalent ? 10 : 0; }

bool HoldsTalent(int c) { return c >= TosiFirst && c <= TosiLast && Tosi[c].StarSyou > 0; }

// Recruits the talent of city c when a seat is free for him.
bool TryRecruit(int c, int w, int mode) {
  if (!HoldsTalent(c) || FindFreeSeat(c, w) != 0) return false;
  RecruitSyouStar(mode, w);
  return true;
}

// Frees seats 7..2 into empty city posts until more than `mode` seats are empty, in one pass over
// the seats. A holder who has no garrison class (neither officer nor official) stays.
void FreeSeats(int w, int mode) {
  TGun& g = Gun[w];
  int empty = 0;
  for (int j = 1; j < SeatCount; ++j) empty += g.Seat[j] == 0 ? 1 : 0;
  for (int j = SeatCount - 1; j >= 2 && empty <= mode; --j) {
    const int p = g.Seat[j];
    if (p < SyouFirst || p > SyouRegularLast) continue;
    const int cls = Syou[p].SyouClass;
    if (cls != ClassBukan && cls != ClassBunkan) continue;
    for (int t = 0; t < kPostTries; ++t) {
      const int c = RandomCity();
      const TTosi& city = Tosi[c];
      if (city.Owner != w || (cls == ClassBukan ? city.Officer0 : city.Officer1) != 0) continue;
      if (MoveSyouTo(p, w, c, 0, cls - 1)) ++empty;
      break;
    }
  }
}

// Every vassal in play searches his city, or from the headquarters a city drawn at random (the
// camp city when his generalship is poor).
void SearchEverywhere(int w) {
  int attempts = 0;
  for (int p = SyouFirst; p <= SyouLast; ++p) {
    const TSyou& s = Syou[p];
    if (s.SyouGun != w || s.Status < 0) continue;
    int c = 0;
    if (s.Place == PlaceHQ) {
      c = RandomCity();
      if (s.Heihou + TalentBonus(p) < 30) c = Gun[w].CampTosi;
    } else if (s.Place >= TosiFirst && s.Place <= TosiLast) {
      c = s.Place;
    }
    if (!HoldsTalent(c) || FindFreeSeat(c, w) != 0) continue;
    const int mode = attempts == 0 ? rnd(2) : 0;
    RecruitSyouStar(mode, w);
    ++attempts;
  }
}

}  // namespace

void RunAiRecruit(int mode) {
  const int w = ActGun;
  if (w < GunFirst || w > GunActorLast || SyouStarCount == 0) return;
  FreeSeats(w, mode);
  if (mode == 0) {
    const TGun& g = Gun[w];
    if (rnd(2) == 1) {
      const int c = g.CampTosi;
      if (HoldsTalent(c) && FindFreeSeat(c, w) == 0) {
        const int how = rnd(2);
        RecruitSyouStar(how, w);
      }
    } else if (Syou[g.Aide].Heihou + TalentBonus(g.Aide) >= 30) {
      TryRecruit(RandomCity(), w, 0);
    }
    if (g.Rank <= RankWandering || g.SyouCount > g.TosiCount) return;
    if (rnd(3) != 0) return;
  }
  SearchEverywhere(w);
}

void RunAiInterview() {
  const int w = ActGun;
  if (w < GunFirst || w > GunActorLast) return;
  const TGun& g = Gun[w];
  const int k = std::min(6, g.SyouCount / 5);
  const int bar = rnd(20) + 60 - 2 * k;
  if (bar > HealthPercent(g.Chancellor)) return;
  const int ceiling = rnd(2) == 1 ? rnd(5) + 1 : rnd(3) + 1;
  int best = 0;
  int best_need = 0;
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    const TSyou& s = Syou[p];
    if (s.SyouGun != w || s.Status < 0 || s.Loyalty < 0 || s.Loyalty > ceiling) continue;
    const int need = 3 * (6 - s.Loyalty) + s.Bu + s.Chi + s.Sei;
    if (need > best_need) {
      best = p;
      best_need = need;
    }
  }
  if (best > 0) MeetSyou(best);
}
