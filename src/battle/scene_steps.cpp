/*
 * Advances a battle scene by one step and switches the timer of a battle shown on screen.
 */
#include "battle/scene_steps.h"

#include "battle/battle_state.h"
#include "ui/battle_display.h"
#include "ui/main_window.h"

void NextBtlStep(int tile) {
  ++BtlState.SceneStep;
  if (tile > 0) ShowBtlImg(tile);
}

void SetBtlTimer(bool on) {
  if (BtlState.BtlDisplay == 0) return;
  if (TForm1* form = MainWindow()) form->timBtlWait.SetEnabled(on);
}
