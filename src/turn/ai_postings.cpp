// The computer's personnel pass: who sits in the headquarters seats and who holds the garrisons
// of threatened, exposed and border cities. Every move goes through MoveSyouTo; a person keeps the
// first task of 2 or more he is given in the pass, so a later step never undoes an earlier one.
#include <algorithm>

#include "platform/rnd.h"
#include "state/random_city.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/ai_personnel.h"
#include "turn/evaluation.h"
#include "turn/personnel.h"
#include "turn/selection.h"
#include "turn/syou_health.h"

namespace {

constexpr int kListedMax = 8999;  // a listed city's value lies in 1..8999
constexpr int kSeatTries = 39;    // draws of a seat for the field army's new warrior
constexpr int kPostTries = 19;    // draws of a city with an empty post

int Task(int p) { return Syou[p].TaskCode; }
bool OpenTask(int p) { return Task(p) <= TaskFree; }
bool IsBunkan(int p) { return Syou[p].SyouClass == ClassBunkan; }
bool IsBukan(int p) { return Syou[p].SyouClass == ClassBukan; }
bool IsPerson(int p) { return p >= SyouFirst && p <= SyouRegularLast; }

// The person in seat k, 0 for an empty or closed seat.
int SeatHolder(const TGun& g, int k) {
  const int p = g.Seat[k];
  return p == SyouKanryou ? 0 : p;
}

void ClearScratch() {
  for (int c = TosiFirst; c <= TosiLast; ++c) Tosi[c].Scratch = 0;
}

// The codes each step of a guarded city gives.
struct GuardCodes {
  int first_in, first_kept, second_in, second_kept;
};

// Threatened and border cities: a stronger or healthier first officer, then a cleverer or
// healthier second one. noise grows down the list, so later cities get weaker picks now and then.
// A city of another warlord (tables left by another evaluation) is never staffed from w's court.
void GuardCity(int w, int c, int noise, const GuardCodes& codes) {
  if (Tosi[c].Owner != w) return;
  const int f = Tosi[c].Officer0;
  if (OpenTask(f)) {
    const int s = SyouErabi(ErabiPostWarrior, w, noise);
    if (s > 0 && s != f && (Syou[s].Bu > Syou[f].Bu || HealthPercent(f) < 70)) {
      SetSyouTask(s, codes.first_in);
      MoveSyouTo(s, w, c, f, 0);
    } else {
      SetSyouTask(f, codes.first_kept);
    }
  }
  const int g = Tosi[c].Officer1;
  if (!OpenTask(g)) return;
  const int s = SyouErabi(IsBunkan(g) ? ErabiPostSecondStrategist : ErabiPostStrategist, w, noise);
  const int first = Tosi[c].Officer0;
  if (s > 0 && s != g &&
      (Syou[s].Chi > Syou[g].Chi || Syou[s].Chi >= Syou[first].Chi || HealthPercent(g) < 60)) {
    SetSyouTask(s, codes.second_in);
    MoveSyouTo(s, w, c, g, 1);
  } else {
    SetSyouTask(g, Syou[g].Heihou > Syou[first].Heihou ? codes.second_kept : TaskFree);
  }
}

void GuardList(int w, const TosiList& list, int noise_offset, const GuardCodes& codes) {
  for (int i = 1; i <= static_cast<int>(list.size()) && list[i - 1] != 0; ++i) {
    GuardCity(w, list[i - 1], (i + noise_offset) / 2, codes);
  }
}

// With a camp: the aide by generalship, and the best warrior into the field army's seats.
void StaffFieldArmy(int w) {
  TGun& g = Gun[w];
  const int a = g.Seat[SeatAide];
  int s = SyouErabi(IsBunkan(a) ? ErabiPostSecondTactician : ErabiPostTactician, w, 1);
  if (s > 0 && s != a && (Syou[s].Heihou > Syou[a].Heihou || HealthPercent(a) < 50)) {
    MoveSyouTo(s, w, 0, a, SeatAide);
  }
  int e = 0;
  int k = 0;
  for (int j = 0; j < SeatCount; ++j) {
    const int p = SeatHolder(g, j);
    if (p == 0 || HealthPercent(p) <= 70 || Syou[p].Bu <= 0) continue;
    if (e == 0 || Syou[p].Bu > Syou[e].Bu) {
      e = p;
      k = j;
    }
  }
  s = SyouErabi(ErabiPostWarrior, w, 1);
  if (s > 0 && s != e && Syou[s].Bu > Syou[e].Bu) {
    if (e == 0 || e == g.Seat[SeatChancellor] || e == g.Seat[SeatAide]) {
      bool found = false;
      for (int t = 0; t < kSeatTries && !found; ++t) {
        k = rnd(6) + 2;
        const int q = g.Seat[k];
        found = q == 0 || (q != SyouKanryou && IsBukan(q));
      }
      if (!found) return;
      e = g.Seat[k];
    }
    SetSyouTask(s, TaskChancellor);
    MoveSyouTo(s, w, 0, e, k);
  } else {
    SetSyouTask(e, TaskArmyWarrior);
  }
}

// Without a camp: the aide by wit and administration.
void StaffAdvisor(int w) {
  const int a = Gun[w].Seat[SeatAide];
  const int s = SyouErabi(IsBunkan(a) ? ErabiPostSecondAdvisor : ErabiPostAdvisor, w, 1);
  if (s > 0 && s != a && (Syou[s].Heihou > Syou[a].Heihou || HealthPercent(a) < 50)) {
    MoveSyouTo(s, w, 0, a, SeatAide);
    SetSyouTask(s, TaskNewAdvisor);
  } else {
    SetSyouTask(a, TaskAdvisorKept);
  }
}

int FirstEmptySeat(const TGun& g) {
  for (int j = 2; j < SeatCount; ++j) {
    if (g.Seat[j] == 0) return j;
  }
  return 0;
}

// Administrators from the cities into empty seats while the administration is too low.
void RaiseAdministration(int w) {
  CalcGunAdmin(w);
  TGun& g = Gun[w];
  int admin = g.Admin;
  for (int round = 0; round < 2; ++round) {
    if (admin >= g.SyouCount / 2 + 10) continue;
    const int s = SyouErabi(ErabiPostOfficial, w, 1);
    const int bar = rnd(6) + 10;
    if (bar >= Syou[s].Naisei) continue;
    const int j = FirstEmptySeat(g);
    if (j == 0) continue;
    admin += 9 * Syou[s].Sei;
    SetSyouTask(s, TaskAdminIn);
    MoveSyouTo(s, w, 0, 0, j);
  }
}

// Cities of foreign peoples and the neighbours of local powers, with officers who do not suit them.
void GuardExposedCities(int w) {
  ClearScratch();
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const TTosi& t = Tosi[c];
    if (t.Tribe > 1) RateAiTosiNeed(w, c);
    if (t.LocalPower == 0) continue;
    for (int j = 1; j <= LinkCount && t.Link[j] != 0; ++j) RateAiTosiNeed(w, t.Link[j]);
  }
  TosiList list{};
  SortTosiByNeed(list);
  for (int c : list) {
    if (c == 0) break;
    const int f = Tosi[c].Officer0;
    if (OpenTask(f)) {
      const int s = SyouErabi(ErabiPostWarrior, w, 2);
      if (s > 0 && s != f) {
        SetSyouTask(s, TaskExposedFirstIn);
        MoveSyouTo(s, w, c, f, 0);
      } else {
        SetSyouTask(f, TaskExposedFirstKept);
      }
    }
    const int g = Tosi[c].Officer1;
    if (!OpenTask(g)) continue;
    const int s = SyouErabi(IsBunkan(g) ? ErabiPostSecondStrategist : ErabiPostStrategist, w, 2);
    const int first = Tosi[c].Officer0;
    if (s > 0 && s != g && Syou[s].Chi >= Syou[first].Chi) {
      SetSyouTask(s, TaskExposedSecondIn);
      MoveSyouTo(s, w, c, g, 1);
    } else {
      SetSyouTask(g, Syou[g].Heihou > Syou[first].Heihou ? TaskExposedSecondKept : TaskFree);
    }
  }
}

