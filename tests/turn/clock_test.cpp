// The clock: the order of the yearly, new-year and seasonal steps, the draw of the acting warlord,
// the stop checks and the pauses. The routines the clock hands work to are replaced by recorders,
// so the trace of calls (draws included) is the oracle.
#include "turn/clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../state/blank_world.h"
#include "call_trace.h"
#include "platform/cp932.h"
#include "platform/scripted_random.h"
#include "state/year_limit.h"
#include "ui/options.h"
#include "ui/ui_modes.h"
#include "support/test_text.h"

namespace {

using turn_test::Trace;
using turn_test::TracingRandom;


// Each test sets the date and the warlords, scripts the draws, runs ProceedTime once or more and
// compares the trace. Since TracingRandom writes to the same trace as the recorders, the place of
// a draw among the calls is checked too. The answers of the recorders come from the function
// members below, which say "do not stop" until a test replaces them.
class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    Year = 1;
    YearTick = 0;
    PlayerGun = 1;
    ActGun = 0;
    TurnStep = TurnSuspended;
    TurnLuck = 0;
    ActCount = 0;
    UiMode = UiIdle;
    OpSpeed = 2;
    // Off for the fixture, so that a run takes no seed from the time of day; the reseeding test at
    // the end turns it on again for itself.
    platform::SetTimeReseeding(false);
    platform::SetRandomSource(&random_);

    ClockCalls& c = TheClockCalls;
    // The clock hands over its text in CP932; the trace holds UTF-8, so that entries compare equal
    // to the U(u8"...") literals.
    c.StatusLine = [this](std::string_view text) { Log("msg " + platform::cp932::ToUtf8(text)); };
    c.SetCaption = [this](std::string_view text) { Log("caption " + platform::cp932::ToUtf8(text)); };
    c.RefreshAll = [this](int level) { Log("refresh " + std::to_string(level)); };
    c.ProcessMessages = [this] { Log("pump"); };
    c.Pause = [this](int ms) { Log("pause " + std::to_string(ms)); };
    c.RecordRekiZu = [this](int year) { Log("rekizu " + std::to_string(year)); };
    c.RunYearTaxPhase = [this] { Log("tax"); };
    c.RunSeasonPhase = [this] { Log("season"); };
    // Recorders that return a verdict log first and then ask the member function, so the check
    // that stops a run is still the last entry in its trace. The member is looked up at each call,
    // which lets a test replace it after SetUp or between two runs.
    c.CheckGunDestroyed = [this](int w) {
      Log("destroyed " + std::to_string(w));
      return destroyed_(w);
    };
    c.CheckChancellor = [this](int w) {
      Log("chancellor " + std::to_string(w));
      return chancellor_(w);
    };
    c.CheckUnification = [this] {
      Log("unified");
      return unified_();
    };
    c.RunKanDecline = [this] {
      Log("court");
      return court_();
    };
    c.SaveLoadGame = [this](int mode) {
      Log("save " + std::to_string(mode));
      return true;
    };
    c.CalcGunArmyPower = [this](int w) { Log("armypower " + std::to_string(w)); };
    c.RunPlayerTurn = [this] { Log("player turn " + std::to_string(TurnStep)); };
    // A true answer ends the run; false lets the clock go on to the next tick. The player's turn
    // returns nothing, and the run ends after it.
    c.RunAiTurn = [this] {
      Log("ai turn " + std::to_string(ActGun) + " step " + std::to_string(TurnStep));
      return ai_stops_();
    };
  }

  // The recorders capture this fixture and the random source is one of its members, so both must
  // be unhooked before the fixture is destroyed, or the globals would keep dangling pointers.
  void TearDown() override {
    TheClockCalls = GameClockCalls();
    platform::SetRandomSource(nullptr);
    platform::SetTimeReseeding(true);
    EXPECT_EQ(script_.Report(), "");
  }

  void Log(std::string entry) { trace_.push_back(std::move(entry)); }

  // A warlord in play with its turn interval.
  static void InPlay(int w, int interval) {
    Gun[w].Rank = RankOfficial;
    Gun[w].TurnInterval = static_cast<std::int8_t>(interval);
  }

  // The next draw of warlord w (rnd(6) + 1).
  void Draws(std::initializer_list<int> warlords) {
    // The script holds the raw draw, one less than the warlord's number: Draws({3}) expects a draw
    // with bound 6 and answers 2.
    for (int w : warlords) script_.Expect(6, w - 1);
  }

  // The trace with each complete pass of the stop checks over warlords 1..6 shown as "stops".
  Trace Collapsed() const {
    Trace pass;
    for (int w = 1; w <= 6; ++w) {
      pass.push_back("destroyed " + std::to_string(w));
      pass.push_back("chancellor " + std::to_string(w));
    }
    Trace out;
    for (std::size_t i = 0; i < trace_.size();) {
      // The length check comes first because std::equal would otherwise read past the end of the
      // trace. Only all twelve entries in order count as a pass; one cut short by a stop stays
      // written out, so a test can see where it ended.
      if (i + pass.size() <= trace_.size() &&
          std::equal(pass.begin(), pass.end(), trace_.begin() + static_cast<long>(i))) {
        out.push_back("stops");
        i += pass.size();
      } else {
        out.push_back(trace_[i++]);
      }
    }
    return out;
  }

  // random_ keeps references to trace_ and script_, so both are declared before it and outlive it.
  Trace trace_;
  platform::ScriptedRandom script_{{}};
  TracingRandom random_{trace_, script_};
  std::function<bool(int)> destroyed_ = [](int) { return false; };
  std::function<bool(int)> chancellor_ = [](int) { return false; };
  std::function<bool()> unified_ = [] { return false; };
  std::function<bool()> court_ = [] { return false; };
  std::function<bool()> ai_stops_ = [] { return false; };
};

