// After a levy: up to three vassals volunteer to raise more soldiers, among a foreign people of a
// city of the warlord's or from local sources of their own.
#include <string>

#include "platform/rnd.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/random_city.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/policy_event_steps.h"
#include "turn/policy_events.h"
#include "ui/message_box.h"
#include "ui/person_window.h"

namespace {

constexpr int kMostVolunteers = 3;
constexpr int kTroopsCeiling = 998999;
constexpr int kHealthToAgree = 30;

constexpr const char* kLocalLevy[] = {
    "私にまとまった精兵の心当たりがございます。%s我が軍への参加を呼びかけて参りましょうか?",
    "兵に加わってくれそうな武装部落を調べて参りました。%s我が軍への参加を要請致しましょうか?",
    "我らに心を寄せてくれる地域を知っております。%s兵員参加を打診いたしましょうか?",
    "賊徒を統べる顔役に心当たりがございます。%s我らの徴兵への協力を依頼致しましょうか?",
    "募兵でしたら、%s領内の裕福な名家に、%s協力を求めて参りましょうか?",
};

// A city of w where a foreign people lives and the land is rich enough, found in the volunteer's
// few tries; 0 when none.
int FindTribeTosi(int w, const TSyou& v) {
  // Naisei 70 gives 11 tries. Cities of other warlords and cities without a tribe use up tries
  // too.
  const int tries = v.Naisei / 7 + 1;
  for (int i = 0; i < tries; ++i) {
    const int c = RandomCity();
    const TTosi& t = Tosi[c];
    if (t.Tribe <= 1) continue;
    const int die = rnd(20);
    // With luck 2 and a die of 10 the land must be developed beyond 100.
    if (die * (7 - TurnLuck) + 50 < t.Develop && t.Owner == w) return c;
  }
  return 0;
}

std::string BarbarianProposal(int c) {
  const int k = rnd(3);
  const std::string tribe = Syou[Tosi[c].Tribe].Name.Str();
  if (k == 0) return FormatText("から、%s[%s]の精強な蛮兵を徴兵して、戦力を整備すべきです。%s徴兵いたしますか?", kNl, tribe.c_str(), kNl);
  if (k == 1) return FormatText("の勢力を削ぐ為にも、%s[%s]の蛮兵を徴兵すべきです。%s徴兵いたしますか?", kNl, tribe.c_str(), kNl);
  return WithLineBreaks("から、%s戦闘的な蛮兵を大量に募兵して、戦力を充実させましょう。%s徴兵いたしますか?");
}

// Volunteer v levies among the tribe of city c (c > 0) or locally with the story r.
void Levy(int w, int v, int c, int r) {
  TSyou& s = Syou[v];
  const bool player = w == PlayerGun;
  const int skill = GetSyouValour(v) + s.Heihou + s.Naisei + s.Gaikou;
  int merit = 3;
  bool failed = false;
  if (c == 0) {
    const int die = rnd(70);
    // Only a local levy can fail, and a higher r makes that rarer: with skill 60 and luck 1, r = 0
    // fails on a die of 64 to 69, r = 2 never.
    failed = die - 4 * (TurnLuck + r) >= skill;
  }
  if (failed) {
    if (player) {
      UWMsg(3, v, "が臨時徴兵に失敗しました。");
      Tell(SWMsgPlain, v, WithLineBreaks("ざ、残念ながら、兵を集められませんでした...。%s申し訳ありません。"));
    }
  } else {
    const int die = rnd(40);
    // Food is negative throughout. Die 10, skill 70, fame 100 and luck 2 give -100 * 47 = -4700;
    // year 5 makes it -6200, which raises 2066 soldiers.
    int food = -(die + skill + 20) * (Gun[w].Fame / 20 + TurnLuck + 40);
    if (Year < 10) food -= (10 - Year) * 300;
    if (c > 0) {
      food -= 2500;
      // Divides a negative amount, so development falls: -8700 takes 10 points.
      ChangeDevelop(c, food / 800);
      ChangeSupport(c, 4);
    }
    AddFood(0, w, food);
    // Worked out after AddFood from what the variable then holds, so the order of these calls
    // matters.
    int troops = -(food / 3);
    AddTroops(0, w, troops);
    if (player) {
      UWMsg(3, v, FormatText("が臨時募兵を[%d]行いました。", troops));
      Tell(SWMsgPlain, v, FormatText("[%d]の精兵を臨時募兵できました。", troops));
    }
    merit = 7;
  }
  // Failure still earns 3 merit, and either way the volunteer loses 10 to 17 health.
  ChangeMerit(v, merit);
  const int strain = rnd(8);
  ChangeHealth(v, -(strain + 10));
  if (player) RedrawAfterDeed(v);
}

void Volunteer(int w, int v) {
  const bool player = w == PlayerGun;
  const TSyou& s = Syou[v];
  const int c = FindTribeTosi(w, s);
  int r = 0;
  bool yes = false;
  if (c > 0) {
    yes = player ? PlayerAgrees(SWMsgCity + c, v, BarbarianProposal(c)) : s.Health > kHealthToAgree;
  } else {
    // The story is drawn only for a local levy; r stays 0 for a tribe, where Levy does not use it.
    r = rnd(5);
    yes = player ? PlayerAgrees(SWMsgPlain, v, WithLineBreaks(kLocalLevy[r])) : s.Health > kHealthToAgree;
  }
  if (yes) Levy(w, v, c, r);
}

}  // namespace

void RunLevyEvent() {
  const int w = ActGun;
  if (w < GunFirst || w > GunActorLast) return;
  int volunteers = 0;
  // Troops are read again before each candidate, because the levy just made may have reached the
  // ceiling.
  for (int j = SyouFirst; j <= SyouRegularLast && volunteers < kMostVolunteers && Gun[w].Troops < kTroopsCeiling; ++j) {
    const TSyou& s = Syou[j];
    if (s.SyouGun != w || s.Status < 0) continue;
    const int zeal = rnd(50);
    // Each earlier volunteer raises the bar by 3, so a second or third needs more loyalty or
    // Naisei.
    if (zeal + 3 * volunteers >= s.Loyalty + s.Naisei / 8 + 4) continue;
    const int strain = rnd(10);
    if (strain + TurnLuck + 20 >= s.Health) continue;
    // Counted before the question, so a declined offer also uses up one of the three places.
    ++volunteers;
    Volunteer(w, j);
  }
}
