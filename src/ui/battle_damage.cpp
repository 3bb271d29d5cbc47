// The damage labels of the battle view: side 1's change, a colon, side 0's change, above the scene
// picture for a duel's health damage and below it for troop losses.
#include "battle/battle_state.h"
#include "state/format_text.h"
#include "ui/battle_display.h"
#include "ui/main_window.h"

namespace {

constexpr int kAbovePicture = 133;
constexpr int kBelowPicture = 267;

}  // namespace

void ShowBtlDamage(int mode) {
  TForm1* form = MainWindow();
  if (form == nullptr || BtlState.BtlDisplay == 0) return;
  platform::Label& left = form->lblDamage_1;
  platform::Label& right = form->lblDamage_0;
  switch (mode) {
    case 0:
      left.Hide();
      right.Hide();
      return;
    case 1:
      right.SetCaption(FormatText("：%-3d", int(BtlSide[0].LastDamage)));
      left.SetCaption(FormatText("%3d", int(BtlSide[1].LastDamage)));
      left.SetTop(kAbovePicture);
      right.SetTop(kAbovePicture);
      break;
    case 2:
      right.SetCaption(FormatText("：%-6d", int(BtlSide[0].LastDamage)));
      left.SetCaption(FormatText("%6d", int(BtlSide[1].LastDamage)));
      left.SetTop(kBelowPicture);
      right.SetTop(kBelowPicture);
      break;
    default:
      return;
  }
  left.Show();
  right.Show();
}
