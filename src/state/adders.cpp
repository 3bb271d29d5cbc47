#include "state/adders.h"

#include <cmath>

#include "state/roster.h"
#include "state/tables.h"

namespace {

constexpr int kMeritMax = 9999;
constexpr int kFameMax = 999;
constexpr int kStockMax = 999999;  // troops and food
constexpr int kSupportMax = 100;
constexpr int kDevelopMax = 699;

// Clips d so that cur + d lies in 0..max. The lower bound is tested first, so a value already
// outside its range is pulled to the nearest bound even by d = 0.
void Clip(long long cur, int& d, int max) {
  if (cur + d < 0) d = static_cast<int>(-cur);
  if (cur + d > max) d = static_cast<int>(max - cur);
}

template <typename T>
void ClipAndApply(T& target, int& d, int max) {
  Clip(target, d, max);
  target = static_cast<T>(target + d);
}

bool IsActor(int w) { return w >= GunFirst && w <= GunKan; }
bool IsCity(int c) { return c >= TosiFirst && c <= TosiLast; }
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
  ClipAndApply(Syou[p].Merit, d, kMeritMax);
  // One skill rise however many hundreds the change crossed.
  if (old_hundreds < Syou[p].Merit / 100) RaiseSyouSkill(p);
  SyouDirty = 1;
}

void AddSyouSkill(std::int8_t& skill, int d) { ClipAndApply(skill, d, SkillMax); }

void AddGunFame(int w, int& d) {
  if (!IsActor(w)) return;
  TGun& g = Gun[w];
  ClipAndApply(g.Fame, d, kFameMax);
  // Fame and bonus together never exceed 999: the bonus gives way, never the fame.
  if (g.Fame + g.FameBonus > kFameMax) g.FameBonus = static_cast<std::int16_t>(kFameMax - g.Fame);
}

void AddTroops(int c, int w, int& d) {
  if (c == 0 && IsActor(w)) {
    Clip(Gun[w].Troops, d, kStockMax);
    DiluteFarmRate(w, d);  // sees the troops before the new soldiers join
    Gun[w].Troops += d;
  } else if (IsCity(c)) {
    ClipAndApply(Tosi[c].Garrison, d, kStockMax);
  }
}

void AddFood(int c, int w, int& d) {
  if (c == 0 && IsActor(w)) {
    ClipAndApply(Gun[w].Food, d, kStockMax);
  } else if (IsCity(c)) {
    ClipAndApply(Tosi[c].TosiFood, d, kStockMax);
  }
}

void AddTosiSupport(int c, int& d) {
  if (IsCity(c)) ClipAndApply(Tosi[c].Support, d, kSupportMax);
}

void AddTosiDevelop(int c, int& d) {
  if (IsCity(c)) ClipAndApply(Tosi[c].Develop, d, kDevelopMax);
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
