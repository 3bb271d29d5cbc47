#include "state/roster.h"

#include <algorithm>

#include "platform/rnd.h"
#include "state/adders.h"
#include "state/tables.h"

namespace {

VacatedSlotRedraw vacated_slot_redraw = nullptr;

constexpr int kIncomeMax = 999;

bool IsRegular(int p) { return p >= SyouFirst && p <= SyouRegularLast; }
bool IsSeat(int k) { return k >= 0 && k < SeatCount; }

// Empties the seat or garrison slot that a person's place and slot name; places without a city
// (hidden, off the board) and slots outside their range empty nothing.
void ClearPlace(int gun, int place, int slot) {
  if (place == PlaceHQ) {
    if (Gun.Contains(gun) && IsSeat(slot)) Gun[gun].Seat[slot] = 0;
  } else if (IsCity(place)) {
    if (TTosi::IsGarrisonSlot(slot)) Tosi[place].Officer(slot) = 0;
  }
}

// Moves the person in seat k to the first empty seat among k-1 down to 1; false when none is free.
bool MoveSeatDown(TGun& g, int k) {
  for (int j = k - 1; j >= 1; --j) {
    if (g.Seat[j] != 0) continue;
    g.Seat[j] = g.Seat[k];
    Syou[g.Seat[j]].Slot = static_cast<std::int8_t>(j);
    return true;
  }
  return false;
}

void RaiseSkill(std::int8_t& skill) { AddSyouSkill(skill, 1); }

}  // namespace

void RebuildPlacement() {
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    Tosi[c].Officer0 = 0;
    Tosi[c].Officer1 = 0;
  }
  for (int w = GunFirst; w <= GunKan; ++w) {
    Gun[w].Seat.Fill(0);
    Gun[w].SyouCount = 0;
  }
  // In number order, so that of two persons claiming one place the higher number keeps it.
  for (int p = SyouFirst; p <= SyouLast; ++p) {
    const TSyou& s = Syou[p];
    if (s.SyouGun == 0 || s.Status < 0 || !Gun.Contains(s.SyouGun)) continue;
    if (s.Place == PlaceHQ) {
      if (IsSeat(s.Slot)) Gun[s.SyouGun].Seat[s.Slot] = static_cast<std::uint8_t>(p);
    } else if (IsCity(s.Place)) {
      if (TTosi::IsGarrisonSlot(s.Slot)) Tosi[s.Place].Officer(s.Slot) = static_cast<std::uint8_t>(p);
    }
    // Persons hidden in a city or off the board still count as vassals of their warlord.
    if (s.SyouGun <= GunKan) ++Gun[s.SyouGun].SyouCount;
  }
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    if (Tosi[c].LocalPower > 0) Tosi[c].Officer0 = Tosi[c].LocalPower;
  }
  for (int w = GunFirst; w <= GunKan; ++w) LimitGunSeats(w);
}

void LimitGunSeats(int w) {
  if (!Gun.Contains(w)) return;
  TGun& g = Gun[w];
  if (g.Rank < 0 || !Syou.Contains(g.Chancellor)) return;
  const TSyou& chancellor = Syou[g.Chancellor];
  if (chancellor.Status < 0 && g.Chancellor != SyouTensi) return;
  // Administration 0..9 closes four seats, 10..19 three, 20..29 two, 30..39 one, 40 and up none.
  const int a = (49 - chancellor.Naisei) / 10;
  if (a <= 0) return;
  const int m = std::min(a, 4);
  for (int k = SeatCount - 1; k >= 4; --k) {
    if (k >= SeatCount - m) {
      if (g.Seat[k] == 0 || g.Seat[k] == SyouKanryou) {
        g.Seat[k] = SyouKanryou;
      } else if (MoveSeatDown(g, k)) {
        g.Seat[k] = SyouKanryou;
      }
    } else if (g.Seat[k] == SyouKanryou) {
      g.Seat[k] = 0;
    }
  }
}

void CalcGunAdmin(int w) {
  if (!Gun.Contains(w)) return;
  TGun& g = Gun[w];
  if (g.Rank < 0) return;
  int s = 0;
  for (int k = 0; k < SeatCount; ++k) {
    const int p = g.Seat[k];
    if (IsRegular(p) && Syou[p].Status >= 0) s += Syou[p].Naisei;
  }
  s -= (g.TosiCount * 9) / 2;  // 4.5 a city, the half dropped
  g.Admin = static_cast<std::int8_t>(std::clamp(s, 0, AdminMax));
}

