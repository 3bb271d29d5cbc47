/*
 * Drives timers on a virtual clock and compares the times at which they tick. Backend().Advance
 * moves the clock and delivers the ticks on the way, while platform::Pause moves it and delivers
 * nothing, so a tick that falls due then waits for a later delivery, such as ProcessMessages. That
 * difference lets a test put a call between a tick falling due and its delivery. Some handlers
 * switch timers, destroy them or unwind, since a timer has to cope with all of that during a tick.
 */
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "headless_fixture.h"
#include "platform/form.h"
#include "platform/system.h"

namespace platform_test {
namespace {

using platform::App;
using platform::Timer;

class TimerTest : public HeadlessTest {
 protected:
  // A timer that records the virtual time of each of its ticks.
  void Record(Timer& timer, std::vector<std::int64_t>& ticks) {
    // The time noted is that of the delivery, not the time the tick fell due. The vector is held
    // by reference and has to live as long as the timer can tick.
    timer.OnTimer = [&ticks](Timer&) { ticks.push_back(App().Now()); };
  }
};

TEST_F(TimerTest, TicksEveryIntervalWhileEnabledAndStartsLikeTheToolkits) {
  Timer timer;
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000);
  timer.SetInterval(100);
  std::vector<std::int64_t> ticks;
  Record(timer, ticks);

  // The 50 ms after the last tick count toward one at 500, which switching off then cancels.
  Backend().Advance(450);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 200, 300, 400}));
  EXPECT_EQ(App().Now(), 450);

  timer.SetEnabled(false);
  Backend().Advance(1000);
  EXPECT_EQ(ticks.size(), 4u);

  // An interval of 0 never ticks even while enabled.
  timer.SetInterval(0);
  timer.SetEnabled(true);
  Backend().Advance(1000);
  EXPECT_EQ(ticks.size(), 4u);
}

TEST_F(TimerTest, SwitchingOffDropsAPendingTickAndSwitchingOnRestartsTheInterval) {
  Timer timer;
  timer.SetInterval(100);
  std::vector<std::int64_t> ticks;
  Record(timer, ticks);

  platform::Pause(150);  // the tick falls due during the pause, which delivers nothing
  EXPECT_TRUE(ticks.empty());
  timer.SetEnabled(false);
  platform::ProcessMessages();
  EXPECT_TRUE(ticks.empty()) << "the pending tick was delivered after the timer was switched off";

  timer.SetEnabled(true);  // at 150: the next tick is due a whole interval later
  Backend().Advance(200);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{250, 350}));
}

TEST_F(TimerTest, ChangingTheIntervalRestartsItButSettingTheSameValueDoesNot) {
  Timer timer;
  timer.SetInterval(100);
  std::vector<std::int64_t> ticks;
  Record(timer, ticks);
  Backend().Advance(60);
  timer.SetInterval(100);  // unchanged: still due at 100
  timer.SetEnabled(true);  // already on: nothing changes
  Backend().Advance(40);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{100}));
  Backend().Advance(50);
  // The tick that was due at 200 is given up.
  timer.SetInterval(70);  // at 150: next at 220
  Backend().Advance(100);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 220}));
}

// Ten ticks fall due from 100 to 1000, yet one is delivered.
TEST_F(TimerTest, APauseDeliversNothingAndTheTicksItCoveredComeAsOne) {
  Timer timer;
  timer.SetInterval(100);
  std::vector<std::int64_t> ticks;
  Record(timer, ticks);
  platform::Pause(1000);
  EXPECT_TRUE(ticks.empty());
  EXPECT_EQ(App().Now(), 1000);
  platform::ProcessMessages();
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{1000}));
  platform::ProcessMessages();
  EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(TimerTest, ATickIsNeverDeliveredWhileItsOwnHandlerRuns) {
  Timer slow;
  slow.SetInterval(100);
  Timer other;
  other.SetInterval(100);
  int depth = 0;
  int deepest = 0;
  std::vector<std::int64_t> slow_ticks;
  int other_ticks_inside = 0;
  bool inside = false;
  slow.OnTimer = [&](Timer&) {
    slow_ticks.push_back(App().Now());
    ++depth;
    deepest = std::max(deepest, depth);
    // The second tick, at 600, must skip this part, or each tick would make the next one due
    // again.
    if (slow_ticks.size() == 1) {
      inside = true;
      // Its own next tick falls due during the pause; pumping must not run this handler again.
      platform::Pause(500);
      platform::ProcessMessages();
      platform::ProcessMessages();
      inside = false;
    }
    --depth;
  };
  other.OnTimer = [&](Timer&) {
    if (inside) ++other_ticks_inside;
  };
  Backend().Advance(100);
  EXPECT_EQ(deepest, 1);
  EXPECT_GE(other_ticks_inside, 1) << "other timers keep ticking from ProcessMessages inside a handler";
  // The tick that fell due during the handler comes once the handler is done.
  EXPECT_EQ(slow_ticks, (std::vector<std::int64_t>{100, 600}));
}

