#pragma once
// The player's and the computer warlords' turns, and the player's command prompt.
//
// A turn is a resumable machine on TurnStep: each step stores the number of the step that follows
// before it starts its work, so a turn cut short (a battle shown on screen, the player's choice of
// a chancellor, a title vote) continues where it stopped when it is entered again.
#include <functional>
#include <string_view>

// Plays or resumes the player's turn (warlord PlayerGun); the run of the clock ends after it.
void RunPlayerTurn();
// Plays or resumes the turn of computer warlord ActGun; true when the run of the clock that is
// going on must stop.
bool RunAiTurn();
// Puts the user panel into its waiting state: the command prompt, with the mouse handed back to
// the player.
void PromptPlayerAction();
// After a player's command: kind 0 marks the person list dirty, 1 the warlord list, 2 both, any
// other value neither; then the prompt, unless the player must first name a new chancellor.
void FinishPlayerAction(int kind);
// Continues the turn of ActGun after an interruption (a battle shown, a chancellor named).
void ResumeTurn();

// The routines the turns hand their work to. They are the game's own routines unless a test puts
// others in their place to watch the turns by themselves.
struct TurnCalls {
  std::function<void()> ProcessMessages;
  std::function<void(std::string_view text)> StatusLine;
  std::function<void()> DrawCities;  // cities 1..33 of the main map, in one batch
  std::function<void(int x, int y, int rate)> ScrollMMapTo;
  std::function<void(int level)> RefreshAll;
  std::function<void(int level)> RefreshSketch;
  std::function<void(int code)> SetUserButtons;
  std::function<void()> RebuildPlacement;
  std::function<void(int w)> SetGunAide;
  std::function<void(int w)> CalcGunAdmin;
  std::function<void()> CalcGunIncome;
  std::function<void(int w)> UpdateGunRank;
  std::function<void()> ExecPolicy;
  std::function<bool(int w)> CheckGunDestroyed;
  std::function<bool(int w)> CheckChancellor;
  std::function<void(int p)> FindSyouStar;
  std::function<void(int p)> RecommendSyouStar;
  std::function<bool()> HoldTitleCouncil;
  std::function<void(int mode)> RunAiRecruit;
  std::function<void()> RunAiInterview;
  std::function<void(int c, int w)> RelieveFamine;
  std::function<int()> DecideAiWanderResponse;
  std::function<void()> CalcTosiPower;
  std::function<void(int w)> CalcAttackScores;
  std::function<bool()> DecideAiAttack;
  std::function<bool()> DecideAiWander;
  std::function<void(int w)> RunAiPersonnel;
  std::function<void()> ChooseAiPolicy;
  std::function<void()> ChooseAiWanderPolicy;
  std::function<void()> ProceedTime;
  std::function<void()> PromptPlayerAction;
  std::function<void()> RunPlayerTurn;
  std::function<bool()> RunAiTurn;
};

TurnCalls GameTurnCalls();      // the game's own routines
extern TurnCalls TheTurnCalls;  // what the turns call; GameTurnCalls() at start
