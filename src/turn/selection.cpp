#include "turn/selection.h"

#include <cstdio>

#include "battle/battle_state.h"
#include "platform/application.h"
#include "platform/rnd.h"
#include "state/tables.h"
#include "turn/selection_modes.h"

namespace {

// Visits the candidates of `pool` for warlord w in pool order: f(person, from_city).
template <typename F>
void ForEachCandidate(ErabiPool pool, int w, F&& f) {
  if (pool == ErabiPool::Vassals) {
    for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
      if (Syou[p].SyouGun == w) f(p, false);
    }
    return;
  }
  const int first_seat = pool == ErabiPool::HqExceptSeat0 ? 1 : 0;
  for (int k = first_seat; k < SeatCount; ++k) {
    if (Gun[w].Seat[k] != 0) f(Gun[w].Seat[k], false);
  }
  if (pool != ErabiPool::HqThenCity) return;
  // The city under consideration is whatever the last campaign or evaluation left there; it
  // counts whenever it is one of w's cities.
  const int c = BtlState.TgtTosi;
  if (c < TosiFirst || c > TosiLast || Tosi[c].Owner != w) return;
  if (Tosi[c].Officer0 != 0) f(Tosi[c].Officer0, true);
  if (Tosi[c].Officer1 != 0) f(Tosi[c].Officer1, true);
}

// Health in percent of its maximum; a record without a maximum counts as exhausted.
int HealthPercent(const TSyou& s) { return s.HealthMax > 0 ? s.Health * 100 / s.HealthMax : 0; }

bool PassesHealth(const SelectionMode& m, int p, int w) {
  if (m.health == kNoHealthTest) return true;
  int k = m.health;
  if (Gun[w].TosiCount <= 1) k -= m.lone_city_cut;
  const int margin = rnd(10);
  return HealthPercent(Syou[p]) > k - margin;
}

bool IsFirstOfficer(const TSyou& s) { return s.Place > 0 && s.Slot == 0; }
bool IsOfficialType(const TSyou& s) { return s.SyouType == 18 || s.SyouType == 19; }

bool PassesGuards(unsigned guards, int p, int w) {
  const TSyou& s = Syou[p];
  if ((guards & GuardLoyal) && s.Loyalty < 0) return false;
  if ((guards & GuardNotRuler) && p == Gun[w].Ruler) return false;
  if ((guards & GuardNotChancellor) && p == Gun[w].Chancellor) return false;
  if ((guards & GuardFreeTask) && s.TaskCode != 0 && s.TaskCode != 1) return false;
  if (guards & GuardLoyaltyDraw) {
    const int threshold = rnd(2);
    if (s.Loyalty <= threshold + 1) return false;
  }
  if ((guards & GuardNotFirstOfficer) && IsFirstOfficer(s)) return false;
  if ((guards & GuardPosted) && s.Place <= 0) return false;
  if ((guards & GuardOfficialType) && !IsOfficialType(s)) return false;
  if ((guards & GuardModestSei) && s.Sei > 3) return false;
  if ((guards & GuardSturdy) && s.Health < 32) return false;
  if ((guards & GuardUnarmed) && s.Weapon >= 0) return false;
  return true;
}

// The class and status tests, then the other guards and the health test in the mode's order.
bool Qualifies(const SelectionMode& m, int p, int w) {
  const TSyou& s = Syou[p];
  if ((m.guards & GuardBukan) && s.SyouClass != ClassBukan) return false;
  if (s.Status < 0) return false;
  if (m.health_first) return PassesHealth(m, p, w) && PassesGuards(m.guards, p, w);
  return PassesGuards(m.guards, p, w) && PassesHealth(m, p, w);
}

// A candidate's noisy value must beat the pick's noiseless score; on equality the earlier stays.
void RunPass(const SelectionMode& m, int w, int noise, int& best, int& pick) {
  ForEachCandidate(m.pool, w, [&](int p, bool from_city) {
    const int score = m.score(p, from_city);
    int value = score;
    if (m.own_term) {
      value += m.own_term(p);
    } else {
      const int up = rnd(noise);
      const int down = rnd(noise);
      value = up + score - down;
    }
    if (value <= best || !Qualifies(m, p, w)) return;
    pick = p;
    best = score;
    if (m.own_term) best += m.own_term(p);
  });
}

}  // namespace

int SyouErabi(int mode, int w, int noise) {
  const SelectionMode* m = FindSelectionMode(mode);
  if (m == nullptr) {
    char text[32];
    std::snprintf(text, sizeof text, "Error 将選び %d ", mode);
    platform::App().MessageBox(text, platform::MessageIcon::None, platform::MessageButtons::Ok);
    return 0;
  }
  int best = 0;
  int pick = 0;
  RunPass(*m, w, noise, best, pick);
  if (m->second_pass != nullptr && (pick == 0 || noise >= 20)) {
    RunPass(*m->second_pass, w, noise, best, pick);
  }
  return pick;
}

int GetBtlLeader(int s) {
  const TBtlSide& side = BtlSide[s];
  const int vanguard = side.Vanguard;
  const int staff = side.Staff;
  if (vanguard == 0 && staff == 0) return 0;
  // The chancellor leads whichever post he holds, the staff post tested first.
  if (side.SideGun >= GunFirst && side.SideGun <= GunKan) {
    const int chancellor = Gun[side.SideGun].Chancellor;
    if (staff != 0 && chancellor == staff) return staff;
    if (vanguard != 0 && chancellor == vanguard) return vanguard;
  }
  if (staff == 0) return vanguard;
  if (vanguard == 0) return staff;
  return Syou[vanguard].Merit > Syou[staff].Merit ? vanguard : staff;
}
