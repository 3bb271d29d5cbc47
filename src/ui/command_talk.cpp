// The talk commands (政治): the interview with a vassal, the treasure gift and the policy council.
#include <cstdint>

#include "state/tables.h"
#include "turn/councils.h"
#include "turn/interview.h"
#include "turn/treasures.h"
#include "ui/command_panel.h"
#include "ui/command_speech.h"
#include "ui/command_steps.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/person_window.h"
#include "ui/ui_modes.h"

void OpenTalkMenu() {
  UiMode = UiTalkMenu;
  SetCommandCaptions("個別面談", "政策会議", "中止");
  UWMsg(0, 0, " 個別面談または政策会議のどちらを行いますか?");
  SetUserButtons(111);
}

void PickInterviewee() {
  UiMode = UiPickInterviewee;
  UWMsg(0, 0, " 個別面談を行う配下を選んでください。");
  // Code 1 leaves just the third button on, and as UiPickInterviewee has no case in sbnUOkClick,
  // pressing it cancels.
  SetUserButtons(1);
}

void StartInterview() {
  // A non-zero units digit marks the talk action as spent, so code 221 no longer enables sbnU1 at
  // the next prompt.
  ActCount = static_cast<std::int8_t>(ActCount + 1);
  HoldInterview();
}

void AskPolicyCouncil() {
  UWMsg(0, 0, " 政策会議を行いますか?");
  if (!ChancellorAgrees("政策会議を行う。")) {
    Form2->ShowCancel();
    return;
  }
  UiMode = UiPolicyCouncil;
  // Counted after the chancellor's Yes, so a refusal leaves the talk free. ActCount 10 becomes 12,
  // which keeps the military digit.
  ActCount = static_cast<std::int8_t>(ActCount + 2);
  HoldPolicyCouncil();
}

void OfferGift() {
  UWMsg(3, MdlSyou, "に何を与えますか?");
  UiMode = UiGift;
  // Escape works only under this caption, and the third button then reaches CancelCommand, which
  // also hides the choice panel.
  MainWindow()->sbnUOk.SetCaption("中止");
  SetUserButtons(1);
  ShowTreasureList();
}
