/*
 * Paints one commander of the battle view, with the portrait's corner as the origin for his marks.
 */
#include "ui/draw_commanders.h"

#include "battle/battle_state.h"
#include "ui/battle_display.h"
#include "ui/draw_kao.h"
#include "ui/draw_units.h"
#include "ui/main_window.h"

void DrawBtlCommanders(int side, int slot) {
  TForm1* form = MainWindow();
  if (form == nullptr || BtlState.BtlDisplay == 0 || !BtlSide.Contains(side)) return;
  // Another slot gives person 0 and ends at the next test. For side 0, slot 1 the corner is (309,
  // 270), so the health is drawn at (367, 377).
  const int person = slot == 0 ? BtlSide[side].Vanguard : slot == 1 ? BtlSide[side].Staff : 0;
  if (person == 0) return;
  const auto [x, y] = BtlCommanderPos(side, slot);
  platform::Canvas& canvas = form->imgHaikei.PictureCanvas();
  DrawKao(person, x, y, canvas);
  DrawSyouTypeMark(canvas, x + 4, person, y + 101);
  DrawSyouHealth(canvas, x + 58, y + 107, person);
}
