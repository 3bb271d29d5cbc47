// The three command buttons dispatch on UiMode; a mode a button has no branch for leaves the
// buttons switched off.
#include "ui/command_buttons.h"

#include "battle/battle_machine.h"
#include "state/tables.h"
#include "turn/talent_stars.h"
#include "ui/command_panel.h"
#include "ui/command_steps.h"
#include "ui/ui_modes.h"

// In UiRecruit the first two buttons answer the same offer: this one recruits by invitation, sbnU2
// by a visit. UiGameOver has a branch here alone, so the replay starts from this button.
void sbnU1Click() {
  SetUserButtons(0);
  switch (UiMode) {
    case UiIdle: OpenTalkMenu(); break;
    case UiRecruit: RecruitSyouStar(RecruitByInvitation, PlayerGun); break;
    case UiTalkMenu: PickInterviewee(); break;
    case UiInterview: StartInterview(); break;
    case UiMilitaryMenu: RallyDisperseOrMove(); break;
    case UiAppoint: PickVanguard(); break;
    case UiBtlOrder: EngageBtl(); break;
    case UiGameOver: StartReplay(); break;
    default: break;
  }
}

void sbnU2Click() {
  SetUserButtons(0);
  switch (UiMode) {
    case UiIdle: OpenMilitaryMenu(); break;
    case UiRecruit: RecruitSyouStar(RecruitByVisit, PlayerGun); break;
    case UiTalkMenu: AskPolicyCouncil(); break;
    case UiInterview: OfferGift(); break;
    case UiMilitaryMenu: PrepareCampaign(); break;
    case UiAppoint: PickStaff(); break;
    case UiBtlOrder: AdvanceBtl(); break;
    default: break;
  }
}

void sbnUOkClick() {
  SetUserButtons(0);
  switch (UiMode) {
    case UiIdle: EndTurn(); break;
    case UiAppoint: MarchOut(); break;
    case UiBtlOrder: OrderTotalRetreat(); break;
    // The third button doubles as 中止 in the sub-menus and map picks, so a mode with no case of its
    // own is cancelled. UiPickMove, for example, enables this button alone and lands here. A new
    // mode that gives the button another meaning needs its own case above.
    default: CancelCommand(); break;
  }
}
