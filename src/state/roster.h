#pragma once
// Roster bookkeeping: the seats, garrison slots, vassal counts, aide, administration and income
// derived from the person records; persons leaving play; skill growth; small ability sums.
#include <concepts>

// The game sets this to redraw the seat or garrison slot a person has just left (warlord w, place
// 0 for the headquarters or a city, slot); the roster itself draws nothing. Unset, nothing is redrawn.
using VacatedSlotRedraw = void (*)(int person, int w, int place, int slot);
void SetVacatedSlotRedraw(VacatedSlotRedraw redraw);

// The highest administration value a warlord reaches.
inline constexpr int AdminMax = 49;

void RebuildPlacement();   // refill seats, garrison slots and vassal counts from the persons
void LimitGunSeats(int w);  // close seats 7 downwards that a weak chancellor cannot fill
void CalcGunAdmin(int w);   // TGun.Admin of w, 0..AdminMax; a warlord out of play keeps his last
void SetGunAide(int w);     // TGun.Aide of w: seat 1's person, else 137
void CalcGunIncome();       // TGun.Income of warlords 1..6
// All of the above for every warlord, as after a scenario's set-up and a load: the derived values
// then follow from the persons and the cities alone.
void RebuildDerivedData();

// Marks person p dead and empties his place; false when p is not a regular person (1..110).
bool MarkSyouDead(int p);
// The person named by `p` dies, and the byte that named him is cleared (a warlord's chancellor
// field passed here is left empty).
template <std::integral T>
void SetSyouDead(T& p) {
  if (MarkSyouDead(p)) p = 0;
}

void SetSyouFree(int p);    // p becomes unaffiliated; the caller clears his place
void DismissSyou(int p);    // p leaves his warlord and becomes unaffiliated
void RevealAllSyouSkills(int p);
void RaiseSyouSkill(int p);  // one skill rise, when merit crosses a hundred
int SumSyouAbility(int p);   // 武 + 智 + 政
int GetSyouValour(int p);    // (強打 + 牽制 + 弓術) div 3
