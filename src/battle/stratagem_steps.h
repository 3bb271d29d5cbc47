#pragma once
// What the stratagem and talks scenes share: the sides, the speakers and the result of a step.
#include "battle/battle_codes.h"
#include "battle/battle_sides.h"
#include "battle/battle_sound.h"
#include "battle/clash_scene_steps.h"
#include "battle/scene_speech.h"
#include "battle/battle_state.h"
#include "state/adders.h"
#include "ui/battle_display.h"

namespace stratagem {

// How a step leaves the scene.
enum class Flow { Next, End, Handover };
struct StepDone {
  int tile = 0;  // the picture shown after the step, 0 none
  Flow flow = Flow::Next;
};

constexpr int kSucceeded = 2;
constexpr int kFailed = -1;

using btl::Act;
using btl::Commander;
using btl::CommanderPresent;
using btl::Tgt;
// The slot k (0 vanguard, 1 staff officer) of the target commander the scene is about, kept in
// TBtlState.Scene.
inline int SceneSlot() { return BtlState.Scene == 1 ? 1 : 0; }
inline bool Succeeded() { return BtlState.StratResult == kSucceeded; }
using btl::Says;
using btl::SlotSays;
using btl::StaffSays;
// The staff officer of side s, or its vanguard when it has none.
inline int Adviser(int s) { return Commander(s, 1) != 0 ? Commander(s, 1) : Commander(s, 0); }
inline void GainMerit(int p, int merit) {
  if (p == 0) return;
  int d = merit;
  AddSyouMerit(p, d);
}
inline void Panels() { btl::DrawPanels(); }
// The scene becomes the duel result, continued at its entry step.
inline StepDone HandOverToDuelResult(int result) {
  BtlState.DuelResult = static_cast<std::int8_t>(result);
  BtlState.EngageKind = EngDuelEnd;
  BtlState.SceneStep = kDuelResultEntry;
  return {0, Flow::Handover};
}

StepDone AmbushStep(int step);
StepDone NightRaidStep(int step);
StepDone SurrenderDemandStep(int step);
StepDone BetrayalStep(int step);
StepDone SurrenderOfferStep(int step);
StepDone DefectionStep(int step);
StepDone FalseSurrenderStep(int step);
StepDone BeautyTrapStep(int step);

}  // namespace stratagem
