#pragma once
// What the stratagem and talks scenes share: the sides, the speakers and the result of a step.
#include "battle/battle_sound.h"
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
constexpr std::int8_t kCmdKilled = -4;
constexpr std::int8_t kCmdDefected = -5;

inline int A() { return BtlState.ActSide; }
inline int T() { return BtlState.TgtSide; }
// The commander k (0, 1) the scene is about, kept in TBtlState.Scene.
inline int K() { return BtlState.Scene == 1 ? 1 : 0; }
inline bool Succeeded() { return BtlState.StratResult == kSucceeded; }
// Commander k (0 vanguard, 1 staff officer) of side s, 0 for none.
inline int Cmd(int s, int k) { return k == 0 ? BtlSide[s].Vanguard : BtlSide[s].Staff; }
// A commander who holds his post and was not captured, killed or won over.
inline bool Has(int s, int k) { return Cmd(s, k) != 0 && BtlSide[s].CmdStatus[k] >= 0; }
using btl::Says;
using btl::SlotSays;
using btl::StaffSays;
// The staff officer of side s, or its vanguard when it has none.
inline int Adviser(int s) { return Cmd(s, 1) != 0 ? Cmd(s, 1) : Cmd(s, 0); }
inline void GainMerit(int p, int merit) {
  if (p == 0) return;
  int d = merit;
  AddSyouMerit(p, d);
}
inline void Panels() { btl::DrawPanels(); }
// The scene becomes the duel result, continued at its step 40.
inline StepDone HandOverToDuelResult(int result) {
  BtlState.DuelResult = static_cast<std::int8_t>(result);
  BtlState.EngageKind = 4;
  BtlState.SceneStep = 40;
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
