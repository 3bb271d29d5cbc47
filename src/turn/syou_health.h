#pragma once
// A person's health as a percentage of his maximum, as the decisions of the game weigh it.
#include "state/tables.h"

// TSyou.Health x 100 div TSyou.HealthMax; 0 % for a person without a maximum (0 or less).
inline int HealthPercent(int p) {
  const TSyou& s = Syou[p];
  if (s.HealthMax <= 0) return 0;
  return s.Health * 100 / s.HealthMax;
}
