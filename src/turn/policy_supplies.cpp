// The three policies that move food: levying turns it into soldiers, collecting takes it from the
// people at the cost of fame, benevolence gives it back to them for fame. Each is followed by an
// event among the vassals.
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/policies.h"
#include "turn/policy_steps.h"
#include "ui/person_window.h"

namespace {


}  // namespace

void ExecLevy(int w) {
  TGun& g = Gun[w];
  const int die1 = rnd(8);
  const int die2 = rnd(8);
  int food = -(die1 + die2 + 10 + g.Admin) * (g.Income / 4 + 40);
  // The first years of the age of war are lean: raising soldiers costs more.
  if (Year < 10) food -= (10 - Year) * 250;
  if (TurnLuck == 6) food *= 2;
  AddFood(0, w, food);
  int troops = -(food / 3);
  AddTroops(0, w, troops);
  if (w == PlayerGun) {
    SayByAide(w, FormatText("募兵の結果、[+%d]兵力増加しました。", troops));
    RedrawStatusPanels();
    if (g.Troops >= StockMax) {
      SayByAide(w, FormatText("中央軍兵数は[%d]が上限です。%s基本政策を変更いたしましては?", StockMax, kNl));
    }
  }
  ThePolicyCalls.RunLevyEvent();
}

void ExecCollect(int w) {
  TGun& g = Gun[w];
  const int die1 = rnd(8);
  const int die2 = rnd(8);
  int food = (die1 + die2 + 30 + g.Admin) * (g.Income / 3 + 200);
  if (TurnLuck == 1) food /= 2;
  int fame = -(food / 2000) - 1;
  AddFood(0, w, food);
  AddGunFame(w, fame);
  if (w == PlayerGun) {
    SayByAide(w, FormatText("徴収の結果、[+%d]兵糧増加しました。", food));
    RedrawStatusPanels();
  }
  // News for the player: a wandering army plunders in his land.
  const int camp = g.CampTosi;
  if (w != PlayerGun && g.Rank == RankWandering && camp >= TosiFirst && camp <= TosiLast &&
      Tosi[camp].Owner == PlayerGun) {
    SayByAide(PlayerGun, FormatText(" 流軍[%s]陣営が、我が領内で略奪を働いているようです。", g.Name.Str().c_str()));
  }
  ThePolicyCalls.RunCollectEvent();
}

void ExecBenevolence(int w) {
  TGun& g = Gun[w];
  if (g.Food > 0) {
    const int bags = rnd(5);
    int first_gift = -(bags + 7) * 200;
    AddFood(0, w, first_gift);
    const int mood = rnd(30);
    int fame = (-first_gift) / (360 - 2 * (mood + g.Admin));
    int second_gift = first_gift / TurnLuck - g.TosiCount * 750 - g.Food / 200;
    AddFood(0, w, second_gift);
    AddGunFame(w, fame);
    if (w == PlayerGun) {
      SayByAide(w, FormatText("仁政の結果、%s[%d]兵糧を施し、[+%d]名声上昇しました。", kNl, second_gift, fame));
      RedrawStatusPanels();
    }
  } else if (w == PlayerGun) {
    SayByAide(w, FormatText("民に施せるような兵糧がありません。%s政策を変更なされては?", kNl));
  }
  ThePolicyCalls.RunBenevolenceEvent();
}