void SetGunAide(int w) {
  if (!Gun.Contains(w)) return;
  TGun& g = Gun[w];
  g.Aide = g.Seat[SeatAide] != 0 ? g.Seat[SeatAide] : static_cast<std::uint8_t>(SyouKanryou);
}

void CalcGunIncome() {
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    TGun& g = Gun[w];
    int income = 0;
    for (int c = TosiFirst; c <= TosiLast; ++c) {
      if (Tosi[c].Owner == w) income += Tosi[c].Develop;
    }
    income = std::min(income / 10, kIncomeMax);
    if (income < 10 && g.Rank > 0) ++income;  // a landed warlord always has a little
    g.Income = income;
  }
}

void RebuildDerivedData() {
  CalcGunIncome();
  RebuildPlacement();
  for (int w = GunFirst; w <= GunKan; ++w) {
    CalcGunAdmin(w);
    SetGunAide(w);
  }
}

bool MarkSyouDead(int p) {
  if (!IsRegular(p)) return false;
  TSyou& s = Syou[p];
  if (s.SyouGun >= GunFirst && s.SyouGun <= GunKan && Gun[s.SyouGun].SyouCount > 0) {
    --Gun[s.SyouGun].SyouCount;
  }
  ClearPlace(s.SyouGun, s.Place, s.Slot);
  s.Status = StDead;
  SyouDirty = 1;
  return true;
}

void SetSyouFree(int p) {
  if (!IsRegular(p)) return;
  TSyou& s = Syou[p];
  if (s.Fidelity == 6) s.Fidelity = 4;
  s.Place = PlaceNone;
  s.SyouGun = 0;
  if (s.Merit >= 100) s.Merit = static_cast<std::int16_t>(s.Merit - 100);
  s.Merit = static_cast<std::int16_t>(std::max(s.Merit / 100 * 100, 0));  // -1 becomes 0
  s.Loyalty = LoyaltyUnaffiliated;
  s.Status = StNormal;
}

void SetVacatedSlotRedraw(VacatedSlotRedraw redraw) { vacated_slot_redraw = redraw; }

void DismissSyou(int p) {
  if (!IsRegular(p)) return;
  const TSyou& s = Syou[p];
  const int gun = s.SyouGun;
  if (gun < GunFirst || gun > GunKan) return;
  const int place = s.Place;
  const int slot = s.Slot;
  if (Gun[gun].SyouCount > 0) --Gun[gun].SyouCount;
  ClearPlace(gun, place, slot);
  SetSyouFree(p);
  if ((place == PlaceHQ || IsCity(place)) && vacated_slot_redraw != nullptr) vacated_slot_redraw(p, gun, place, slot);
}

void RevealAllSyouSkills(int p) {
  if (!Syou.Contains(p)) return;
  TSyou& s = Syou[p];
  for (int k = 0; k < SkillCount; ++k) s.KnownSkill[k] = s.Skill(k);
}

void RaiseSyouSkill(int p) {
  if (!Syou.Contains(p)) return;
  TSyou& s = Syou[p];
  if (s.SyouClass == ClassBukan) {
    // Sometimes the skill of the favourite weapon grows first.
    if (rnd(3) == 1) {
      switch (s.Weapon) {
        case 0: case 6: case 7: RaiseSkill(s.Kyouda); break;
        case 1: case 3: case 4: case 5: RaiseSkill(s.Kensei); break;
        case 2: RaiseSkill(s.Kyuujutu); break;
        default: break;
      }
    }
    const int k = rnd(SkillCount);
    RaiseSkill(s.Skill(k));
  } else {
    const int k = rnd(3);
    RaiseSkill(k == 0 ? s.Heihou : k == 1 ? s.Naisei : s.Gaikou);
  }
  // A ruler or chancellor also grows in administration now and then.
  if (s.Loyalty == LoyaltyLeader && rnd(3) == 1) RaiseSkill(s.Naisei);
}

int SumSyouAbility(int p) {
  if (!Syou.Contains(p)) return 0;
  return Syou[p].Bu + Syou[p].Chi + Syou[p].Sei;
}

int GetSyouValour(int p) {
  if (!Syou.Contains(p)) return 0;
  return (Syou[p].Kyouda + Syou[p].Kensei + Syou[p].Kyuujutu) / 3;
}
