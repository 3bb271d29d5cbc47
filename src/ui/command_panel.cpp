/*
 * Decides which panel buttons can be pressed and routes their clicks. AttachCommandPanel wires the
 * buttons once; a command click then locks the panel with code 0, and the step it starts calls
 * SetUserButtons again with the code for what comes next. ActCount ties the codes to the turn,
 * since the steps add to it as actions are spent. Escape takes the same click path as the mouse.
 */
#include "ui/command_panel.h"

#include <functional>
#include <utility>

#include "platform/events.h"
#include "state/tables.h"
#include "ui/battle_timer.h"
#include "ui/command_buttons.h"
#include "ui/main_window.h"
#include "ui/window_toggles.h"

namespace {

// Whether a command button whose digit is `digit` is on; `free` tells whether its action is still
// free this turn (digit 2).
bool DigitEnables(int digit, bool free) { return digit == 1 || (digit == 2 && free); }

// The button's click runs `handler` only while the button is on.
void OnEnabledClick(platform::Control& button, std::function<void()> handler) {
  // The enabled state is read at click time, not when the handler is attached, so a later
  // SetUserButtons call takes effect at once.
  button.OnClick = [handler = std::move(handler)](platform::Control& sender) {
    if (sender.Enabled()) handler();
  };
}

}  // namespace

void SetUserButtons(int code) {
  const bool locked = code == 0;
  // Set before the window test, so the lock is recorded even while there is no main window.
  CmdLocked = locked ? 1 : 0;
  TForm1* form = MainWindow();
  if (form == nullptr) return;
  // The units digit of ActCount counts talks and the tens military actions. With ActCount 12 and
  // code 221, 12 % 10 is 2 and 12 / 10 is 1, so both actions are spent and just sbnUOk stays on.
  const bool talk_free = ActCount % 10 == 0;
  const bool military_free = ActCount / 10 == 0;
  form->sbnU1.SetEnabled(DigitEnables(code / 100 % 10, talk_free));
  form->sbnU2.SetEnabled(DigitEnables(code / 10 % 10, military_free));
  // Ending the turn is not limited, so digit 2 works like 1 here.
  form->sbnUOk.SetEnabled(DigitEnables(code % 10, true));
  form->sbnInfoOpen.SetEnabled(!locked);
  form->sbnGunyuuOpen.SetEnabled(!locked);
  form->sbnSketchOpen.SetEnabled(!locked);
}

void CommandPanelKeyDown(int& key) {
  TForm1* form = MainWindow();
  if (key != platform::keys::Escape || form == nullptr) return;
  if (!form->sbnUOk.Reachable() || form->sbnUOk.Caption() != "中止") return;
  key = 0;
  form->sbnUOk.Click();
}

void AttachCommandPanel(TForm1& form) {
  OnEnabledClick(form.sbnU1, sbnU1Click);
  OnEnabledClick(form.sbnU2, sbnU2Click);
  OnEnabledClick(form.sbnUOk, sbnUOkClick);
  OnEnabledClick(form.sbnInfoOpen, sbnInfoOpenClick);
  OnEnabledClick(form.sbnGunyuuOpen, sbnGunyuuOpenClick);
  OnEnabledClick(form.sbnSketchOpen, sbnSketchOpenClick);
  form.timBtlWait.OnTimer = [](platform::Timer&) { timBtlWaitTimer(); };
}
