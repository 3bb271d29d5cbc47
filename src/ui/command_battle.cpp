// The sortie and the battle orders: appointing the vanguard and the staff officer, marching out,
// and the total retreat.
#include <cstdint>
#include <string>

#include "battle/battle_machine.h"
#include "battle/battle_state.h"
#include "battle/campaign.h"
#include "platform/application.h"
#include "platform/events.h"
#include "state/adders.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/selection.h"
#include "turn/turns.h"
#include "ui/command_cursors.h"
#include "ui/command_panel.h"
#include "ui/command_speech.h"
#include "ui/command_steps.h"
#include "ui/draw_units.h"
#include "ui/message_box.h"
#include "ui/person_window.h"
#include "ui/ui_modes.h"

namespace {

constexpr int RetreatAskedFromMorale = 30;  // a side this spirited is asked before it retreats

// The pick marks of the appointed commanders are painted over in the player's colour.
void ClearAppointMarks() {
  for (const int p : {BtlSide[0].Vanguard, BtlSide[0].Staff}) {
    if (p != 0) DrawSyouUnit(p, PlayerGun);
  }
}

void SendOutSortie() {
  TBtlSide& side = BtlSide[0];
  DiluteFarmRate(PlayerGun, side.SideTroops / 10);
  TGun& g = Gun[PlayerGun];
  g.Troops -= side.SideTroops;
  g.Food -= side.SideFood;
  if (ActGun == PlayerGun) {
    ActCount = static_cast<std::int8_t>(ActCount + 20);
    UiMode = UiMarching;
    DecideDefence();
  } else {
    StartBtl();  // the player's army answers an attack
  }
}

void CallOffSortie() {
  if (ActGun == PlayerGun) {
    UWMsg(0, 0, " 出兵を中止しました。");
    PromptPlayerAction();
    return;
  }
  // A defender must still answer the attack: the troops are chosen anew.
  BtlSide[0].Vanguard = 0;
  BtlSide[0].Staff = 0;
  SelectSortieTroops();
}

}  // namespace

void PickVanguard() {
  UiMode = UiPickVanguard;
  UWMsg(0, 0, " どの将を先鋒に任命しますか?\r\n");
  platform::App().SetScreenCursor(CursorVanguardPick);
}

void PickStaff() {
  UiMode = UiPickStaff;
  UWMsg(0, 0, " どの将を参軍に任命しますか?\r\n");
  platform::App().SetScreenCursor(CursorStaffPick);
}

void MarchOut() {
  platform::App().SetScreenCursor(platform::crDefault);
  const TBtlSide& side = BtlSide[0];
  if (side.Vanguard == 0 && side.Staff == 0) {
    UWMsg(0, 0, "戦闘の指揮官がいないと出兵できません。\r\n出陣する将を先鋒や参軍に任命してください。");
    AideSays("先鋒や参軍に配下の人物を任命して下さい。");
    SetUserButtons(111);
    return;
  }
  const int leader = GetBtlLeader(0);
  const int target = BtlState.TgtTosi;
  UWMsg(1500 + target, leader, FormatText("に%s兵力[%d]で出兵します。", "\r\n", side.SideTroops));
  CounselSortie();
  const bool yes = AgreesTo(leader, "に出兵いたしますか?", SWMsgCity + target);
  ClearAppointMarks();
  if (yes) {
    SendOutSortie();
  } else {
    CallOffSortie();
  }
}

void OrderTotalRetreat() {
  if (BtlSide[0].Morale >= RetreatAskedFromMorale && !AgreesTo(GetBtlLeader(0), "本当に、\r\n総退却しますか?")) {
    UWMsg(0, 0, " 総退却を中止しました。");
    SetUserButtons(BtlState.TurnNo == 0 ? 11 : 101);
    return;
  }
  UWMsg(0, 0, " 退却しました。");
  RetreatBtlSide(0);
}
