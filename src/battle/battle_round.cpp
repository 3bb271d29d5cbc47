// The opening of a battle turn: the turn counter, the food upkeep, the end checks with their
// outcomes, the computer's retreat tests and the order that opens the turn; and the retreat.
#include <algorithm>
#include <cstdint>

#include "battle/aftermath.h"
#include "battle/battle_codes.h"
#include "battle/battle_machine.h"
#include "battle/battle_sides.h"
#include "battle/march_decided.h"
#include "platform/color.h"
#include "platform/rnd.h"
#include "state/div_at_least_one.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "ui/battle_display.h"
#include "ui/command_panel.h"
#include "ui/command_speech.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/ui_modes.h"

namespace {

using btl::Gunbai;
using btl::Morale;
using btl::Troops;

constexpr int kIndependentGun = GunNeutral;

// From battle turn 1 on each side eats a tenth of its troops in food; a starving side loses a
// third of its troops and more, and its spirit. A side without troops has no morale.
void EatFood(int s) {
  TBtlSide& side = BtlSide[s];
  if (BtlState.TurnNo >= 1) {
    side.SideFood -= side.SideTroops / 10;
    if (side.SideFood <= 0) {
      side.SideFood = 0;
      side.SideTroops = std::max(0, side.SideTroops - (side.SideTroops / 3 + 100));
      int loss = rnd(20);
      loss += 20;
      side.Morale = static_cast<std::int16_t>(std::max(0, side.Morale - loss));
    }
  }
  if (side.SideTroops <= 0) side.Morale = 0;
  DrawBtlSideStatus(1, s);
}

// The outcome when one of the end conditions holds, else 0.
int FindOutcome() {
  if (MarchDecidedBattle()) return BtlAtkFailed;
  const int kind = BtlState.EngageKind;
  if ((kind == EngDemand || kind == EngSurrender) && BtlState.StratResult == 2) {
    return BtlState.ActSide == btl::Atk() ? BtlTalksAtk : BtlTalksDef;
  }
  const int atk = Morale(btl::Atk());
  const int def = Morale(btl::Def());
  if (atk <= 0 || def <= 0) {
    if (atk > 0) return BtlDefBeaten;
    if (def > 0) return BtlState.Engaged != 0 ? BtlAtkBeaten : BtlAtkFailed;
    return BtlAtkFailed;
  }
  if (BtlState.TurnNo > BtlState.TurnMax) return BtlAtkFailed;
  return 0;
}

bool IsIndependent(int s) { return BtlSide[s].SideGun == kIndependentGun; }
bool IsAttacker(int s) { return s == btl::Atk(); }

// A side whose spirit is far below the enemy's gives up.
bool MoraleGivesUp(int s) {
  const int o = 1 - s;
  const int k = (IsIndependent(s) ? 6 : 0) + (IsAttacker(s) ? 2 : 0);
  const int turn = BtlState.TurnNo;
  const int r = rnd(6);
  if (!(r + 22 - 2 * turn - k > Morale(s))) return false;
  return Morale(o) - 10 - turn - k > Morale(s) || DivAtLeastOne(Morale(o), Morale(s) + 1) >= 3;
}

// A side short of food goes home, unless the enemy is nearly broken.
bool FoodGivesUp(int s) {
  const int o = 1 - s;
  const int k = (IsIndependent(s) ? -3 : 0) + (IsAttacker(s) ? 5 : 0);
  const int ratio = DivAtLeastOne(BtlSide[s].SideFood * 100, Troops(s) + 1);
  if (ratio > 10) {
    const int r = rnd(8);
    if (r + 5 > Morale(o)) return false;
  }
  const int r = rnd(10);
  if (!(r + 12 - 2 * BtlState.TurnNo + Gunbai(s) / 8 - k > ratio)) return false;
  BtlState.FoodRetreat = 1;
  return true;
}

// A side far outnumbered retreats, unless it is still strong and the enemy nearly broken.
bool TroopsGiveUp(int s) {
  const int o = 1 - s;
  const int k = (IsIndependent(s) ? 50 : 0) - (IsAttacker(s) ? 50 : 0);
  const int strong = rnd(100);
  if (Troops(s) > strong + 100) {
    const int r = rnd(8);
    if (r + 5 > Morale(o)) return false;
  }
  const int r = rnd(100);
  return r + Gunbai(s) + 220 - k > Troops(s) && Troops(o) > Troops(s);
}

// The computer's retreat tests, by morale, food and troops, each trying side 1 before side 0; the
// player's side of a shown battle is never tested. The side that gives up, or -1.
int FindRetreatingSide() {
  for (bool (*gives_up)(int) : {MoraleGivesUp, FoodGivesUp, TroopsGiveUp}) {
    for (int s = 1; s >= 0; --s) {
      if (s == 0 && btl::Shown()) continue;
      if (gives_up(s)) return s;
    }
  }
  return -1;
}

// The order buttons of a battle turn: the advance in turn 0, the engagement later.
void ShowBtlOrders() {
  if (BtlState.TurnNo == 0) {
    SetCommandCaptions("－－", BtlState.AtkSide == 0 ? "侵攻" : "迎撃出陣", "総退却");
    SetUserButtons(11);
  } else {
    SetCommandCaptions("戦闘", "－－", "総退却");
    SetUserButtons(101);
  }
}

}  // namespace

void DrawBtlTurn() {
  if (!btl::Shown()) return;
  TForm1* form = MainWindow();
  if (form == nullptr) return;
  platform::Canvas& canvas = form->imgHaikei.PictureCanvas();
  canvas.brush = {platform::clSilver, platform::BrushStyle::Solid};
  canvas.TextOut(242, 1, FormatText("ﾀｰﾝ:%d/%d", BtlState.TurnNo, BtlState.TurnMax));
}

void StartBtlRound() {
  BtlState.FoodRetreat = 0;
  BtlState.TurnNo = static_cast<std::int8_t>(BtlState.TurnNo + 1);
  DrawBtlTurn();
  for (int s = 0; s <= 1; ++s) EatFood(s);
  if (const int outcome = FindOutcome(); outcome != 0) {
    BtlState.Scene = static_cast<std::int8_t>(outcome);
    UiMode = UiBtlEnd;
    RunBtlTimer();
    return;
  }
  if (BtlState.TurnNo >= 1) {
    if (const int s = FindRetreatingSide(); s >= 0) {
      RetreatBtlSide(s);
      return;
    }
  }
  UiMode = UiBtlOrder;
  if (btl::Shown()) {
    ShowBtlOrders();
    UWMsg(0, 0, " 作戦行動をどうぞ。");
  } else {
    GiveAutoOrder();
  }
}

void GiveAutoOrder() {
  if (BtlState.TurnNo == 0) {
    AdvanceBtl();
  } else {
    EngageBtl();
  }
}

void RetreatBtlSide(int s) {
  BtlState.Scene = static_cast<std::int8_t>(BtlSide[s].SideKind == SideInvading ? BtlAtkFailed : BtlDefRetreated);
  UiMode = UiBtlEnd;
  if (btl::Shown() && BtlState.Engaged != 0) {
    const int chance = rnd(6);
    const int chancellor = Gun[PlayerGun].Chancellor;
    if (chance == 1 && BtlSide[1 - s].SideGun == PlayerGun && chancellor != 0 &&
        (BtlSide[0].Vanguard == chancellor || BtlSide[0].Staff == chancellor)) {
      UiMode = UiBtlPursuit;
    }
  }
  RunBtlTimer();
}