// The player's turn after the draw: the unification check, the stop checks, the army estimate.
Trace PlayerActs() { return {"unified", "stops", "armypower 1", "player turn 0"}; }

// Takes the first trace by value, so the common ending can be appended to a copy without touching
// the caller's.
Trace Join(Trace a, const Trace& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// From tick 0 of year 1 the run reaches tick 1, which opens year 193 (1 + 192). No snapshot, tax
// phase or save question appears, unlike at a later year change. The die drawn as 2 gives a luck
// of 3, and the pause is 280 at speed 2.
TEST_F(ClockTest, ANewGameOpensItsYearAtTheFirstTick) {
  InPlay(1, 1);
  script_.Expect(6, 2);  // the luck die
  Draws({1});
  ActCount = 11;
  UiMode = 810;  // left over from an interrupted action

  ProceedTime();

  EXPECT_EQ(Collapsed(),
            Join({"pump", "rnd 6",
                  "msg " + U(u8" 西暦193年になりました。"),
                  "caption " + U(u8"『Vantrel』   Ver2.2    西暦193年 (第1期)"),
                  "refresh 1", "pump", "pause 280", "unified", "court", "rnd 6"},
                 PlayerActs()));
  EXPECT_EQ(TurnLuck, 3);
  EXPECT_EQ(YearTick, 1);
  EXPECT_EQ(Year, 1);
  EXPECT_EQ(ActGun, 1);
  EXPECT_EQ(TurnStep, TurnBegin);
  EXPECT_EQ(ActCount, 0);
  EXPECT_EQ(UiMode, UiIdle);
}

// Two ticks pass but only one warlord draw is scripted: tick 120 runs its season phase and moves
// on without a draw or a caption. The next tick turns year 2 into 3, shown as 195, and the pause
// is 200 at speed 0.
TEST_F(ClockTest, TheLastSeasonEndsTheYearWithoutADrawAndTheNewYearComesFirst) {
  InPlay(1, 1);
  Year = 2;
  YearTick = 119;
  OpSpeed = 0;
  script_.Expect(6, 0);
  Draws({1});

  ProceedTime();

  EXPECT_EQ(Collapsed(),
            Join({"pump", "rnd 6",
                  // tick 120: the season phase, then straight on to the next tick
                  "msg " + U(u8"季間自然変化ﾌｪｲｽﾞ <360日>"), "season", "refresh 1", "pump", "stops",
                  "court",
                  // tick 121 is tick 1 of 195: snapshot, tax phase and stop checks first
                  "msg " + U(u8" 年間収税ﾌｪｲｽﾞ <195年>"), "rekizu 3", "tax", "stops",
                  "msg " + U(u8" 西暦195年になりました。"),
                  "caption " + U(u8"『Vantrel』   Ver2.2    西暦195年 (第1期)"),
                  "refresh 1", "pump", "pause 200", "unified", "court", "save 1", "rnd 6"},
                 PlayerActs()));
  EXPECT_EQ(Year, 3);
  EXPECT_EQ(YearTick, 1);
}

// Past the history's last year the clock goes on: the year after 51 is 52, and its snapshot is
// asked for as any other (the history keeps years up to 51 and takes no other). At the last year a
// 16-bit year holds, the clock plays that year again rather than wrap into a negative year.
TEST_F(ClockTest, TheClockGoesOnPastTheHistoryAndStopsCountingAtTheLastYear) {
  InPlay(1, 1);
  OpSpeed = 0;
  struct Case {
    int from;
    int to;
  };
  // The cases share one fixture, so the trace is cleared and the date set again each time. Tick
  // 120 makes the very next tick a year change, and an interval of 1 lets the player act on the
  // first draw, which ends the run.
  for (const Case& c : {Case{51, 52}, Case{52, 53}, Case{YearLast - 1, YearLast}, Case{YearLast, YearLast}}) {
    SCOPED_TRACE("from year " + std::to_string(c.from));
    trace_.clear();
    Year = static_cast<std::int16_t>(c.from);
    YearTick = 120;
    script_.Expect(6, 0);
    Draws({1});

    ProceedTime();

    EXPECT_EQ(Year, c.to);
    EXPECT_EQ(YearTick, 1);
    EXPECT_NE(std::find(trace_.begin(), trace_.end(), "rekizu " + std::to_string(c.to)), trace_.end());
    EXPECT_NE(std::find(trace_.begin(), trace_.end(), "msg " + U(u8" 西暦") + std::to_string(c.to + 192) + U(u8"年になりました。")),
              trace_.end());
  }
}

// One season step inside the year: the tick it falls on, and the status message and caption
// expected there.
struct SeasonCase {
  int tick;
  const char8_t* message;
  const char8_t* caption;
};

class SeasonTest : public ClockTest, public ::testing::WithParamInterface<SeasonCase> {};

TEST_P(SeasonTest, TheSeasonStepComesBeforeTheDrawWithTheNewPeriod) {
  InPlay(1, 1);
  Year = 17;
  // One tick short, so that the first step of the run lands on the season's tick.
  YearTick = static_cast<std::int16_t>(GetParam().tick - 1);
  OpSpeed = 3;
  script_.Expect(6, 5);
  Draws({1});

  ProceedTime();

  EXPECT_EQ(Collapsed(), Join({"pump", "rnd 6", "msg " + U(GetParam().message), "season", "refresh 1",
                               "pump", "stops", "court", "caption " + U(GetParam().caption), "rnd 6"},
                              PlayerActs()));
  EXPECT_EQ(YearTick, GetParam().tick);
  EXPECT_EQ(TurnLuck, 6);
}

// A tick stands for three days: tick 30 gives 90 days and opens period 2. Tick 120 is left to its
// own test, as it has neither caption nor draw.
INSTANTIATE_TEST_SUITE_P(
    Ticks, SeasonTest,
    ::testing::Values(SeasonCase{30, u8"季間自然変化ﾌｪｲｽﾞ <90日>", u8"『Vantrel』   Ver2.2    西暦209年 (第2期)"},
                      SeasonCase{60, u8"季間自然変化ﾌｪｲｽﾞ <180日>", u8"『Vantrel』   Ver2.2    西暦209年 (第3期)"},
                      SeasonCase{90, u8"季間自然変化ﾌｪｲｽﾞ <270日>", u8"『Vantrel』   Ver2.2    西暦209年 (第4期)"}));

TEST_F(ClockTest, DrawsCountUntilTheIntervalIsFullAndWarlordsOutOfPlayPass) {
  InPlay(1, 3);
  InPlay(2, 2);  // warlord 3 is out of play
  YearTick = 5;
  script_.Expect(6, 0);
  // Six draws take ticks 6 to 11. Warlord 2 fills its count of 2 at tick 9 and acts, and the clock
  // goes on because its turn does not stop the run. Warlord 1 fills its count of 3 at tick 11, and
  // the player's turn ends the run.
  Draws({3, 2, 1, 2, 1, 1});

  ProceedTime();

  EXPECT_EQ(Collapsed(), (Trace{"pump", "rnd 6",
                                "rnd 6",                   // tick 6: warlord 3 passes
                                "rnd 6",                   // tick 7: warlord 2, 1 of 2
                                "rnd 6",                   // tick 8: warlord 1, 1 of 3
                                "rnd 6", "unified", "stops", "armypower 2", "ai turn 2 step 0",
                                "rnd 6",                   // tick 10: warlord 1, 2 of 3
                                "rnd 6", "unified", "stops", "armypower 1", "player turn 0"}));
  EXPECT_EQ(YearTick, 11);
  EXPECT_EQ(Gun[1].WaitTicks, 0);
  EXPECT_EQ(Gun[2].WaitTicks, 0);
  EXPECT_EQ(Gun[3].WaitTicks, 0);
}

TEST_F(ClockTest, TheActingWarlordsFirstTwoSeatsGainMerit) {
  InPlay(2, 1);
  YearTick = 5;
  MakeVassal(5, 2, LoyaltyLeader, 0);
  MakeVassal(6, 2, 4, 10);
  MakeVassal(7, 2, 4, 10);
  Gun[2].Seat[0] = 5;
  Gun[2].Seat[1] = 6;
  Gun[2].Seat[2] = 7;
  InPlay(3, 1);
  Gun[3].Seat[0] = SyouKanryou;  // closed and empty seats are ignored by the adder
  Gun[3].Seat[1] = 0;
  // Neither drawn warlord is the player, so the run has to be ended by a computer turn; warlord 2
  // must not stop it, or the closed seat of warlord 3 would never be reached.
  ai_stops_ = [] { return ActGun == 3; };
  script_.Expect(6, 0);
  Draws({2, 3});

  ProceedTime();

  // The first seat gains 4 (0 to 4) and the second 2 (10 to 12); the third seat stays at 10.
  EXPECT_EQ(Syou[5].Merit, 4);
  EXPECT_EQ(Syou[6].Merit, 12);
  EXPECT_EQ(Syou[7].Merit, 10);
  EXPECT_EQ(Syou[SyouKanryou].Merit, -1);
  EXPECT_EQ(Collapsed().back(), "ai turn 3 step 0");
}

// The count is cleared only once the stop checks have passed. Here the check of warlord 3 stops
// the run, so warlord 1 keeps its count of 1 out of 1 and does not lose its turn.
TEST_F(ClockTest, AStopCheckBeforeTheTurnKeepsTheCountFull) {
  InPlay(1, 1);
  YearTick = 10;
  chancellor_ = [](int w) { return w == 3; };
  script_.Expect(6, 0);
  Draws({1});

  ProceedTime();

  EXPECT_EQ(Collapsed(), (Trace{"pump", "rnd 6", "rnd 6", "unified", "destroyed 1", "chancellor 1",
                                "destroyed 2", "chancellor 2", "destroyed 3", "chancellor 3"}));
  EXPECT_EQ(Gun[1].WaitTicks, 1);
  EXPECT_EQ(TurnStep, TurnSuspended);

  // The vacancy filled, the next run acts at the warlord's next draw.
  trace_.clear();
  chancellor_ = [](int) { return false; };
  script_.Expect(6, 0);
  Draws({1});
  ProceedTime();
  EXPECT_EQ(Collapsed(), Join({"pump", "rnd 6", "rnd 6"}, PlayerActs()));
  EXPECT_EQ(Gun[1].WaitTicks, 0);
  EXPECT_EQ(YearTick, 12);
}

// The raw trace is compared, since the pass breaks off at warlord 2 before its chancellor check.
// Only the luck die is scripted: the run ends before any warlord is drawn.
TEST_F(ClockTest, ADestructionEndingTheGameAtTheYearChangeStopsBeforeTheNewYear) {
  InPlay(1, 1);
  YearTick = 120;
  Year = 5;
  destroyed_ = [](int w) { return w == 2; };
  script_.Expect(6, 0);

  ProceedTime();

  EXPECT_EQ(trace_, (Trace{"pump", "rnd 6", "msg " + U(u8" 年間収税ﾌｪｲｽﾞ <198年>"), "rekizu 6", "tax",
                           "destroyed 1", "chancellor 1", "destroyed 2"}));
}

// The court's step comes before the save question at a new year, so its stop leaves the question
// unasked, while the tax phase has already run.
TEST_F(ClockTest, TheCourtEndingTheGameAtTheNewYearSkipsTheSaveQuestion) {
  InPlay(1, 1);
  Year = 2;
  YearTick = 120;
  court_ = [] { return true; };
  script_.Expect(6, 0);

  ProceedTime();

  const Trace trace = Collapsed();
  EXPECT_EQ(trace.back(), "court");
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "save 1"), 0);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "tax"), 1);
}