// Governors from the cities into seats 2..7 while the administration lags behind the court's size.
void ReviewSeats(int w) {
  CalcGunAdmin(w);
  TGun& g = Gun[w];
  int admin = g.Admin;
  const int chancellor_naisei = Syou[g.Chancellor].Naisei;
  for (int j = 2; j < SeatCount; ++j) {
    const int x = rnd(8) + 4 * (chancellor_naisei / 10) + 24 - 2 * j + g.SyouCount / 3;
    if (x <= admin || admin >= 45 || g.Seat[j] == SyouKanryou) return;
    const int s = SyouErabi(ErabiPostGovernor, w, 1);
    const int bar = rnd(8) + 4;
    if (bar >= Syou[s].Naisei || s <= 0) continue;
    const int holder = g.Seat[j];
    if (holder != 0 && !(OpenTask(holder) && Syou[holder].SyouClass == Syou[s].SyouClass)) continue;
    admin += 9 * Syou[s].Sei;
    SetSyouTask(s, TaskReviewIn);
    MoveSyouTo(s, w, 0, holder, j);
  }
}

// Seat holders nobody has judged yet are set free when the administration can spare them.
void ReleaseSeats(int w) {
  CalcGunAdmin(w);
  const TGun& g = Gun[w];
  int admin = g.Admin;
  const int chancellor_naisei = Syou[g.Chancellor].Naisei;
  for (int j = 2; j < SeatCount; ++j) {
    const int h = g.Seat[j];
    if (!IsPerson(h) || Syou[h].Status < 0 || Task(h) != TaskOpen) continue;
    const int bar = rnd(5) + 4;
    if (bar >= Syou[h].Naisei || admin >= 49 || admin > 3 * (chancellor_naisei / 10) + 40) {
      admin -= 9 * Syou[h].Sei;
      SetSyouTask(h, TaskFree);
    } else {
      SetSyouTask(h, TaskReviewKept);
    }
  }
}

