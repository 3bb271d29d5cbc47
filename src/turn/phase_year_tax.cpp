// The yearly tax phase: 年間収税ﾌｪｲｽﾞ.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "events/court.h"
#include "events/uprisings.h"
#include "platform/rnd.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/nearest.h"
#include "turn/phases.h"
#include "ui/drawing.h"
#include "ui/options.h"
#include "ui/person_window.h"

namespace {

// The food tax: more cities cost more to govern, administration brings more in.
void CollectFoodTax(int w) {
  const TGun& g = Gun[w];
  int tax = NearestInt((1000 - 235 * std::log(static_cast<double>(g.TosiCount)) + 3 * g.Admin) *
                       g.Income);
  AddFood(0, w, tax);
}

// The yearly drift of vassal p's loyalty towards warlord w (1..7).
int LoyaltyDrift(int p, int w) {
  const TSyou& s = Syou[p];
  const TGun& g = Gun[w];
  const int liked = Syou[g.Chancellor].FavPolicy;
  int d = 0;
  if (rnd(10) * 100 > g.Fame + g.FameBonus) {  // a little-known lord
    if (s.FavPolicy == PolBenevolence && liked == PolCollect) --d;
    if (s.FavPolicy == PolCollect && liked == PolBenevolence) --d;
    if (rnd(6) >= s.Fidelity) {
      if (rnd(6) >= s.Fidelity) --d;
    }
  }
  if (g.Food <= 0) {  // an army without food
    if (rnd(6) + 1 >= s.Fidelity) --d;
  }
  if (s.Fidelity == 6) {
    if (rnd(3) == 0) ++d;
  }
  if (rnd(6) > s.Loyalty + d) {  // low loyalty tends to recover
    if (rnd(6) > s.Loyalty + d) ++d;
  }
  if (s.FavPolicy != PolNone && s.FavPolicy == liked) {
    if (rnd(3) == 0) ++d;
  }
  return d;
}

void RunLoyaltyAndMerit() {
  for (int p = SyouFirst; p <= SyouLast; ++p) {
    const int w = Syou[p].SyouGun;
    if (w < GunFirst || w > GunNeutral) continue;
    if (w <= GunKan && Syou[p].Loyalty >= 0) {
      int d = LoyaltyDrift(p, w);
      AddSyouLoyalty(p, d);
    }
    int merit = 10;
    AddSyouMerit(p, merit);
  }
}

void RedrawStatusPanels() {
  DrawUGaku(UGakuMain, PlayerGun);
  DrawUGaku(UGakuWarlord, ShownGun);
}

// The trade routes by direction (TTosi.TradeDir 1..4).
constexpr std::string_view TradeDirName[] = {"", "北方", "東方", "西方", "南方"};
constexpr int TradeFood = 10000;

int OwnerGun(const TTosi& t) { return t.Owner >= GunFirst && t.Owner <= GunKan ? t.Owner : 0; }

void TellPlayer(int c, std::string_view text) {
  Form2->SWMsg(SWMsgCity + c, Gun[PlayerGun].Aide, 0, SWBtnOk, text);
  RedrawStatusPanels();
}

// A trade route feeds the city and, once the game runs, its owner's field army too.
void BringInTrade(int c) {
  TTosi& t = Tosi[c];
  MsgText = TradeDirName[t.TradeDir];
  int food = TradeFood;
  AddFood(c, 0, food);
  const int owner = OwnerGun(t);
  if (GamePhase < PhaseGame || owner == 0) return;
  AddFood(0, owner, food);
  if (owner != PlayerGun || OpMsgCut()) return;
  TellPlayer(c, FormatText("の%s貿易により[%d]兵糧増加しました。", MsgText.c_str(), TradeFood));
}

// A luck, famine or flood star on the city changes its yield, and one time in three the owner's
// tax as well.
void ApplyHarvestStar(int c) {
  TTosi& t = Tosi[c];
  const int kind = t.EventStar;
  int change = 0;
  int army_change = 0;
  std::string_view text;
  switch (kind) {
    case 1:
      change = t.TosiFood / 2;
      army_change = t.Develop * 100 + 3000;
      text = "の豊作で国庫が潤っております。";
      break;
    case 4:
      change = -(t.TosiFood / 2);
      army_change = -t.Develop * 90;
      text = "の凶作で収税に影響が出ました。";
      break;
    case 5:
      change = -(t.TosiFood / 5);
      army_change = -t.Develop * 50;
      text = "の長期に渡る豪雨のため、収税に影響が出ました。";
      break;
    default:
      return;
  }
  AddFood(c, 0, change);
  const int owner = OwnerGun(t);
  if (owner == 0 || Gun[owner].Rank < 0) return;
  if (rnd(3) != 1) return;
  AddFood(0, owner, army_change);
  if (owner == PlayerGun) TellPlayer(c, text);
}

}  // namespace

void HarvestTosi(int c) {
  if (c < TosiFirst || c > TosiLast) return;
  TTosi& t = Tosi[c];
  // The yield replaces the city's food. A local power's farmers yield more the less they
  // support it.
  const int yield =
      t.LocalPower > 0 ? (115 - t.Support) * t.Develop * 2 : t.Develop * (t.Support + 15) * 2;
  t.TosiFood = std::min(yield, StockMax);
  if (t.TradeDir >= 1 && t.TradeDir <= 4) BringInTrade(c);
  ApplyHarvestStar(c);
}

void RunYearTaxPhase() {
  CalcGunIncome();
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    if (Gun[w].Rank > RankWandering && Gun[w].TosiCount > 0) CollectFoodTax(w);
  }
  RedrawStatusPanels();
  for (int c = TosiFirst; c <= TosiLast; ++c) HarvestTosi(c);
  RunLoyaltyAndMerit();

  if (GamePhase >= PhaseZenjou) return;  // the court's events stop once the abdication has begun
  ShowTensiLament();
  if (rnd(6) + 2 > Year) CheckUprising();  // only in the first years
}
