// The battle values a special person (a local power, a band, the city soldiers) is given afresh
// each time he defends a city.
#include "platform/rnd.h"
#include "state/tables.h"
#include "turn/talent_stars.h"

namespace {

std::int8_t Scaled(int ability) {
  const int factor = rnd(5) + 6;
  return static_cast<std::int8_t>(factor * ability);
}

}  // namespace

void InitSyouStats(int p) {
  if (p < SyouFirst || p > SyouLast) return;
  TSyou& s = Syou[p];
  const int spread = rnd(6);
  s.Health = s.HealthMax = static_cast<std::int8_t>(spread + 4 * s.Bu + 40);
  for (int k = 0; k < SkillCount; ++k) s.KnownSkill[k] = -2;
  s.Status = StNormal;
  s.Kyouda = Scaled(s.Bu);
  s.Kensei = Scaled(s.Bu);
  s.Kyuujutu = Scaled(s.Bu);
  const int wit = rnd(5) + 6;
  const int extra = rnd(6);
  s.Heihou = static_cast<std::int8_t>(wit * s.Chi + extra);
  s.Naisei = Scaled(s.Sei);
  s.Gaikou = Scaled(s.Sei);
}
