// The phase runner: a scene of a shown battle plays one step per tick of the battle timer; the
// scene of a battle not shown plays to its end at once and goes on to its follow-up.
#include "battle/aftermath.h"
#include "battle/balloons.h"
#include "battle/battle_machine.h"
#include "battle/battle_sides.h"
#include "battle/engagement.h"
#include "battle/march_scenes.h"
#include "battle/scene_steps.h"
#include "platform/application.h"
#include "state/format_text.h"
#include "ui/anim_marker.h"
#include "ui/main_window.h"
#include "ui/options.h"
#include "ui/ui_modes.h"

namespace {

// The scene of a shown battle starts on the timer, at the interval the speed option gives.
void StartSceneTimer() {
  if (TForm1* form = MainWindow()) form->timBtlWait.SetInterval(OpSpeed * 80 + 220);
  SetBtlTimer(true);
}

void PlayToEnd(bool (*step)()) {
  BtlState.SceneStep = 0;
  while (step()) {
  }
}

}  // namespace

void RunBtlTimer() {
  const int mode = UiMode;
  if (mode != UiBtlMarch && mode != UiBtlClash && mode != UiBtlPursuit && mode != UiBtlEnd) {
    platform::App().MessageBox(FormatText("Error 戦闘タイマー動作 %d", mode), platform::MessageIcon::None,
                               platform::MessageButtons::Ok);
    return;
  }
  if (btl::Shown()) {
    BtlState.SceneStep = 0;
    StartSceneTimer();
    return;
  }
  switch (mode) {
    case UiBtlMarch:
      AnimGunMarker(AnimHop);
      PlayToEnd(StepBtlMarch);
      ChooseMarchScene();
      break;
    case UiBtlClash:
      AnimGunMarker(AnimShake);
      PlayToEnd(StepBtlClash);
      StartBtlRound();
      break;
    case UiBtlPursuit:
      PlayToEnd(StepBtlPursuit);
      SettleBtl();
      break;
    default:
      AnimGunMarker(AnimHide);
      PlayToEnd(StepBtlEnd);
      SettleBtl();
      break;
  }
}

bool EndBtlScene(void (*followUp)()) {
  DrawBtlMsg(0, kBlnClear, 0);
  if (!btl::Shown()) return false;
  SetBtlTimer(false);
  followUp();
  return true;
}
