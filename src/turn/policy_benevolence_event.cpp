// After benevolence: the cities prosper, and up to three vassals report from the land: a merchant's
// treasure map, villages in famine to be relieved, or bandits to be put down.
#include <string>

#include "platform/rnd.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/policy_event_steps.h"
#include "turn/policy_events.h"
#include "turn/policy_steps.h"
#include "turn/treasures.h"
#include "ui/draw_units.h"
#include "ui/message_box.h"
#include "ui/person_window.h"

namespace {

constexpr int kMostReports = 3;
constexpr int kReliefCeiling = 30000;
// Relief is considered only with more food than this. As it is not below kReliefCeiling, the cost
// can always be met, so change the two together.
constexpr int kFoodForRelief = 30000;

bool IsCoastal(int c) { return (c >= 13 && c <= 17) || c == 26 || c == 28; }

// A coastal city gets 海賊 in three draws of four. The remaining case and all inland cities get 山賊
// three times in four, otherwise 群盗.
const char* BanditName(int c) {
  const int sea = rnd(4);
  if (sea > 0 && IsCoastal(c)) return "海賊";
  const int hills = rnd(4);
  return hills > 0 ? "山賊" : "群盗";
}

void Relieve(int w, int p, int c, int b) {
  const bool player = w == PlayerGun;
  const TGun& g = Gun[w];
  const int need = rnd(100);
  // With need 40 and income 200 the cost is 340 * 50 = 17000; the ceiling then limits rich
  // warlords.
  int cost = (need + g.Income + 100) * 50;
  if (cost > kReliefCeiling) cost = kReliefCeiling;
  bool yes = false;
  if (player) {
    ScrollToTosi(c);
    Tell(SWMsgCity + c, p, "に飢えに困窮している村々があります。");
    yes = PlayerAgrees(SWMsgPlain, p,
                       FormatText("[%d]の兵糧の施しで救えます。%s我が君の恩徳をもって、救済しては頂けないでしょうか?", cost, kNl));
  } else if (g.Troops <= 0) {
    yes = true;  // an army without soldiers has every bag to spare
  } else {
    const int doubt = rnd(60);
    // Compares the food left per hundred soldiers with a bar of 100 to 159. Food 50000, cost 17000
    // and 30000 troops give 110, so he agrees only when doubt is below 10.
    yes = doubt + 100 < static_cast<long long>(g.Food - cost) * 100 / g.Troops;
  }
  if (!yes) {
    // Refusing costs the vassal one point of loyalty, whereas refusing a bandit fight costs
    // nothing.
    int d = -1;
    AddSyouLoyalty(p, d);
    if (player) Tell(SWMsgPlain, p, WithLineBreaks(".......。%s%s残念です...。"));
    return;
  }
  int food = -cost;
  AddFood(0, w, food);
  ChangeFame(w, 4);
  ChangeSupport(c, 15);
  ChangeMerit(p, 10);
  const int strain = rnd(5);
  ChangeHealth(p, -(strain + 5));
  int d = 1;
  AddSyouLoyalty(p, d);
  if (player) {
    UWMsg(0, 0, "困っている民に食料を施しました。");
    Tell(SWMsgPlain, p, WithLineBreaks("ありがとうございます。%s民衆も喜んでおりました。"));
    RedrawAfterDeed(p);
  }
  const int luck = rnd(8);
  // With b at 0 this is one chance in eight; a higher b widens it.
  if (luck <= b) FindTreasureMap(3, p, w, c);
}

void FightBandits(int w, int p, int c) {
  const bool player = w == PlayerGun;
  const char* name = BanditName(c);
  bool yes = false;
  if (player) {
    ScrollToTosi(c);
    yes = PlayerAgrees(SWMsgPlain, p, FormatText("周辺を荒らしている%sがおります。%s退治しますか?", name, kNl));
  } else {
    const int nerve = rnd(20);
    // The bar for skill is 20 to 39. Health must exceed 35 because a defeat takes 30 to 39 of it.
    yes = FightingSkill(p) > nerve + 20 && Syou[p].Health > 35;
  }
  if (!yes) return;
  const int strength = FightingSkill(p) * 110 + 100;
  const int d1 = rnd(18);
  const int d2 = rnd(18);
  const int d3 = rnd(18);
  // The dice give 7 to 58 hundred bandits before TurnLuck is taken off.
  const int bandits = (d1 + d2 + d3 + 7 - TurnLuck) * 100;
  const std::string beaten = FormatText("%sを征伐しました。", name);
  // Merit is earned even in defeat (10, 8 or 4), while the health cost climbs from 7-13 to 14-20
  // to 30-39. Fame and support fall only on defeat.
  switch (JudgeFight(strength, bandits)) {
    case FightResult::Clear: {
      const int k = VictoryFactor(strength, bandits);
      const int young = Year <= 10 ? 100 - 10 * Year : 0;  // the early years' bands are many
      // Strength 4500 against 3500 bandits gives k = 2. In year 3, young is 70, so 318 * 2 + 70 *
      // 7 = 1126 soldiers join.
      int troops = bandits / 11 * k + young * (k + 5);
      AddTroops(0, w, troops);
      if (player) {
        UWMsg(0, 0, beaten);
        Tell(SWMsgPlain, p, beaten);
        Tell(SWMsgPlain, Gun[w].Aide, FormatText("討伐した%sを軍に組み入れ、中央軍の兵が[%d]増えました。", name, troops));
      }
      ChangeFame(w, 2);
      ChangeSupport(c, 10);
      // The figures are fixed text, so they must be changed together with the two calls above; the
      // other outcomes do the same.
      if (player) UWMsg(0, 0, FormatText(" 民心が[+10]上昇しました。%s名声が[+2]上昇しました。", kNl));
      ChangeMerit(p, 10);
      const int strain = rnd(7);
      ChangeHealth(p, -(strain + 7));
      const int b = w == PlayerGun ? Beginner : 0;
      const int luck = rnd(10);
      if (luck <= b) FindTreasureMap(4, p, w, c);
      break;
    }
    case FightResult::Hard: {
      if (player) {
        UWMsg(0, 0, beaten);
        const char* line = Syou[p].SyouClass == ClassBukan ? "...苦戦の結果、なんとか%sを蹴散らしました。"
                                                          : "...苦戦の結果、なんとか%sを説得し、再発を防止しました。";
        Tell(SWMsgPlain, p, FormatText(line, name));
      }
      ChangeFame(w, 1);
      ChangeSupport(c, 7);
      if (player) UWMsg(0, 0, FormatText(" 民心が[+7]上昇しました。%s名声が[+1]上昇しました。", kNl));
      ChangeMerit(p, 8);
      const int strain = rnd(7);
      ChangeHealth(p, -(strain + 14));
      break;
    }
    case FightResult::Defeat: {
      if (player) {
        UWMsg(0, 0, FormatText("%s征伐に失敗しました。", name));
        Tell(SWMsgPlain, p, FormatText(".....う。%sざ、残念ながら、%sに返り討ちにされてしまいました...。", kNl, name));
      }
      ChangeFame(w, -1);
      ChangeSupport(c, -6);
      if (player) UWMsg(0, 0, FormatText(" 民心が[-6]低下しました。%s名声が[-1]低下しました。", kNl));
      ChangeMerit(p, 4);
      const int strain = rnd(10);
      ChangeHealth(p, -(strain + 30));
      break;
    }
  }
  if (player) RedrawAfterDeed(p);
}

// One report of p from city c; false when it was the last (a merchant's map turned up).
bool Report(int w, int p, int c, int b) {
  bool last = false;
  // More cities make the merchant rarer: with two cities and b at 0, two draws of 36 succeed, and
  // only where support is above 95.
  const int merchant = rnd(Gun[w].TosiCount * 3 + 30);
  if (merchant <= b + 1 && Tosi[c].Support > 95) {
    last = true;
    FindTreasureMap(2, p, w, c);
  }
  const int content = rnd(35);
  // The bar runs from 40 to 74: a city with support of 75 or more has no trouble to report, one at
  // 40 or less always has.
  if (content + 40 < Tosi[c].Support) return !last;
  const TSyou& s = Syou[p];
  const int hunger = rnd(100);
  // Naisei 60 gives 23 chances in 100 of a famine; when any of the three conditions fails, the
  // report is about bandits.
  if (hunger < s.Naisei / 3 + 3 && s.FavPolicy != PolCollect && Gun[w].Food > kFoodForRelief) {
    Relieve(w, p, c, b);
  } else {
    FightBandits(w, p, c);
  }
  return !last;
}

}  // namespace

