/*
 * Shows news through the player's aide, first writing the placeholder into Gun when the aide is
 * its subject.
 */
#include "turn/aide_news.h"

#include "state/tables.h"
#include "ui/person_window.h"

int AideAbout(int w, int p) {
  if (!Gun.Contains(w)) return SyouKanryou;
  TGun& g = Gun[w];
  if (g.Aide == p) g.Aide = SyouKanryou;
  return g.Aide;
}

void AideTellsOf(int kind, int p, std::string_view text) {
  Form2->SWMsg(kind, AideAbout(PlayerGun, p), p, SWBtnOk, text);
}
