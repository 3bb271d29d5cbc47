// The volunteer soldiers: a band that offers itself to a landed warlord's field army. It claims
// fewer men than it brings.
#include <cstdint>
#include <string>

#include "events/court_talk.h"
#include "events/visitors.h"
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/div_at_least_one.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/rank.h"
#include "ui/message_box.h"
#include "ui/refresh.h"

namespace {

// The band's real size, drawn when it is taken in: two to four times the claim k (thousands),
// plus up to 1497.
int RealSize(int k) {
  const int times = rnd(3);
  const int odd = rnd(500);
  return (times + 2) * k * 1000 + 3 * odd;
}

std::int64_t TroopsPerFood(const TGun& g) { return DivAtLeastOne(static_cast<std::int64_t>(g.Troops) * 100, static_cast<std::int64_t>(g.Food) + 1); }
std::int64_t TroopsPerIncome(const TGun& g) { return DivAtLeastOne(g.Troops, static_cast<std::int64_t>(g.Income) + 1); }

void TakeIn(int w, int r) {
  AddTroops(0, w, r);
  int fame = 2;
  AddGunFame(w, fame);
  UpdateGunRank(w);
}

int AideWisdom() {
  const TSyou& aide = Syou[PlayerAide()];
  return aide.Heihou + aide.Naisei;
}

// The first person of the headquarters, seat 7 down to 0, who may speak beside the aide.
int OtherAdviser(int w) {
  for (int k = SeatCount - 1; k >= 0; --k) {
    const int p = Gun[w].Seat[k];
    if (p > 0 && p <= SyouLast && Syou[p].Status >= 0 && p != PlayerAide()) return p;
  }
  return 0;
}

// After the band is counted: content when the army can feed and pay for it, else the aide, or
// the figure alone, sees through the band.
void Afterthought(int w, const TGun& before) {
  if (TroopsPerFood(before) < 85 && TroopsPerIncome(before) < 800) {
    CourtSays(PlayerFigure(), WithLineBreaks("......まあ、%sあらためて増兵する手間が省けて、良かったとするか。"));
    return;
  }
  const int doubt = rnd(20);
  if (doubt + 20 < AideWisdom()) {
    CourtSays(PlayerAide(), WithLineBreaks("彼らは数を少なく偽って、%s我が軍に入り込んだのです。"));
    CourtSays(PlayerAide(), WithLineBreaks("さりとて追い返せば、%s近隣の村々を%s略奪して回ったでしょう。"));
    if (const int adviser = OtherAdviser(w); adviser != 0) {
      CourtSays(adviser, WithLineBreaks("しかし、兵が増えれば、我が軍の兵糧の出費も大変じゃぞ。%s"));
    }
    CourtSays(PlayerAide(), WithLineBreaks("全土で増えすぎた雑兵や流民を、如何に元の良民に変えて行くか。%s為政者には頭の痛い問題です...。"));
  } else {
    CourtSays(PlayerFigure(), WithLineBreaks("奴ら、数をごまかしおったな。%s黄巾や賊の残党で%s膨れ上がっておるのか....。"));
  }
}

void OfferToPlayer(int w, int k) {
  UWMsg(0, 0, " 義勇兵がやって来ました。");
  CourtSays(PlayerAide(), FormatText("%s。%s我が軍に参加したいと、義勇兵の一団が来ております。", CallName().c_str(), kNl));
  CourtSays(PlayerAide(), FormatText("彼らが言うには、%s約%d千人ほどいるらしいのですが、%s我が軍への参加を許可しますか?", kNl, k, kNl));
  const int insight = rnd(20);
  bool accepted = false;
  if (insight + 30 < AideWisdom()) {
    CourtSays(PlayerFigure(), FormatText("ほう。%s%d千の兵か....。", kNl, k));
    CourtSays(PlayerAide(), WithLineBreaks("数百人規模の集団が、幾つも集まって出来た一時的な団体です。%sただし、実数はもっと多いでしょう。"));
    accepted = CourtAsks(PlayerFigure(), WithLineBreaks("ふうむ。%s%s%s(どうしようか?)"));
  } else {
    accepted = CourtAsks(PlayerFigure(), FormatText("ほう。%s%d千の兵か....。%s%s(どうしようか?)", kNl, k, kNl, kNl));
  }
  if (!accepted) {
    CourtSays(PlayerFigure(), WithLineBreaks("いや、%sここで兵を得なくとも、我らには精兵がある。%s我らの収入に合わせてその都度、増員して行こう。"));
    return;
  }
  CourtSays(PlayerFigure(), WithLineBreaks("うむ、%s受け入れようではないか。%sここで兵が増えれば、徴兵の手間も省ける。"));
  const int r = RealSize(k);
  CourtSays(PlayerAide(), FormatText("中央軍の兵が[+%d]兵数増加しました。", r));
  CourtSays(PlayerFigure(), FormatText("......。%s%d千の兵と言っていたわりには、ちと多いようだが.....?", kNl, k));
  const TGun before = Gun[w];
  Afterthought(w, before);
  TakeIn(w, r);
  RefreshAll(1);
}

}  // namespace

void VisitVolunteers() {
  const int pick = rnd(6);
  const int w = pick + 1;
  if (Gun[w].Rank != RankRebel && Gun[w].Rank != RankOfficial) return;
  const int claim = rnd(7);
  const int k = claim + 3;
  if (w == PlayerGun) {
    OfferToPlayer(w, k);
    return;
  }
  const TGun& g = Gun[w];
  const int hunger = rnd(20);
  if (hunger + 70 <= TroopsPerFood(g)) return;
  const int means = rnd(200);
  if (means + 600 <= TroopsPerIncome(g)) return;
  TakeIn(w, RealSize(k));
}
