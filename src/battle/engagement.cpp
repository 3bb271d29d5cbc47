// The engagement phase's step routine: it plays the step table of the engagement's kind; the
// stratagem and talks scenes are played elsewhere.
#include "battle/engagement.h"

#include "battle/battle_codes.h"
#include "battle/battle_machine.h"
#include "battle/battle_state.h"
#include "battle/clash_scene_steps.h"
#include "battle/scene_steps.h"
#include "ui/battle_display.h"

namespace {

int PlayClashStep(int step) {
  const int kind = BtlState.EngageKind;
  if (kind >= EngDuel && kind <= EngDuelEnd) return PlayDuelStep(step);
  if (kind == EngAssault) return PlayAssaultStep(step);
  if (kind == EngStorm) return PlayStormStep(step);
  // The ambush, the night raid and the talks (8..15) are least forms that end their scene; any
  // other kind has no scene.
  return kClashEndHide;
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
