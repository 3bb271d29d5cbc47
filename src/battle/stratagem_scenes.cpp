/*
 * Plays one step of a stratagem or talks engagement by passing it to the step table of the current
 * kind, then turns that table's answer into the clash scene's codes. The persuasion test weighs a
 * person's loyalty against the strength and fame of the side that tempts him.
 */
#include "battle/stratagem_scenes.h"

#include "battle/battle_codes.h"
#include "battle/clash_scene_steps.h"
#include "battle/stratagem_steps.h"
#include "platform/rnd.h"
#include "state/div_at_least_one.h"
#include "state/tables.h"

using namespace stratagem;

bool IsStratagemKind(int kind) { return kind >= EngAmbush && kind <= EngBeauty; }

int PlayStratagemClashStep(int step) {
  StepDone done;
  switch (BtlState.EngageKind) {
    case EngAmbush: done = AmbushStep(step); break;
    case EngNightRaid: done = NightRaidStep(step); break;
    case EngDemand: done = SurrenderDemandStep(step); break;
    case EngBetrayal: done = BetrayalStep(step); break;
    case EngSurrender: done = SurrenderOfferStep(step); break;
    case EngDefection: done = DefectionStep(step); break;
    case EngFalseSurrender: done = FalseSurrenderStep(step); break;
    case EngBeauty: done = BeautyTrapStep(step); break;
    default: return kClashEnd;
  }
  if (done.flow == Flow::End) return kClashEnd;
  // The handover has already switched EngageKind and SceneStep, so the scene must go on rather
  // than end.
  if (done.flow == Flow::Handover) return kClashStay;
  return done.tile;
}

bool RefusesPersuasion(int p) {
  const TBtlSide& a = BtlSide[Act()];
  const TBtlSide& t = BtlSide[Tgt()];
  const int r = DivAtLeastOne(a.SideTroops + 1, t.SideTroops + 1);
  const int outnumbered = r >= 3 ? 1 : 0;
  const TGun& ga = Gun[a.SideGun];
  const TGun& gt = Gun[t.SideGun];
  const int f = (ga.Fame + ga.FameBonus + 100) / (gt.Fame + gt.FameBonus + 100);
  // Double fame narrows the roll, which keeps the thresholds higher and refusal rarer. Threefold
  // troops with double fame make the first threshold 2 or 3, so loyalty 4 refuses.
  const int n = f >= 2 ? 2 : 3;
  const TSyou& s = Syou[p];
  if (outnumbered + 2 - rnd(n) < s.Loyalty) return true;
  if (outnumbered + 6 - rnd(n) < s.Loyalty + s.Fidelity) return true;
  return s.Fidelity >= 6 || s.Loyalty < 0;
}
