// The ends of a command: the end of the turn, the cancel button, and the replay once the game is
// over.
#include "platform/application.h"
#include "platform/events.h"
#include "state/tables.h"
#include "turn/clock.h"
#include "turn/history_map.h"
#include "turn/turns.h"
#include "ui/choice_panel.h"
#include "ui/command_speech.h"
#include "ui/command_steps.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/option_last_check.h"

void EndTurn() {
  if (OpLastCheck() && !AgreesTo(Gun[PlayerGun].Aide, "行動を完了しますか?")) {
    UWMsg(0, 0, " 完了を中止しました。");
    PromptPlayerAction();
    return;
  }
  Busy = 1;
  platform::App().SetScreenCursor(platform::crDefault);
  ProceedTime();
}

void CancelCommand() {
  HideChoicePanel();
  UWMsg(0, 0, " 中止しました。");
  PromptPlayerAction();
}

void StartReplay() {
  MainWindow()->sbnU1.SetEnabled(false);
  StartRekiZu();
}
