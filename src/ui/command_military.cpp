// The military commands (軍事) of the prompt: the field army's rally, dispersal and move, and the
// choice of a campaign's target. The picks on the map carry the rally, move and target on.
#include <cstdint>

#include "battle/battle_state.h"
#include "state/tables.h"
#include "turn/camp.h"
#include "turn/turns.h"
#include "ui/command_panel.h"
#include "ui/command_speech.h"
#include "ui/command_steps.h"
#include "ui/flood_star.h"
#include "ui/message_box.h"
#include "ui/person_window.h"
#include "ui/ui_modes.h"

namespace {

bool PlayerIsWandering() { return Gun[PlayerGun].Rank == RankWandering; }

// The camp may not be left or marched out of while a flood holds it: the aide explains why.
void ReportFloodedCamp(const char* status, const char* spoken) {
  UWMsg(0, 0, status);
  AideSays(spoken);
  PromptPlayerAction();
}

void Disperse() {
  UWMsg(0, 0, " 分散配備を行いますか?");
  if (!ChancellorAgrees("分散配備を行う。")) {
    Form2->ShowCancel();
    return;
  }
  // Only a dispersal that took place is reported and counted as the turn's military action.
  if (SetGunCamp(PlayerGun, 0)) {
    UWMsg(0, 0, " 分散配備しました。");
    ActCount = static_cast<std::int8_t>(ActCount + 10);
  }
  PromptPlayerAction();
}

}  // namespace

void OpenMilitaryMenu() {
  UiMode = UiMilitaryMenu;
  if (PlayerIsWandering()) {
    SetCommandCaptions("移動", "挙兵", "中止");
    UWMsg(0, 0, " 移動または挙兵のどちらを行いますか?");
  } else {
    SetCommandCaptions("集結", "出兵", "中止");
    UWMsg(0, 0, " 集結または出兵のどちらを行いますか?");
  }
  SetUserButtons(111);
}

void RallyDisperseOrMove() {
  UiMode = UiRallyCheck;
  const int camp = Gun[PlayerGun].CampTosi;
  if (PlayerIsWandering()) {
    UiMode = UiPickMove;
    UWMsg(0, 0, " 移動先城エリアを選んでください。");
    SetUserButtons(1);
  } else if (camp == 0) {
    UiMode = UiPickRally;
    UWMsg(0, 0, " 集結を行う支配エリアを選んでください。");
    SetUserButtons(1);
  } else if (HoldsShownFloodStar(camp)) {
    ReportFloodedCamp(" 本拠に破水星が存在しているので集結解除できません。\r\n",
                      " 現在、中央軍は大雨と洪水に閉じ込められております。\r\n残念ながら、集結解除はできません。");
  } else {
    Disperse();
  }
}

void PrepareCampaign() {
  const int camp = Gun[PlayerGun].CampTosi;
  if (HoldsShownFloodStar(camp)) {
    ReportFloodedCamp(" 破水星の存在する城エリアからは出兵できません。\r\n",
                      " 現在、中央軍は大雨と洪水に閉じ込められております。\r\n残念ながら、出兵は不可能です。");
    return;
  }
  if (PlayerIsWandering()) {
    BtlState.SrcTosi = static_cast<std::uint8_t>(camp);  // the city the wandering army stays in
    UiMode = UiPickTarget;
    UWMsg(0, 0, "どの城エリアで挙兵しますか?");
    SetUserButtons(1);
    return;
  }
  if (camp == 0) {
    UWMsg(0, 0, " 集結している城エリアからしか出兵できません。\r\n");
    AideSays("恐れながら、\r\n中央軍が集結していないと、出兵を行えません。");
    PromptPlayerAction();
    return;
  }
  BtlState.SrcTosi = static_cast<std::uint8_t>(camp);
  UiMode = UiPickTarget;
  UWMsg(1000 + camp, 0, "からどの隣国エリアへ出兵を行いますか?");
  SetUserButtons(1);
}
