// The player's command prompt: 政治 / 軍事 / 完了 with the mouse handed back to the player.
#include "platform/application.h"
#include "platform/events.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/turns.h"
#include "ui/command_panel.h"
#include "ui/main_window.h"
#include "ui/map_sel.h"
#include "ui/ui_modes.h"

namespace {

constexpr int kPromptHelpContext = 1100;
// Talk and military commands while the turn's talk or military action is still free; end of turn.

}  // namespace

void PromptPlayerAction() {
  UiMode = UiIdle;
  // Nothing of an unfinished pick survives into the prompt: a person move that waited for its
  // second click is dropped with its galloping-horse cursor.
  MapSelIdx = 0;
  platform::App().SetScreenCursor(platform::crDefault);
  if (TForm1* form = MainWindow()) {
    form->timBtlWait.SetEnabled(false);
    form->HelpContext = kPromptHelpContext;
    const std::string prompt =
        FormatText(" %s[%s]陣営の行動をどうぞ。", "\r\n", Gun[PlayerGun].Name.Str().c_str());
    form->lblUMsg.SetCaption(form->lblUMsg.Caption() + prompt);
    form->sbnU1.SetCaption("政治");
    form->sbnU2.SetCaption("軍事");
    form->sbnUOk.SetCaption("完了");
  }
  TheTurnCalls.SetUserButtons(UserButtonsPrompt);
  Busy = 0;
}
