#pragma once
// The game clock: the only place where game time advances. One call of ProceedTime is a run of the
// clock; it plays ticks of three days, the yearly and seasonal phases and the warlords' turns, and
// returns at the player's prompt, at a decision the player must take, or at the end of the game.
#include <functional>
#include <string_view>

// Plays one run of the clock. The caller has locked the command buttons and set Busy.
void ProceedTime();

// The routines a run of the clock hands its work to. They are the game's own routines unless a
// test puts others in their place to watch the clock by itself.
struct ClockCalls {
  std::function<void(std::string_view text)> StatusLine;
  std::function<void(std::string_view caption)> SetCaption;
  std::function<void(int level)> RefreshAll;
  std::function<void()> ProcessMessages;
  std::function<void(int milliseconds)> Pause;
  std::function<void(int year)> RecordRekiZu;
  std::function<void()> RunYearTaxPhase;
  std::function<void()> RunSeasonPhase;
  std::function<bool(int w)> CheckGunDestroyed;
  std::function<bool(int w)> CheckChancellor;
  std::function<bool()> CheckUnification;
  std::function<bool()> RunKanDecline;
  std::function<bool(int mode)> SaveLoadGame;
  std::function<void(int w)> CalcGunArmyPower;
  std::function<void()> RunPlayerTurn;
  std::function<bool()> RunAiTurn;
};

ClockCalls GameClockCalls();          // the game's own routines
extern ClockCalls TheClockCalls;      // what ProceedTime calls; GameClockCalls() at start
