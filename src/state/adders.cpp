#include "state/adders.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "state/roster.h"
#include "state/tables.h"

namespace {

// Clips d so that cur + d lies in 0..max. The lower bound is tested first, so a value already
// outside its range is pulled to the nearest bound even by d = 0. The sum is taken in 64 bits, so
// no value the target or the caller can hold overflows; the applied change always fits in d,
// because the result lies inside the range.
std::int64_t Clip(std::int64_t cur, int& d, int max) {
  const std::int64_t target = std::clamp<std::int64_t>(cur + d, 0, max);
  d = static_cast<int>(std::clamp<std::int64_t>(target - cur, INT32_MIN, INT32_MAX));
  return target;
}

template <typename T>
void ClipAndApply(T& target, int& d, int max) {
  target = static_cast<T>(Clip(target, d, max));
}

bool IsActor(int w) { return w >= GunFirst && w <= GunKan; }
bool IsAvailableRegular(int p) {
  return p >= SyouFirst && p <= SyouRegularLast && Syou[p].Status >= 0;
}

}  // namespace

void AddSyouLoyalty(int p, int& d) {
  if (!IsAvailableRegular(p) || Syou[p].Loyalty < 0) return;
  ClipAndApply(Syou[p].Loyalty, d, LoyaltyMax);
  SyouDirty = 1;
}

void AddSyouMerit(int p, int& d) {
  if (!IsAvailableRegular(p) || Syou[p].Merit < 0) return;
  const int old_hundreds = Syou[p].Merit / 100;
  ClipAndApply(Syou[p].Merit, d, MeritMax);
  // One skill rise however many hundreds the change crossed.
  if (old_hundreds < Syou[p].Merit / 100) RaiseSyouSkill(p);
  SyouDirty = 1;
}

void AddSyouSkill(std::int8_t& skill, int d) { ClipAndApply(skill, d, SkillMax); }

void AddGunFame(int w, int& d) {
  if (!IsActor(w)) return;
  TGun& g = Gun[w];
  ClipAndApply(g.Fame, d, FameMax);
  // Fame and bonus together never exceed 999: the bonus gives way, never the fame.
  if (g.Fame + g.FameBonus > FameMax) g.FameBonus = static_cast<std::int16_t>(FameMax - g.Fame);
}

void AddTroops(int c, int w, int& d) {
  if (c == 0 && IsActor(w)) {
    const std::int64_t troops = Clip(Gun[w].Troops, d, StockMax);
    DiluteFarmRate(w, d);  // sees the troops before the new soldiers join
    Gun[w].Troops = static_cast<std::int32_t>(troops);
  } else if (IsCity(c)) {
    ClipAndApply(Tosi[c].Garrison, d, StockMax);
  }
}

void AddFood(int c, int w, int& d) {
  if (c == 0 && IsActor(w)) {
    ClipAndApply(Gun[w].Food, d, StockMax);
  } else if (IsCity(c)) {
    ClipAndApply(Tosi[c].TosiFood, d, StockMax);
  }
}

void AddTosiSupport(int c, int& d) {
  if (IsCity(c)) ClipAndApply(Tosi[c].Support, d, SupportMax);
}

void AddTosiDevelop(int c, int& d) {
  if (IsCity(c)) ClipAndApply(Tosi[c].Develop, d, DevelopMax);
}

void AddGunTosiCount(int w, int& d) {
  if (IsActor(w)) ClipAndApply(Gun[w].TosiCount, d, TosiLast);
}

void DiluteFarmRate(int w, int added) {
  if (!Gun.Contains(w)) return;
  TGun& g = Gun[w];
  if (added <= 0 || g.Troops <= 0 || g.FarmRate <= 0) return;
  // The share of farming soldiers stays the same: computed as a real number, held in single
  // precision, rounded to the nearest integer with halves to the even neighbour.
  const long double exact = static_cast<long double>(g.FarmRate) * g.Troops /
                            (static_cast<long double>(g.Troops) + added);
  const float q = static_cast<float>(exact);
  const float rounded = std::nearbyint(q);
  g.FarmRate = rounded < 0 ? std::int8_t{0} : static_cast<std::int8_t>(rounded);
}
