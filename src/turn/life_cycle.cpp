// Health and lifespan: illness, recovery and death.
#include "turn/life_cycle.h"

#include "state/roster.h"
#include "state/tables.h"
#include "turn/aide_news.h"
#include "ui/draw_units.h"
#include "ui/person_window.h"

namespace {

// At this share of his maximum health or less a person is sick.
constexpr int kSickPercent = 40;
constexpr int kLifeMax = 9;

bool IsLiving(int p) { return p >= SyouFirst && p <= SyouRegularLast && Syou[p].Status >= 0; }

// The clipping of the clamped adders: the lower bound first, so that a value already outside its
// range is pulled to the nearer bound.
void Clip(int current, int max, int& d) {
  if (current + d < 0) d = -current;
  if (current + d > max) d = max - current;
}

}  // namespace

void SyouDies(int p, const char* line) {
  AideTellsOf(SWMsgNamed, p, line);
  int dead = p;
  SetSyouDead(dead);
  const TSyou& s = Syou[p];  // warlord, place and slot are kept after death
  DrawSyouUnitAt(p, s.SyouGun, s.Place, s.Slot);
}

void AddSyouHealth(int p, int& d) {
  if (!IsLiving(p)) return;
  TSyou& s = Syou[p];
  Clip(s.Health, s.HealthMax, d);
  s.Health = static_cast<std::int8_t>(s.Health + d);
  const bool was_sick = s.Status == StSick;
  if (s.Health <= 0) {
    SyouDies(p, "は死亡しました。");
  } else if (s.Health * 100 / s.HealthMax <= kSickPercent) {
    if (!was_sick) {
      AideTellsOf(SWMsgNamed, p, "は病気になりましました。");
      DrawSyouUnit(p, -1);
    }
    s.Status = StSick;
  } else if (was_sick) {
    AideTellsOf(SWMsgNamed, p, "は病気から回復しました。");
    DrawSyouUnit(p, -1);
    s.Status = StNormal;
  }
  SyouDirty = 1;
}

void AddSyouLife(int p, int& d) {
  if (!IsLiving(p)) return;
  TSyou& s = Syou[p];
  Clip(s.Life, kLifeMax, d);
  s.Life = static_cast<std::int8_t>(s.Life + d);
  if (s.Life <= 0) SyouDies(p, "は寿命が尽き、死亡しました。");
}