// The stop comes before the caption of the new period and before the draw, so neither appears in
// the trace.
TEST_F(ClockTest, TheCourtEndingTheGameAfterASeasonStopsTheRun) {
  InPlay(1, 1);
  YearTick = 59;
  court_ = [] { return true; };
  script_.Expect(6, 0);

  ProceedTime();

  EXPECT_EQ(Collapsed(), (Trace{"pump", "rnd 6", "msg " + U(u8"季間自然変化ﾌｪｲｽﾞ <180日>"), "season",
                                "refresh 1", "pump", "stops", "court"}));
}

// Unification is checked before the stop checks and before the count is cleared, so warlord 4
// still has its count of 1 afterwards.
TEST_F(ClockTest, UnificationWhenAWarlordActsEndsTheRunBeforeTheStopChecks) {
  InPlay(4, 1);
  YearTick = 40;
  unified_ = [] { return true; };
  script_.Expect(6, 0);
  Draws({4});

  ProceedTime();

  EXPECT_EQ(trace_, (Trace{"pump", "rnd 6", "rnd 6", "unified"}));
  EXPECT_EQ(Gun[4].WaitTicks, 1);
}

TEST_F(ClockTest, AComputerTurnThatStopsTheRunEndsIt) {
  InPlay(5, 2);
  YearTick = 40;
  // One tick already counted out of two, so a single draw makes warlord 5 act.
  Gun[5].WaitTicks = 1;
  ai_stops_ = [] { return true; };
  script_.Expect(6, 0);
  Draws({5});

  ProceedTime();

  EXPECT_EQ(Collapsed(), (Trace{"pump", "rnd 6", "rnd 6", "unified", "stops", "armypower 5",
                                "ai turn 5 step 0"}));
  EXPECT_EQ(ActGun, 5);
  EXPECT_EQ(YearTick, 41);
}

// The game-over mode is tested before anything else: no messages are pumped, no luck die is drawn
// and the action count stays, whereas an ordinary run resets the mode and the count.
TEST_F(ClockTest, AFinishedGameNeverAdvances) {
  UiMode = UiGameOver;
  ActCount = 11;
  TurnLuck = 4;
  YearTick = 50;

  ProceedTime();

  EXPECT_TRUE(trace_.empty());
  EXPECT_EQ(UiMode, UiGameOver);
  EXPECT_EQ(ActCount, 11);
  EXPECT_EQ(TurnLuck, 4);
  EXPECT_EQ(YearTick, 50);
}

TEST_F(ClockTest, EachRunReseedsFromTheTimeOfDay) {
  platform::SetTimeReseeding(true);
  InPlay(1, 1);
  YearTick = 10;
  script_.Expect(6, 0);
  Draws({1});

  ProceedTime();

  // The seed depends on the time of day, so only the number of seedings is checked. The script
  // still answers the draws after it.
  EXPECT_EQ(script_.seeds().size(), 1u);
}

}  // namespace
