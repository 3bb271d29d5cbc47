// Numbers written in the yellow digit glyphs of the mark strip.
#include "state/tables.h"
#include "ui/battle_display.h"
#include "ui/draw_strips.h"

void DrawNum3(platform::Canvas& canvas, int x, int y, int value) {
  if (value < 0 || value > 999) return;
  DrawMark(canvas, x, value % 10, y);
  if (value >= 10) DrawMark(canvas, x - kDigitAdvance, value % 100 / 10, y);
  if (value >= 100) DrawMark(canvas, x - 2 * kDigitAdvance, value / 100, y);
}

void DrawSyouHealth(platform::Canvas& canvas, int x, int y, int person) {
  if (!Syou.Contains(person)) return;
  const int health = Syou[person].Health, most = Syou[person].HealthMax;
  // The strip has glyphs for two digits each; a value beyond them is not drawn at all.
  if (health < 0 || health > 99 || most < 0 || most > 99) return;
  const int cells[] = {health / 10, health % 10, kSlashCell, most / 10, most % 10};
  for (int i = 0; i < 5; ++i) DrawMark(canvas, x + i * kDigitAdvance, cells[i], y);
}