// Cities on a border with another warlord, the weakest defence first.
void GuardBorders(int w) {
  ClearScratch();
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const TTosi& t = Tosi[c];
    if (t.Owner != w) continue;
    bool border = false;
    for (int j = 1; j <= LinkCount && t.Link[j] != 0; ++j) {
      const int o = Tosi[t.Link[j]].Owner;
      border = border || (o != w && o >= GunFirst && o <= GunKan);
    }
    if (border) Tosi[c].Scratch = TosiDefPower[c];
  }
  const int capital = Gun[GunKan].CampTosi;
  if (capital >= TosiFirst && capital <= TosiLast && Tosi[capital].Owner == w) {
    Tosi[capital].Scratch = TosiDefPower[capital];
  }
  const int camp = Gun[w].CampTosi;
  if (camp >= TosiFirst && camp <= TosiLast) Tosi[camp].Scratch = 0;
  TosiList list{};
  SortTosiByNeed(list);
  GuardList(w, list, 2, {TaskBorderFirstIn, TaskBorderFirstKept, TaskBorderSecondIn, TaskBorderSecondKept});
}

// A city of w with an empty first (military officer) or second post, found in at most `tries`
// draws; 0 when none was found.
int DrawEmptyPost(int w, bool first_post, int tries) {
  for (int t = 0; t < tries; ++t) {
    const int c = RandomCity();
    const TTosi& city = Tosi[c];
    if (city.Owner == w && (first_post ? city.Officer0 : city.Officer1) == 0) return c;
  }
  return 0;
}

// Posts p to an empty post of a city of w; false when no such post was drawn.
bool PostToEmptyCity(int p, int w, int first_code, int second_code) {
  const bool first_post = IsBukan(p);
  const int c = DrawEmptyPost(w, first_post, kPostTries);
  if (c == 0) return false;
  const int slot = first_post ? 0 : 1;
  MoveSyouTo(p, w, c, 0, slot);
  SetSyouTask(p, first_post ? first_code : second_code);
  return true;
}

// Ailing seat holders go to rest in a city post.
void SendToRest(int w) {
  const TGun& g = Gun[w];
  for (int j = 1; j < SeatCount; ++j) {
    const int h = SeatHolder(g, j);
    if (h == 0 || !OpenTask(h)) continue;
    const int bar = rnd(10) + 50;
    if (HealthPercent(h) < bar) PostToEmptyCity(h, w, TaskRestFirst, TaskRestSecond);
  }
}

}  // namespace

void SetSyouTask(int p, int code) {
  if (!IsPerson(p)) return;
  TSyou& s = Syou[p];
  if (s.TaskCode == TaskOpen || s.TaskCode == TaskFree) s.TaskCode = static_cast<std::int16_t>(code);
}

