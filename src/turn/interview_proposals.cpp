// The urgent proposals of an interview: a collection of food when the field army is starving, a
// levy when it is too small for the land. The player decides; his chancellor gives the answer.
#include <string>

#include "platform/rnd.h"
#include "state/adders.h"
#include "state/div_at_least_one.h"
#include "state/format_text.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/interview_topics.h"
#include "turn/life_cycle.h"
#include "turn/policy_steps.h"
#include "ui/person_window.h"

namespace {

// The question put to the player, by the aide when he agrees with m, else by m himself: true for
// yes. `plan` is m's plan, `aide_question` the aide's format (the form of address and two line
// breaks), `own_question` m's own.
bool AskThePlayer(int m, const char* plan, const char* aide_question, const char* own_question) {
  const TGun& g = Gun[PlayerGun];
  bool aide_asks = m != g.Aide;
  if (aide_asks) {
    const int bar = rnd(20) + 25;
    aide_asks = Syou[g.Aide].Naisei >= bar;
  }
  if (aide_asks) {
    Say(m, plan);
    Form2->SWMsg(SWMsgPlain, g.Aide, 0, SWBtnYesNo,
                 FormatText(aide_question, PlayerCallName.Str().c_str(), kNl, kNl));
  } else {
    Form2->SWMsg(SWMsgPlain, m, 0, SWBtnYesNo, WithLineBreaks(own_question));
  }
  return Form2->ModalResult() == SWAnswerYes;
}

void Apologise(int m) { Say(m, "出過ぎたことを申しました。%sお許し下さい。"); }

void PayForTheErrand(int m) {
  RedrawStatusPanels();
  int merit = 8;
  AddSyouMerit(m, merit);
  int health = -(8 + rnd(8));
  AddSyouHealth(m, health);
}

void CollectFood(int m) {
  TGun& g = Gun[PlayerGun];
  Say(m, "中央軍の兵糧が尽きかけております。%sここは多少の無理をしても、兵糧を集めてくる必要があると考えます。");
  const bool yes = AskThePlayer(m, "具体的には、殿の徳に服し民心を得ている地区から、当面の物資を調達致したいと思います。%s",
                                "%s、私も同意見です。%s大義を貫くには非情な選択も避けては通れません。%s兵糧を工面させますか?",
                                "具体的には、殿の徳に服し民心を得ている地区から、当面の物資を調達致したいと思います。%s如何でしょうか?");
  if (!yes) {
    Say(g.Chancellor, "いや、%s我が将兵達も苦しいだろうが、民も貧困に喘いでいる。%sこれ以上民を苦しめる事は、出来ない。");
    Apologise(m);
    return;
  }
  Form2->SWMsg(SWMsgNamed, g.Chancellor, m, SWBtnOk, WithLineBreaks("。%s....すまんが、%sよろしく頼む。"));
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    TTosi& t = Tosi[c];
    if (t.Owner == PlayerGun && t.Support >= 60) t.Support = static_cast<std::int8_t>(t.Support * 8 / 9);
  }
  const int w = Syou[m].SyouGun;
  const int share = rnd(2) + 2;
  const int extra = rnd(30);
  int food = share * (g.Troops / 10) + 100 * extra;
  AddFood(0, w, food);
  Say(m, FormatText("臨時徴収の結果、[+%d]兵糧増加しました。", food));
  int fame = -(food / 2000 + 1);
  AddGunFame(w, fame);
  PayForTheErrand(m);
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    if (Tosi[c].Owner != ActGun || Tosi[c].Support <= 75) continue;
    int develop = -10;
    AddTosiDevelop(c, develop);
    int support = -10;
    AddTosiSupport(c, support);
  }
}

void LevyTroops(int m) {
  const TGun& g = Gun[PlayerGun];
  Say(m, "国力に比べて中央軍の兵が少なすぎます。%sここは国防の意味からも速やかに、兵を揃える必要があると考えます。");
  const bool yes = AskThePlayer(
      m, "私が直接領内を廻って、兵を集めてまいります。%s",
      "%s、私も同意見です。%s平時ならいざ知らず戦時に於いては、食を削ってでも兵を整えねばなりません。%s徴兵させますか?",
      "私が直接領内を廻って、兵を集めてまいります。%s如何でしょうか?");
  if (!yes) {
    Say(g.Chancellor, "う～む...。%sわしは今すぐ、増兵すべきでないと考えている。%s兵の数は直に財政に響くのでな。");
    Apologise(m);
    return;
  }
  Form2->SWMsg(SWMsgNamed, g.Chancellor, m, SWBtnOk, WithLineBreaks("、%s確かにその通りだ。%s早速、徴兵に廻ってくれ。"));
  const int w = Syou[m].SyouGun;
  int food = -(SumSyouAbility(m) * 50 + 40) * (TurnLuck + 10);
  AddFood(0, w, food);
  int troops = -food / 3;
  AddTroops(0, w, troops);
  Say(m, FormatText("臨時徴兵の結果、[+%d]兵力増加しました。", troops));
  PayForTheErrand(m);
}

}  // namespace

bool ProposeUrgentMeasure(int m) {
  const int bar = rnd(30) + 20;
  if (bar >= Syou[m].Naisei + 4 * Syou[m].Loyalty) return false;
  const TGun& g = Gun[PlayerGun];
  if (DivAtLeastOne(g.Troops, g.Food + 1) >= 2) {
    CollectFood(m);
    return true;
  }
  if (DivAtLeastOne(g.Troops, g.Income + 1) > 25 || DivAtLeastOne(g.Food, g.Troops + 1) < 2) return false;
  const int ceiling = 20000 + 3000 * rnd(6);
  if (g.Troops >= ceiling) return false;
  LevyTroops(m);
  return true;
}
