// Clicks on the main window's status panel: the player's headquarters grid and, on a right click
// on the portrait, the help menu.
#include "platform/geometry.h"
#include "state/tables.h"
#include "ui/hit_tests.h"
#include "ui/main_window.h"
#include "ui/map_clicks.h"
#include "ui/ui_modes.h"

namespace {

// The ruler's portrait on the status panel, where a right click opens the help menu.
bool InPortrait(int x, int y) { return 73 < x && x < 173 && 6 < y && y < 126; }

void OpenHelpMenu(int x, int y) {
  TForm1* form = MainWindow();
  if (form == nullptr) return;
  const platform::Point at = form->imgUGaku.ClientToForm({x, y});
  form->pumHelp.Popup(at.x, at.y);
}

}  // namespace

void imgUGakuMouseDown(platform::MouseButton button, int x, int y) {
  if (Busy != 0) return;
  if (button == platform::MouseButton::Left) {
    if (IsUnitPickMode(UiMode) && HitSyouSlot(PlayerGun, x, y)) TheClickCalls.HandleSyouClick();
    return;
  }
  if (button != platform::MouseButton::Right) return;
  if (UiMode != UiRecruit && HitSyouSlot(PlayerGun, x, y)) ShowPickedSyouInfo();
  if (CmdLocked == 0 && InPortrait(x, y)) OpenHelpMenu(x, y);
}