void SortTosiByNeed(TosiList& list) {
  std::size_t n = std::count_if(list.begin(), list.end(), [](int c) { return c != 0; });
  for (int round = 0; round < TosiLast && n < list.size(); ++round) {
    int best = 0;
    for (int c = TosiFirst; c <= TosiLast; ++c) {
      const int v = Tosi[c].Scratch;
      if (v >= 1 && v <= kListedMax && (best == 0 || v < Tosi[best].Scratch)) best = c;
    }
    if (best == 0) return;
    list[n++] = best;
    Tosi[best].Scratch = 0;
  }
}

void RateAiTosiNeed(int w, int c) {
  if (c < TosiFirst || c > TosiLast) return;
  TTosi& t = Tosi[c];
  if (t.Owner != w || t.Scratch > 0) return;
  const int f = t.Officer0;
  const int s = t.Officer1;
  if (t.CampGun > 0) {
    SetSyouTask(f, TaskFree);
    SetSyouTask(s, TaskFree);
    t.Scratch = 0;
    return;
  }
  // Officers whose rating falls in a band of about 25..40 suit the city.
  const auto in_band = [](int x) {
    const int low = rnd(6) + 25;
    if (low > x) return false;
    const int high = rnd(6) + 35;
    return x <= high;
  };
  if (f != 0) {
    const int x = rnd(6) + 10 + 4 * Syou[f].Bu + 6 * Syou[f].Chi;
    t.Scratch = static_cast<std::int16_t>(x);
    if (in_band(x)) {
      SetSyouTask(f, TaskAdequate);
      SetSyouTask(s, TaskFree);
      t.Scratch = 0;
      return;
    }
  }
  if (s != 0) {
    const int x = rnd(6) + 10 + 6 * Syou[s].Chi;
    t.Scratch = static_cast<std::int16_t>(x);
    if (in_band(x)) {
      SetSyouTask(f, TaskFree);
      SetSyouTask(s, TaskAdequate);
      t.Scratch = 0;
      return;
    }
  }
  const int wit = s != 0 ? Syou[s].Chi : Syou[f].Chi;
  const int x = rnd(6) + 10 + 4 * Syou[f].Bu + 6 * wit;
  t.Scratch = static_cast<std::int16_t>(x);
  if (in_band(x) && Syou[s].Bu <= 2) {
    SetSyouTask(f, TaskAdequate);
    SetSyouTask(s, TaskAdequate);
    t.Scratch = 0;
  }
}

void RunAiPersonnel(int w) {
  if (w < GunFirst || w > GunKan) return;
  TGun& g = Gun[w];
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    const TSyou& s = Syou[p];
    Syou[p].TaskCode = static_cast<std::int16_t>(s.SyouGun == w && s.Status >= 0 ? TaskOpen : TaskNotOurs);
  }
  const int camp = g.CampTosi;
  const bool has_camp = camp >= TosiFirst && camp <= TosiLast;

  for (int c = TosiFirst; c <= TosiLast; ++c) Tosi[c].Scratch = TosiThreat[c];
  if (has_camp) Tosi[camp].Scratch = 0;
  TosiList threatened{};
  SortTosiByNeed(threatened);

  SetSyouTask(g.Chancellor, TaskChancellor);
  if (has_camp) {
    StaffFieldArmy(w);
    SetSyouTask(g.Seat[SeatAide], TaskAide);
  }
  GuardList(w, threatened, 1, {TaskThreatFirstIn, TaskThreatFirstKept, TaskThreatSecondIn, TaskThreatSecondKept});
  if (!has_camp) StaffAdvisor(w);
  RaiseAdministration(w);
  GuardExposedCities(w);
  ReviewSeats(w);
  ReleaseSeats(w);
  GuardBorders(w);
  SendToRest(w);
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    if (Task(p) == TaskFree) PostToEmptyCity(p, w, TaskPostedFirst, TaskPostedSecond);
  }
  if (g.Seat[SeatAide] == 0) {
    const int s = SyouErabi(ErabiPostTactician, w, 1);
    if (s > 0) {
      MoveSyouTo(s, w, 0, 0, SeatAide);
      SetSyouTask(s, TaskAideIn);
    }
  }
}
