// What a click on a person's unit means in each interaction mode.
#include "turn/personnel.h"

#include "battle/battle_state.h"
#include "battle/campaign.h"
#include "platform/application.h"
#include "platform/events.h"
#include "state/format_text.h"
#include "state/tables.h"
#include "turn/life_cycle.h"
#include "turn/turns.h"
#include "ui/command_panel.h"
#include "ui/draw_units.h"
#include "ui/main_window.h"
#include "ui/map_sel.h"
#include "ui/message_box.h"
#include "ui/person_window.h"
#include "ui/ui_modes.h"

namespace {

void SetCaptions(const char* u1, const char* u2) {
  TForm1* form = MainWindow();
  if (form == nullptr) return;
  if (u1 != nullptr) form->sbnU1.SetCaption(u1);
  if (u2 != nullptr) form->sbnU2.SetCaption(u2);
}

void BackToInterviewPick(int kind, int person, const char* text) {
  UiMode = UiPickInterviewee;
  UWMsg(kind, person, text);
  SetUserButtons(1);
}

// The vassal to interview or to give a treasure to. The chancellor may receive a treasure but is
// not interviewed.
void PickInterviewee(int a) {
  const int p = PlayerGun;
  if (a <= 0) return;
  if (a == SyouKanryou) {
    BackToInterviewPick(0, 0, " 官僚とは面談できません。\r\n配下の人物ﾕﾆｯﾄを選択して下さい。");
    return;
  }
  if (Syou[a].SyouGun != p) {
    BackToInterviewPick(220, a, "");
    return;
  }
  const bool treasures = TreasureCount > 0;
  if (a == Gun[p].Chancellor) {
    if (!treasures) {
      BackToInterviewPick(0, 0, " 群雄や宰相と面談はできません。\r\n配下の人物ﾕﾆｯﾄを選択して下さい。");
      return;
    }
    UiMode = UiInterview;
    MdlSyou = static_cast<std::int16_t>(a);
    UWMsg(3, a, "に宝物を与えますか?");
    SetCaptions(nullptr, "宝物下賜");
    SetUserButtons(11);
    return;
  }
  UiMode = UiInterview;
  MdlSyou = static_cast<std::int16_t>(a);
  UWMsg(3, a, "と個別面談を行いますか?");
  SetCaptions("面談開始", "宝物下賜");
  SetUserButtons(treasures ? 111 : 101);
}

// A click on an appointed commander releases him from his post.
void Unappoint(int a) {
  TBtlSide& side = BtlSide[0];
  std::uint8_t* post = nullptr;
  if (a > 0 && a == side.Vanguard) {
    post = &side.Vanguard;
  } else if (a > 0 && a == side.Staff) {
    post = &side.Staff;
  }
  if (post == nullptr) {
    UWMsg(0, 0, FormatText(" 任命ボタンを押してから、配下の人物ﾕﾆｯﾄを選択して下さい。%s", kNl));
    return;
  }
  *post = 0;
  DrawSyouUnit(a, -1);
  UWMsg(0, 0, FormatText(" [%s]の任命を解除しました。%s出陣する将を任命してください。", Syou[a].Name.Str().c_str(), kNl));
  UiMode = UiAppoint;
  SetUserButtons(111);
}

// A civil official never leads the vanguard.
void PickVanguard(int a) {
  if (Syou[a].SyouClass == ClassBunkan && Syou[a].SyouGun == PlayerGun) {
    UWMsg(0, 0, " 先鋒職に文官は任命できません。\r\n出陣する将を任命してください。");
    UiMode = UiAppoint;
    platform::App().SetScreenCursor(platform::crDefault);
    SetUserButtons(111);
    return;
  }
  AppointSortieCommander(a);
}

// The aide speaks of person `about`; about himself, the bureaucrat speaks in his place.
int AideSpeaking(int about) {
  const int aide = Gun[PlayerGun].Aide;
  return aide == about ? SyouKanryou : aide;
}

// The successor of the player's dead or missing chancellor.
void PickChancellor(int a) {
  if (a < SyouFirst || a > SyouRegularLast) return;
  const int speaker = AideSpeaking(a);
  if (Syou[a].SyouGun != PlayerGun) {
    Form2->SWMsg(SWMsgNamed, speaker, a, SWBtnOk, "は配下ではありません。");
    return;
  }
  Form2->SWMsg(SWMsgNamed, speaker, a, SWBtnYesNo, "を後任の宰相に任命しますか?");
  if (Form2->ModalResult() != SWAnswerYes) return;
  SetChancellor(PlayerGun, a);
  ResumeTurn();
}

}  // namespace

void HandleSyouClick() {
  const int a = MapSel[MapSelIdx].HitSyou;
  if (!Syou.Contains(a)) return;
  switch (UiMode) {
    case UiIdle:
    case UiMoveWait:
      MoveSyouByClick();
      break;
    case UiPickInterviewee:
    case UiInterview:
      PickInterviewee(a);
      break;
    case UiAppoint:
      Unappoint(a);
      break;
    case UiPickVanguard:
      PickVanguard(a);
      break;
    case UiPickStaff:
      AppointSortieCommander(a);
      break;
    case UiPickChancellor:
      PickChancellor(a);
      break;
    default:
      break;
  }
}
