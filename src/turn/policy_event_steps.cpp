/*
 * Supplies the questions, fights and small changes that the policy events share. An event takes
 * its strength from FightingSkill, lets JudgeFight decide and sizes a clear win with
 * VictoryFactor. The Change functions then apply the results.
 */
#include "turn/policy_event_steps.h"

#include "state/adders.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/life_cycle.h"
#include "turn/policies.h"
#include "turn/policy_steps.h"
#include "ui/draw_units.h"
#include "ui/person_window.h"
#include "ui/refresh.h"

bool PlayerAgrees(int kind, int speaker, std::string_view text) {
  Form2->SWMsg(kind, speaker, 0, kAskButtons, text);
  return Form2->ModalResult() == SWAnswerYes;
}

void Tell(int kind, int speaker, std::string_view text) { Form2->SWMsg(kind, speaker, 0, SWBtnOk, text); }

int FightingSkill(int p) { return GetSyouValour(p) + Syou[p].Heihou + Syou[p].Gaikou; }

void ScrollToTosi(int c) {
  if (c >= TosiFirst && c <= TosiLast) ScrollMMapTo(Tosi[c].MapX + 48, Tosi[c].MapY + 48, 100);
}

void RedrawAfterDeed(int v) {
  RevealSyouSkill(v);
  DrawSyouUnit(v, -1);
  RedrawStatusPanels();
}

int TosiOfSyou(int p, int w) {
  const int place = Syou[p].Place;
  const int c = place == PlaceHQ ? Gun[w].CampTosi : place;
  return c >= TosiFirst && c <= TosiLast ? c : 0;
}

FightResult JudgeFight(int p_strength, int r_strength) {
  if (r_strength <= p_strength) return FightResult::Clear;
  // Cross-multiplied to avoid rounding: strength 3400 wins clearly up to 3400 rebels, with
  // difficulty up to 5100, and loses beyond that.
  return 3 * p_strength >= 2 * r_strength ? FightResult::Hard : FightResult::Defeat;
}

int VictoryFactor(int p_strength, int r_strength) {
  // Luck is subtracted from the rebels' number, so zero or less is caught before the division.
  if (r_strength <= 0) return 10;
  const int k = 3 * p_strength / (2 * r_strength) + 1;
  return k < 10 ? k : 10;
}

// Taking d by value gives the by-reference adders a copy to write to, so callers can pass plain
// expressions.
void ChangeFame(int w, int d) { AddGunFame(w, d); }
void ChangeSupport(int c, int d) { AddTosiSupport(c, d); }
void ChangeDevelop(int c, int d) { AddTosiDevelop(c, d); }
void ChangeMerit(int p, int d) { AddSyouMerit(p, d); }
void ChangeHealth(int p, int d) { AddSyouHealth(p, d); }
