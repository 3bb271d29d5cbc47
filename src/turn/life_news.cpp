/*
 * AideTellsOf does not swap the aide itself, so StandInForAide must run first for news about him.
 */
#include "turn/life_news.h"

#include "state/tables.h"
#include "ui/person_window.h"

void StandInForAide(int p) {
  TGun& player = Gun[PlayerGun];
  if (player.Aide == p) player.Aide = SyouKanryou;
}

void AideTellsOf(int kind, int p, std::string_view text) {
  Form2->SWMsg(kind, Gun[PlayerGun].Aide, p, SWBtnOk, text);
}
