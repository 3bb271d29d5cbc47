#include "turn/clock.h"

#include <cstdio>

#include "events/court.h"
#include "platform/rnd.h"
#include "platform/system.h"
#include "state/adders.h"
#include "ui/save_load_game.h"
#include "state/tables.h"
#include "state/year_limit.h"
#include "turn/endings.h"
#include "turn/evaluation.h"
#include "turn/history_map.h"
#include "turn/life_cycle.h"
#include "turn/phases.h"
#include "turn/turns.h"
#include "ui/drawing.h"
#include "ui/main_caption.h"
#include "ui/message_box.h"
#include "ui/options.h"
#include "ui/ui_modes.h"

ClockCalls GameClockCalls() {
  ClockCalls calls;
  calls.StatusLine = [](std::string_view text) { UWMsg(0, 0, text); };
  calls.SetCaption = SetMainCaption;
  calls.RefreshAll = RefreshAll;
  calls.ProcessMessages = platform::ProcessMessages;
  calls.Pause = platform::Pause;
  calls.RecordRekiZu = RecordRekiZu;
  calls.RunYearTaxPhase = RunYearTaxPhase;
  calls.RunSeasonPhase = RunSeasonPhase;
  calls.CheckGunDestroyed = CheckGunDestroyed;
  calls.CheckChancellor = CheckChancellor;
  calls.CheckUnification = CheckUnification;
  calls.RunKanDecline = RunKanDecline;
  calls.SaveLoadGame = SaveLoadGame;
  calls.CalcGunArmyPower = CalcGunArmyPower;
  calls.RunPlayerTurn = RunPlayerTurn;
  calls.RunAiTurn = RunAiTurn;
  return calls;
}

ClockCalls TheClockCalls = GameClockCalls();

namespace {

ClockCalls& Calls() { return TheClockCalls; }

template <typename... Args>
void StatusLine(const char* format, Args... args) {
  char text[64];
  std::snprintf(text, sizeof text, format, args...);
  Calls().StatusLine(text);
}

// "『Vantrel』   Ver2.2    西暦193年 (第1期)": the year and the period 1..4 of the tick.
void ShowCaption() {
  char caption[96];
  std::snprintf(caption, sizeof caption, "%s %s    西暦%d年 (第%d期)", "『Vantrel』", "  Ver2.2",
                Year + YearBase, YearTick / TicksPerSeason + 1);
  Calls().SetCaption(caption);
}

// For warlords 1..6: a destruction that ends the game, or a chancellor vacancy the player must
// fill, ends the run at once.
bool RunStopChecks() {
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    if (Calls().CheckGunDestroyed(w)) return true;
    if (Calls().CheckChancellor(w)) return true;
  }
  return false;
}

// Past tick 120: the new year's snapshot and tax phase come before its new-year step. At the last
// year a 16-bit count holds, the clock plays that year again rather than wrap.
bool ChangeYear() {
  if (Year < YearLast) ++Year;
  YearTick = 1;
  StatusLine(" 年間収税ﾌｪｲｽﾞ <%d年>", Year + YearBase);
  Calls().RecordRekiZu(Year);
  Calls().RunYearTaxPhase();
  return RunStopChecks();
}

bool RunNewYearStep() {
  StatusLine(" 西暦%d年になりました。", Year + YearBase);
  ShowCaption();
  Calls().RefreshAll(1);
  Calls().ProcessMessages();
  Calls().Pause(OpSpeed * 40 + 200);
  if (Calls().CheckUnification()) return true;
  if (Calls().RunKanDecline()) return true;
  if (Year % 3 == 0) Calls().SaveLoadGame(1);  // the three-yearly save question
  return false;
}

bool RunSeasonStep() {
  StatusLine("季間自然変化ﾌｪｲｽﾞ <%d日>", YearTick * 3);
  Calls().RunSeasonPhase();
  Calls().RefreshAll(1);
  Calls().ProcessMessages();
  if (RunStopChecks()) return true;
  return Calls().RunKanDecline();
}

// A warlord 1..6 is drawn; one in play counts the draw and acts when its count is full.
bool DrawActingGun() {
  ActGun = static_cast<std::int8_t>(rnd(GunActorLast) + 1);
  TGun& g = Gun[ActGun];
  if (g.Rank < 0) return false;
  ++g.WaitTicks;
  if (g.WaitTicks < g.TurnInterval) return false;

  if (Calls().CheckUnification()) return true;
  if (RunStopChecks()) return true;
  Calls().CalcGunArmyPower(ActGun);
  int merit = 4;
  AddSyouMerit(g.Seat[SeatChancellor], merit);
  merit = 2;
  AddSyouMerit(g.Seat[SeatAide], merit);
  g.WaitTicks = 0;
  TurnStep = TurnBegin;
  if (ActGun == PlayerGun) {
    Calls().RunPlayerTurn();
    return true;
  }
  return Calls().RunAiTurn();
}

// One tick of three days; true when the run must end.
bool PlayTick() {
  ++YearTick;
  if (YearTick > TicksPerYear && ChangeYear()) return true;
  if (YearTick == 1 && RunNewYearStep()) return true;
  if (YearTick % TicksPerSeason == 0) {
    if (RunSeasonStep()) return true;
    if (YearTick == TicksPerYear) return false;  // the last act of the year: nobody is drawn
    ShowCaption();
  }
  return DrawActingGun();
}

}  // namespace

void ProceedTime() {
  if (UiMode == UiGameOver) return;  // a finished game never advances
  UiMode = UiIdle;
  ActCount = 0;
  Calls().ProcessMessages();
  platform::ReseedRandomFromTime();
  TurnLuck = static_cast<std::int16_t>(rnd(6) + 1);
  while (!PlayTick()) {
  }
}