// Improves the cities first, so the reports that follow are judged on the raised support. Vassals
// are then tried in number order, which gives low numbers the first claim on the limited reports.
void RunBenevolenceEvent() {
  const int w = ActGun;
  if (w < GunFirst || w > GunActorLast) return;
  const TGun& g = Gun[w];
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    if (Tosi[c].Owner != w) continue;
    ChangeSupport(c, g.Admin / 16 + 2);
    // The limit is tested before the gain, so a city at 129 still receives all of it.
    if (Tosi[c].Develop < 130) ChangeDevelop(c, g.Admin / 20 + 1);
  }
  const int b = w == PlayerGun ? Beginner : 0;
  int reports = 0;
  for (int p = SyouFirst; p <= SyouRegularLast && reports < kMostReports; ++p) {
    const TSyou& s = Syou[p];
    if (s.SyouGun != w || s.Status < 0) continue;
    // The argument stays positive only while Admin is below 120. A higher Admin narrows the draw
    // and so makes reports likelier.
    const int zeal = rnd(40 - g.Admin / 3);
    // Each report already made raises the bar by 3. Loyalty 5, Naisei 64 and b at 0 give 17, so
    // the first report needs a zeal of 16 or less.
    if (zeal + 3 * reports >= s.Loyalty + s.Naisei / 8 + 4 + b) continue;
    const int strain = rnd(10);
    if (strain + TurnLuck + 20 >= s.Health) continue;
    const int c = TosiOfSyou(p, w);
    if (c == 0) continue;
    // Counted before the report is made, so a quiet city or a refused proposal also uses up one of
    // the three.
    ++reports;
    if (!Report(w, p, c, b)) break;
  }
}
