#include "turn/policy_steps.h"

#include <cstddef>

#include "state/tables.h"
#include "ui/draw_ugaku.h"
#include "ui/person_window.h"

// "%" is never the second byte of a double-byte character, so "%s" cannot split one.
void Say(int speaker, std::string_view text) {
  Form2->SWMsg(SWMsgPlain, speaker, 0, SWBtnOk, WithLineBreaks(text));
}

void SayByAide(int w, std::string_view text) { Form2->SWMsg(SWMsgPlain, Gun[w].Aide, 0, SWBtnOk, text); }

void RedrawStatusPanels() {
  DrawUGaku(UGakuMain, PlayerGun);
  DrawUGaku(UGakuWarlord, ShownGun);
}

bool ServesInPlay(int p, int w) {
  return p >= SyouFirst && p <= SyouRegularLast && Syou[p].Status >= 0 && Syou[p].SyouGun == w;
}
