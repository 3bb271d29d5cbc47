/*
 * Forwards a battle sound to the info window, and drops it when the battle is not shown or Form3
 * does not exist.
 */
#include "battle/battle_sound.h"

#include "battle/battle_state.h"
#include "ui/other_windows.h"

void PlayBtlSound(int n) {
  if (BtlState.BtlDisplay != 0 && Form3 != nullptr) Form3->Sound_Play(n);
}
