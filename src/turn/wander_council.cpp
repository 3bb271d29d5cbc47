// The council on a wandering army camped in the player's land: every seated minister answers
// with subjugation, hosting or leaving it alone, and the player chooses on the choice panel.
#include <string>

#include "platform/rnd.h"
#include "state/adders.h"
#include "state/div_at_least_one.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/councils.h"
#include "turn/syou_health.h"
#include "turn/treaty.h"
#include "ui/battle_display.h"
#include "ui/choice_panel.h"
#include "ui/command_panel.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/person_window.h"
#include "ui/picture_tiles.h"
#include "ui/ui_modes.h"

namespace {


// text keeps its %s marks as places for line breaks; HoldWanderCouncil passes it through
// WithLineBreaks before showing it.
struct Answer {
  int response;
  const char* text;
};

// The first rule that applies to minister s; draws are made only when a rule is reached.
Answer AnswerOf(int s, bool affordable) {
  const TSyou& p = Syou[s];
  if (HealthPercent(s) <= 70) return {WanderLeave, "余裕が出来るまで、放置しておきましょう。"};
  // rnd(3) gives 0 to 2, so Bu 5 passes on any draw, Bu 3 on a draw of 2 alone, and Bu 2 or less
  // cannot pass.
  if (rnd(3) + p.Bu >= 5) return {WanderSubjugate, "私にお任せ下さい。%sすぐ行って討ち取って参ります。"};
  if (affordable && rnd(3) + p.Sei - p.Chi / 2 >= 4) {
    return {WanderHost, "客としてもてなして仁徳を示し、%s我が陣営の名声を高めましょう。"};
  }
  if (affordable && rnd(3) + p.Chi >= 4) {
    // The bar runs from 120 to 390 in steps of 30. Fame of 390 or more cannot fall below it, and
    // the minister then goes on to the weighing below.
    const int bar = rnd(10) * 30 + 120;
    if (bar > Gun[PlayerGun].Fame) return {WanderHost, "我が陣営の名声を高めるためです。%s今は客として援助いたしましょう。"};
  }
  const int up = rnd(6);
  const int down = rnd(3);
  // x lies between Bu + Chi - 2 and Bu + Chi + 5. With Bu 2, Chi 3, up 4 and down 1 it is 8, past
  // both limits, so the answer is hosting if affordable and subjugation if not.
  const int x = up + p.Bu + p.Chi - down;
  if (x <= 4) return {WanderLeave, "しばらくほおって置いて、%s様子を見られては?"};
  if (x <= 6) return {WanderSubjugate, "ここで討ち取っておくべきです。%s"};
  if (affordable) return {WanderHost, "難しい所ですが、%s客として迎えて、義を示しておきましょう。"};
  return {WanderSubjugate, "後々問題が発生する前に、後顧の憂いをここで断っておきましょう。%s"};
}

}  // namespace

void HoldWanderCouncil(int a) {
  if (a < GunFirst || a > GunActorLast || GetTreatySeasons(PlayerGun, a) > 0) return;
  const TGun& g = Gun[PlayerGun];
  const std::string name = Gun[a].Name.Str();
  Form2->SWMsg(SWMsgPlain, g.Aide, 0, SWBtnYesNo,
               FormatText("%s。%s我らが領内をさまよっている[%s]陣営への対処について、%s会議を開きますか?",
                          PlayerCallName.Str().c_str(), kNl, name.c_str(), kNl));
  if (Form2->ModalResult() == SWAnswerNo) return;
  UiMode = UiWanderCouncil;
  SetUserButtons(UserButtonsWindowsOnly);
  UWMsg(0, 0, " 全中央閣僚による流軍対策会議");
  ShowEventImg(TileCouncil);
  const int margin = rnd(40);
  // One draw serves all ministers, so they agree on what is affordable. The food above a reserve
  // of 10000, as a percentage of the troops, must reach 61 to 100: 25000 food for 20000 troops
  // gives 74, enough once margin is 26 or more.
  const bool affordable = 100 - margin <= DivAtLeastOne((g.Food - 10000) * 100, g.Troops + 1);
  ClearChoicePanel(0);
  int j = 0;
  for (int k = SeatCount - 1; k >= 0; --k) {
    // Skipped seats do not advance j, so the rows of SelSyou and SelValue stay dense and in step.
    const int s = g.Seat[k];
    if (s < SyouFirst || s > SyouRegularLast) continue;
    const Answer answer = AnswerOf(s, affordable);
    Form2->SWMsg(SWMsgPlain, s, 0, SWBtnOk, WithLineBreaks(answer.text));
    int merit = 2;
    AddSyouMerit(s, merit);
    SelSyou[j] = static_cast<std::int16_t>(s);
    // Answer and warlord share one number, which ExecWanderResponse splits again with / 100 and %
    // 100; this needs a to stay below 100.
    SelValue[j] = answer.response * 100 + a;
    ++j;
  }
  TForm1& form = *MainWindow();
  form.pnlHaikei.Hide();
  DrawMdlCouncil(0);
  ShowChoicePanel(FormatText("流軍[%s]陣営への対処を%s選択して下さい。", name.c_str(), kNl));
  if (form.MdlSelBtn[1] != nullptr) form.MdlSelBtn[1]->SetFocus();
}
