// The keys of the choice panel: the arrow keys move the selection over the offered choices, Return
// accepts, Escape takes the 中止 entry. Each key does what the mouse would do on the same control,
// so a choice that is off or hidden is never reached by a key either.
#include "platform/events.h"
#include "ui/choice_panel.h"
#include "ui/main_window.h"

namespace {

platform::RadioButton& ChoiceButton(int i) { return *MainWindow()->MdlSelBtn[i + 1]; }

bool Selectable(int i) { return IsChoiceOffered(i) && ChoiceButton(i).Reachable(); }

// The selectable choice after (or before) the selected one; the selection stays at either end.
// With none selected, Down starts at the first choice and Up at the last.
int NextChoice(bool forward) {
  const int selected = FirstSelectedChoice();
  int at = selected >= 0 ? selected : (forward ? -1 : ChoiceCount);
  for (at += forward ? 1 : -1; at >= 0 && at < ChoiceCount; at += forward ? 1 : -1) {
    if (Selectable(at)) return at;
  }
  return -1;
}

// Presses 決定 as a click does; false when it is off.
bool Accept() {
  platform::BitmapButton& ok = MainWindow()->bbnMdlOk;
  if (!ok.Reachable()) return false;
  ok.Click();
  return true;
}

}  // namespace

void ChoicePanelKeyDown(int& key) {
  TForm1* form = MainWindow();
  if (form == nullptr || !form->pnlMdlPnl.Showing()) return;
  switch (key) {
    case platform::keys::Up:
    case platform::keys::Down: {
      const int next = NextChoice(key == platform::keys::Down);
      if (next >= 0) ChoiceButton(next).Click();
      key = 0;
      return;
    }
    case platform::keys::Return:
      if (Accept()) key = 0;
      return;
    case platform::keys::Escape: {
      const int cancel = CancelChoiceOffered();
      if (cancel < 0 || !Selectable(cancel) || !form->bbnMdlOk.Reachable()) return;
      ChoiceButton(cancel).Click();
      Accept();
      key = 0;
      return;
    }
    default:
      return;
  }
}
