/*
 * Turns each timer tick into one step of whatever UiMode says is running, so changing the mode is
 * enough to redirect or end the ticking.
 */
#include "ui/battle_timer.h"

#include "battle/aftermath.h"
#include "battle/engagement.h"
#include "battle/march_scenes.h"
#include "platform/application.h"
#include "state/tables.h"
#include "turn/history_map.h"
#include "ui/command_cursors.h"
#include "ui/main_window.h"
#include "ui/ui_modes.h"

namespace {

void GallopHorseCursor() {
  // Any cursor other than CursorHorse1 becomes CursorHorse1, so the first tick starts the gallop
  // from an ordinary cursor.
  platform::Application& app = platform::App();
  app.SetScreenCursor(app.ScreenCursor() == CursorHorse1 ? CursorHorse2 : CursorHorse1);
}

}  // namespace

void timBtlWaitTimer() {
  switch (UiMode) {
    case UiMoveWait: GallopHorseCursor(); break;
    case UiReplay: StepRekiZu(); break;
    case UiBtlMarch: StepBtlMarch(); break;
    case UiBtlClash: StepBtlClash(); break;
    case UiBtlPursuit: StepBtlPursuit(); break;
    case UiBtlEnd: StepBtlEnd(); break;
    default:
      if (TForm1* form = MainWindow()) form->timBtlWait.SetEnabled(false);
      break;
  }
}
