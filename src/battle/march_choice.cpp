// The march: the advance that opens a battle, and the choice of the scenes between the march and
// the first engagement (an event star over the battlefield, a march stratagem of the defender).
#include <cstdint>
#include <utility>

#include "battle/battle_codes.h"
#include "battle/battle_machine.h"
#include "battle/battle_sides.h"
#include "battle/fighting_panels.h"
#include "battle/march_decided.h"
#include "platform/rnd.h"
#include "state/div_at_least_one.h"
#include "state/tables.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/ui_modes.h"

namespace {

using btl::Atk;
using btl::Def;
using btl::Gunbai;
using btl::Troops;


// The star's picture over the battle view.
void ShowStarOverBattle(int star) {
  if (!btl::Shown()) return;
  TForm1* form = MainWindow();
  if (form == nullptr || form->EventStarImg[star] == nullptr) return;
  form->imgHaikei.PictureCanvas().Draw(150, 0, std::as_const(*form->EventStarImg[star]).Picture());
}

// The defender plays march stratagem `scene`; on a short route it costs a battle turn.
void PlayDefenderStratagem(std::int8_t scene) {
  BtlState.ActSide = BtlState.DefSide;
  BtlState.TgtSide = BtlState.AtkSide;
  BtlState.Scene = scene;
  if (BtlState.RouteKind < RouteCostsTurn) {
    BtlState.TurnNo = static_cast<std::int8_t>(BtlState.TurnNo + 1);
    DrawBtlTurn();
  }
  UiMode = UiBtlMarch;
  RunBtlTimer();
}

// Which march stratagem a cunning defender chooses.
std::int8_t ChooseDefenderStratagem() {
  if (rnd(6) > 3) return BtlMarchStrat73;
  const int r = rnd(6);
  if (r * 100 + 2800 > Troops(Def())) {
    const int r2 = rnd(3);
    if (r2 + 3 <= DivAtLeastOne(Troops(Atk()), Troops(Def()) + 1)) return BtlMarchStrat74;
  }
  return rnd(6) <= 1 ? BtlMarchStrat72 : BtlMarchStrat71;
}

}  // namespace

void AdvanceBtl() {
  UWMsg(0, 0, " 進軍");
  if (BtlState.RouteKind >= RouteCostsTurn) BtlState.TurnNo = static_cast<std::int8_t>(BtlState.TurnNo + 1);
  RedrawFightingPanels(true);
  BtlState.Scene = BtlState.RouteKind;
  UiMode = UiBtlMarch;
  RunBtlTimer();
}

void ChooseMarchScene() {
  const int star = Tosi[BtlState.TgtTosi].EventStar;
  if (BtlState.DefenceType != 0 && BtlState.Scene < BtlMarchStratFirst && (star == StarLuck || star == StarFamine)) {
    BtlState.Scene = BtlNoStar;
  }
  if (MarchDecidedBattle()) {
    StartBtlRound();
    return;
  }
  if (BtlState.Scene < BtlStarFirst && star >= StarLuck && star <= StarRoamingLast) {
    ShowStarOverBattle(star);
    BtlState.ActSide = 0;
    BtlState.TgtSide = 1;
    BtlState.Scene = BtlStarScene(star);
    UiMode = UiBtlMarch;
    RunBtlTimer();
    return;
  }
  if (BtlState.Scene == BtlStarMisfortune || BtlState.Scene == BtlStarPlague) {
    const int r = rnd(35);
    if (r <= Gunbai(Def()) && TurnLuck <= 3) {
      PlayDefenderStratagem(BtlMarchStrat75);
      return;
    }
  }
  if (BtlState.Scene < BtlMarchStratFirst) {
    const int r = rnd(80);
    if (r + TurnLuck < Gunbai(Def())) {
      const int r_def = rnd(40);
      const int r_atk = rnd(40);
      if (r_def + BtlSide[Def()].StratSum > r_atk + BtlSide[Atk()].StratSum) {
        PlayDefenderStratagem(ChooseDefenderStratagem());
        return;
      }
    }
  }
  RedrawFightingPanels(false);
  StartBtlRound();
}
