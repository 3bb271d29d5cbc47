// The palace policy (造営) and the completion ceremony of a palace, with its festival: a martial
// tournament and a poetry banquet among the vassals.
#include "platform/rnd.h"
#include "platform/system.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/aide_news.h"
#include "turn/policies.h"
#include "turn/policy_steps.h"
#include "turn/selection.h"
#include "ui/battle_display.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/options.h"
#include "ui/person_window.h"
#include "ui/picture_tiles.h"

namespace {


// The announcement of the person in charge by the palace's level 1..3.
constexpr const char* kPalaceDone[] = {
    "｢銅雀台｣宮殿が完成いたしました。%s",
    "｢銀隼台｣宮殿が完成いたしました。%s",
    "｢金凰台｣宮殿が完成いたしました。%s",
};

// The winner of a contest gains merit, and all his skills become known.
void Honour(int winner) {
  int merit = 20;
  AddSyouMerit(winner, merit);
  RevealAllSyouSkills(winner);
}

// No winner comes out when no military officer besides the ruler serves w. The noise of 0 has no
// effect, because the tournament mode adds its own draw on health instead.
void HoldTournament(int w) {
  const TGun& g = Gun[w];
  const int winner = SyouErabi(ErabiTournament, w, 0);
  if (winner == 0) {
    Say(g.Aide, "武芸大会の優勝者、残念ながら、%s該当者なし。");
    return;
  }
  Form2->SWMsg(SWMsgTourney, AideAbout(w, winner), winner, SWBtnOk, WithLineBreaks("殿。%s"));
  Form2->SWMsg(SWMsgNamed, g.Ruler, winner, SWBtnOk,
               WithLineBreaks("、見事だ。%sこれからの活躍も期待するぞ。"));
  Say(winner, "ははっ。%s");
  Say(g.Ruler, "錦袍を賞賜する。%s優れた武芸に見合った優美な衣装じゃ。");
  Say(winner, "ありがたき幸せにございます。%s");
  Honour(winner);
}

void HoldPoetryBanquet(int w) {
  const TGun& g = Gun[w];
  const int winner = SyouErabi(ErabiPoetry, w, 0);
  if (winner == 0) {
    Say(g.Aide, "詩作の宴の優勝者、残念ながら、%s該当者なし。");
    return;
  }
  Form2->SWMsg(SWMsgPoetry, g.Aide, winner, SWBtnOk, WithLineBreaks("殿。%s"));
  Form2->SWMsg(SWMsgNamed, g.Ruler, winner, SWBtnOk,
               WithLineBreaks("。%sさすが、我が陣営を代表する文士。%s良い詩は心を打つ、盛宴の記念にもなるしのう。"));
  Say(winner, "はい。%s気にいって頂けたなら、嬉しく思います。");
  Honour(winner);
}

void HoldFestival(int w) {
  const TGun& g = Gun[w];
  const int proposer = SyouErabi(ErabiHqCounsellor, w, 4);
  Say(proposer, "せっかく、莫大な経費を使ったのですから、記念式典を執り行いましょう。%s");
  Say(g.Ruler, "おお、それは名案じゃ。%sすぐに開催せよ。");
  platform::Pause(OpSpeed * 80 + 700);
  Say(g.Aide, "祭典ついでに、諸将を競わせて、その技量を見比べる事は、人事にも役立ちます。");
  Say(g.Ruler, "うむ.....。%s我らのかけがえの無い人材達。%s立派なものじゃ。");
  Say(g.Aide, "はい.....。%sこうして、つつがなく祭典などを催していると、%s今が、明日をも知れぬ乱世だという事を忘れますし。");
  Say(g.Ruler, "うむ。%sきっと、我が手でこの乱世を鎮めてみせる。");
  platform::Pause(OpSpeed * 80 + 700);
  Say(g.Aide, "武芸大会、詩作の宴。それぞれ盛況の内に幕を閉じました。%s各優勝者も決まったようでございます。");
  Say(g.Ruler, " うむ。%s");
  // The winners are picked only inside these two calls, after the aide has announced them, so
  // either contest can still end without one.
  HoldTournament(w);
  HoldPoetryBanquet(w);
  Say(g.Aide, "記念式典を終了いたします。%s");
}

void ShowCeremony(int w, int cost) {
  const TGun& g = Gun[w];
  ShowEventImg(TileCeremony);
  platform::Pause(OpSpeed * 100 + 700);
  // ExecPalace has already raised the level, so a palace built from 0 arrives here as 1 and reads
  // entry 0. Any level outside the three lines passes without an announcement.
  const int level = g.PalaceLevel;
  if (level >= 1 && level <= 3) Say(g.PalaceSyou, kPalaceDone[level - 1]);
  RedrawStatusPanels();
  SayByAide(w, FormatText("[%d]兵糧を大宮殿造営の費用にあてました。", cost));
  UWMsg(0, 0, FormatText(" 宮殿造営の結果、%s全配下の忠誠が[+%d]上昇しました。", kNl, 1));
  // A festival needs a court of some size.
  const int quorum = rnd(4);
  // A draw of 2 asks for at least 6 vassals; with 5 the ceremony ends here without contests.
  if (g.SyouCount < quorum + 4) {
    Say(g.Aide, "落成式を終了いたします。%s");
  } else {
    HoldFestival(w);
  }
  if (TForm1* form = MainWindow()) form->pnlHaikei.Hide();
}

}  // namespace

void ExecPalace(int w) {
  TGun& g = Gun[w];
  // Set before the check, so the policy ends whether or not the person in charge still serves w. A
  // failure returns with food, fame and palace level untouched.
  g.Policy = PolRest;
  if (!ServesInPlay(g.PalaceSyou, w)) {
    if (w == PlayerGun) SayByAide(w, FormatText("造営政策は失敗しました。%s", kNl));
    return;
  }
  // Priced by the level before the raise: going from 0 to 1 costs 300000, from 1 to 2 costs
  // 400000.
  int food = -300000 - 100000 * g.PalaceLevel;
  g.PalaceLevel = static_cast<std::int8_t>(g.PalaceLevel + 1);
  // The army pays what it has, down to nothing; the fame follows what was paid.
  AddFood(0, w, food);
  // A full payment of 300000 gives 15 fame; a payment below 20000 gives none.
  int fame = (-food) / 20000;
  AddGunFame(w, fame);
  if (w == PlayerGun) {
    UWMsg(0, 0, FormatText(" 大宮殿を造営しました。%s名声が[+%d]上昇しました。", kNl, fame));
  }
  int authority = -10;
  AddGunFame(GunKan, authority);
  HoldPalaceCeremony(food);
}

// Works for ActGun rather than a parameter, so the builder must be the acting warlord. The cost is
// the change in food, hence negative, and serves only the player's message.
void HoldPalaceCeremony(int cost) {
  const int w = ActGun;
  const bool player = w == PlayerGun;
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    if (!ServesInPlay(p, w)) continue;
    // The ceremony's message states this +1 as a constant of its own, so the two must be changed
    // together.
    int loyalty = 1;
    AddSyouLoyalty(p, loyalty);
    if (player) {
      for (int i = 0; i < 3; ++i) RevealSyouSkill(p);
    }
  }
  if (player) ShowCeremony(w, cost);
  TGun& g = Gun[w];
  int merit = 30;
  AddSyouMerit(g.PalaceSyou, merit);
  const int strain = rnd(6);
  int health = -(strain + 8);
  ThePolicyCalls.AddSyouHealth(g.PalaceSyou, health);
  // Cleared last, because the announcement, the merit and the health loss above still read the
  // person in charge.
  g.PalaceSyou = 0;
}