TEST_F(TimerTest, SwitchingOnInsideItsOwnHandlerRestartsTheInterval) {
  Timer timer;
  timer.SetInterval(100);
  std::vector<std::int64_t> ticks;
  timer.OnTimer = [&](Timer& self) {
    ticks.push_back(App().Now());
    if (ticks.size() == 1) {
      self.SetEnabled(false);
      platform::Pause(30);
      self.SetEnabled(true);  // at 130: the next tick is due at 230, not 200
    }
  };
  // The tick after 230 would come at 330, past the end.
  Backend().Advance(300);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 230}));
}

TEST_F(TimerTest, AHandlerMaySwitchOffOrDestroyAnotherTimerDueInTheSameRound) {
  auto victim = std::make_unique<Timer>();
  victim->SetInterval(100);
  Timer stopped;
  stopped.SetInterval(100);
  Timer killer;
  killer.SetInterval(50);
  int victim_ticks = 0;
  int stopped_ticks = 0;
  victim->OnTimer = [&](Timer&) { ++victim_ticks; };
  stopped.OnTimer = [&](Timer&) { ++stopped_ticks; };
  killer.OnTimer = [&](Timer& self) {
    if (App().Now() < 100) return;
    victim.reset();
    stopped.SetEnabled(false);
    self.SetEnabled(false);
  };
  // killer is due at 50 and the others at 100, so it runs first although it was created last, and
  // its handler finds the clock at 100. The timers due must be looked up again after each handler,
  // since a list taken beforehand would still hold the destroyed one.
  platform::Pause(100);  // all three are due together; the earliest due runs first
  platform::ProcessMessages();
  EXPECT_EQ(victim_ticks, 0);
  EXPECT_EQ(stopped_ticks, 0);

  // A handler may even destroy its own timer.
  auto once = std::make_unique<Timer>();
  once->SetInterval(10);
  int once_ticks = 0;
  // Destroying the timer also destroys the OnTimer that is running, so the code that called it
  // must hold the function itself and leave the timer alone afterwards.
  once->OnTimer = [&](Timer&) {
    ++once_ticks;
    once.reset();
  };
  Backend().Advance(100);
  EXPECT_EQ(once_ticks, 1);
  EXPECT_EQ(once, nullptr);
}

TEST_F(TimerTest, AHandlerThatUnwindsLeavesItsTimerReadyToTickAgain) {
  Timer timer;
  timer.SetInterval(100);
  int ticks = 0;
  timer.OnTimer = [&](Timer&) {
    if (++ticks == 1) App().Terminate();
  };
  // The exception passes out of the tick through Advance. Whatever keeps a timer from ticking
  // inside its own handler has to be lifted on that way too, or the second tick at 200 would not
  // come.
  EXPECT_THROW(Backend().Advance(100), platform::QuitRequested);
  App().ClearTerminated();
  Backend().Advance(100);
  EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, TimersKeepTickingWhileAModalFormWaits) {
  Timer timer;
  timer.SetInterval(100);
  std::vector<std::int64_t> ticks;
  Record(timer, ticks);
  platform::Form dialog("frmDialog");
  // Both steps are queued first because ShowModal does not return until the second has set a
  // result.
  WhenIdle([&] { Backend().Advance(350); });
  WhenIdle([&] { dialog.SetModalResult(platform::mrOk); });
  EXPECT_EQ(dialog.ShowModal(), platform::mrOk);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 200, 300}));
}

TEST_F(TimerTest, TheClockChangeOfANewBackendKeepsTheTimeLeft) {
  Timer timer;
  timer.SetInterval(100);
  Backend().Advance(40);  // 60 ms left
  auto next = std::make_unique<platform::HeadlessBackend>();
  // The new clock stands at 5000 before it is handed over. The time left is carried across, 5000 +
  // 60 = 5060, and not the old due time of 100.
  next->Sleep(5000);
  App().SetBackend(std::move(next));
  EXPECT_EQ(App().NextTimerDue(), 5060);
}

}  // namespace
}  // namespace platform_test
