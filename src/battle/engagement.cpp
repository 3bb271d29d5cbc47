// The engagement phase's step routine: it plays the step table of the engagement's kind.
#include "battle/engagement.h"

#include "battle/battle_codes.h"
#include "battle/battle_machine.h"
#include "battle/battle_state.h"
#include "battle/clash_scene_steps.h"
#include "battle/scene_steps.h"
#include "battle/stratagem_scenes.h"
#include "ui/battle_display.h"

namespace {

int PlayClashStep(int step) {
  const int kind = BtlState.EngageKind;
  if (kind >= EngDuel && kind <= EngDuelEnd) return PlayDuelStep(step);
  if (kind == EngAssault) return PlayAssaultStep(step);
  if (kind == EngStorm) return PlayStormStep(step);
  if (IsStratagemKind(kind)) return PlayStratagemClashStep(step);
  return kClashEndHide;  // any other kind has no scene
}

}  // namespace

bool StepBtlClash() {
  const int tile = PlayClashStep(BtlState.SceneStep);
  if (tile == kClashStay) return true;
  if (tile == kClashEnd || tile == kClashEndHide) {
    if (tile == kClashEndHide) ShowBtlDamage(0);
    return EndBtlScene(StartBtlRound);
  }
  NextBtlStep(tile);
  return true;
}
