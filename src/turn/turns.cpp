#include "turn/turns.h"

#include "events/event_stars.h"
#include "platform/system.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/ai_personnel.h"
#include "turn/clock.h"
#include "turn/endings.h"
#include "turn/evaluation.h"
#include "turn/life_cycle.h"
#include "turn/policies.h"
#include "turn/rank.h"
#include "turn/talent_stars.h"
#include "turn/titles.h"
#include "ui/command_panel.h"
#include "ui/drawing.h"
#include "ui/message_box.h"
#include "ui/ui_modes.h"

TurnCalls GameTurnCalls() {
  TurnCalls calls;
  calls.ProcessMessages = platform::ProcessMessages;
  calls.StatusLine = [](std::string_view text) { UWMsg(0, 0, text); };
  calls.DrawCities = [] {
    for (int c = TosiFirst; c <= TosiLast; ++c) DrawMMapTosi(MMapBatch, c);
  };
  calls.ScrollMMapTo = ScrollMMapTo;
  calls.RefreshAll = RefreshAll;
  calls.RefreshSketch = RefreshSketch;
  calls.SetUserButtons = SetUserButtons;
  calls.RebuildPlacement = RebuildPlacement;
  calls.SetGunAide = SetGunAide;
  calls.CalcGunAdmin = CalcGunAdmin;
  calls.CalcGunIncome = CalcGunIncome;
  calls.UpdateGunRank = UpdateGunRank;
  calls.ExecPolicy = ExecPolicy;
  calls.CheckGunDestroyed = CheckGunDestroyed;
  calls.CheckChancellor = CheckChancellor;
  calls.FindSyouStar = FindSyouStar;
  calls.RecommendSyouStar = RecommendSyouStar;
  calls.HoldTitleCouncil = HoldTitleCouncil;
  calls.RunAiRecruit = RunAiRecruit;
  calls.RunAiInterview = RunAiInterview;
  calls.RelieveFamine = RelieveFamine;
  calls.DecideAiWanderResponse = DecideAiWanderResponse;
  calls.CalcTosiPower = CalcTosiPower;
  calls.CalcAttackScores = CalcAttackScores;
  calls.DecideAiAttack = DecideAiAttack;
  calls.DecideAiWander = DecideAiWander;
  calls.RunAiPersonnel = RunAiPersonnel;
  calls.ChooseAiPolicy = ChooseAiPolicy;
  calls.ChooseAiWanderPolicy = ChooseAiWanderPolicy;
  calls.ProceedTime = ProceedTime;
  calls.PromptPlayerAction = PromptPlayerAction;
  calls.RunPlayerTurn = RunPlayerTurn;
  calls.RunAiTurn = RunAiTurn;
  return calls;
}

TurnCalls TheTurnCalls = GameTurnCalls();

void FinishPlayerAction(int kind) {
  if (kind == 0 || kind == 2) SyouDirty = 1;
  if (kind == 1 || kind == 2) GunDirty = 1;
  if (TheTurnCalls.CheckChancellor(PlayerGun)) return;  // the player names a chancellor first
  TheTurnCalls.PromptPlayerAction();
}

void ResumeTurn() {
  if (UiMode == UiGameOver) return;  // a finished game has no turn to go on with
  TheTurnCalls.ProcessMessages();
  UiMode = UiIdle;
  if (ActGun == PlayerGun) {
    TheTurnCalls.RunPlayerTurn();  // with TurnStep 9 straight to the prompt
    return;
  }
  Busy = 1;
  // A warlord destroyed while its turn was cut short has no turn left: the clock goes on.
  if (Gun[ActGun].Rank < 0) {
    TheTurnCalls.ProceedTime();
    return;
  }
  // With TurnStep 9 the computer's turn finishes its personnel step and runs the clock itself.
  TheTurnCalls.RunAiTurn();
}
