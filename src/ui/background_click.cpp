/*
 * Routes mouse clicks on the background pictures by game phase and UI mode, ignoring them while
 * Busy is set.
 */
#include "ui/background_click.h"

#include "state/tables.h"
#include "ui/title_screen.h"
#include "ui/hit_tests.h"
#include "ui/main_window.h"
#include "ui/map_clicks.h"
#include "ui/ui_modes.h"

void imgHaikeiMouseDown(platform::MouseButton button, int x, int y) {
  if (Busy != 0) return;
  if (GamePhase == PhasePickGun) {
    // Returns whatever was hit, so a click in this phase never reaches the battle test below.
    PickOwnGun(x, y);
    return;
  }
  if (UiMode == UiBtlOrder && GamePhase >= PhaseGame && button == platform::MouseButton::Right) {
    if (HitBtlSlot(x, y)) ShowPickedSyouInfo();
  }
}

void imgRekiZuClick() {
  if (UiMode != UiGameOver || Busy != 0) return;
  if (TForm1* form = MainWindow()) form->pnlHaikei.Hide();
}
