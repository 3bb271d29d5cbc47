#pragma once
// A world of reset records, the starting point of the small fixtures of these tests.
#include "state/tables.h"

inline void ResetWorld() {
  ResetGun();
  ResetTosi();
  for (int p = 0; p <= SyouSentinel; ++p) ResetSyou(p);
  SyouDirty = 0;
  SyouStarCount = 0;  // no hidden talent lies in a blank world
}

// A regular person in play with skills 10, serving w.
inline TSyou& MakeVassal(int p, int w, int loyalty = 4, int merit = 0) {
  TSyou& s = Syou[p];
  s.Status = StNormal;
  s.SyouGun = static_cast<std::uint8_t>(w);
  s.Loyalty = static_cast<std::int8_t>(loyalty);
  s.Merit = static_cast<std::int16_t>(merit);
  for (int k = 0; k < SkillCount; ++k) s.Skill(k) = 10;
  return s;
}
