/*
 * Runs the application's loop, modal forms, timers and cursor on the headless backend, where time
 * is simulated. Tests queue steps with WhenIdle; whichever loop is waiting, Run's or a
 * ShowModal's, takes the next one, so a step that opens a modal form nests the step after it. When
 * no step is left the input has ended and Run returns 0. The fixture registers its main form
 * before each test body, since Run shows it and closing it ends the program.
 */
#include "platform/application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/system.h"
#include "platform/timer.h"

namespace platform_test {
namespace {

using platform::App;
using platform::Form;

class ApplicationTest : public HeadlessTest {
 protected:
  ApplicationTest() : main_("frmMain") {
    main_.SetClientSize(200, 100);
    App().SetMainForm(main_);
  }
  Form main_;
};

// The one step is taken at the first wait. With nothing queued after it the loop ends, and
// OnDestroy fires once although main_, a fixture member, outlives Run.
TEST_F(ApplicationTest, RunShowsTheMainFormAndEndsWhenTheInputDoes) {
  bool shown_at_first_wait = false;
  WhenIdle([&] { shown_at_first_wait = main_.Visible(); });
  int destroyed = 0;
  main_.OnDestroy = [&](Form&) { ++destroyed; };
  EXPECT_EQ(App().Run(), 0);
  EXPECT_TRUE(shown_at_first_wait);
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(main_.Visible());
}

TEST_F(ApplicationTest, QuittingInsideNestedModalFormsUnwindsToRun) {
  Form outer("frmOuter");
  Form inner("frmInner");
  std::vector<std::string> unwound;
  // Logs from its destructor, so a scope left by unwinding is recorded as well as one left by a
  // return; returned_normally tells the two apart.
  struct Guard {
    std::vector<std::string>& log;
    std::string name;
    ~Guard() { log.push_back(name); }
  };
  bool returned_normally = false;
  WhenIdle([&] {
    Guard guard{unwound, "outer handler"};
    outer.ShowModal();
    returned_normally = true;
  });
  WhenIdle([&] {
    Guard guard{unwound, "inner handler"};
    inner.ShowModal();
    returned_normally = true;
  });
  WhenIdle([&] {
    // Deep inside: a timer handler pumping messages asks the program to quit.
    platform::Timer timer;
    timer.SetInterval(10);
    timer.OnTimer = [&](platform::Timer&) {
      Guard guard{unwound, "timer handler"};
      App().Terminate();
      // Control must not come back from this pump once the quit is asked, or the flag below is
      // set.
      platform::ProcessMessages();
      returned_normally = true;
    };
    // Reaches the interval of 10 exactly, so the tick runs inside this call, beneath both modal
    // waits.
    Backend().Advance(10);
    returned_normally = true;
  });
  EXPECT_EQ(App().Run(), 0);
  EXPECT_FALSE(returned_normally) << "code after a pump ran on after the quit";
  EXPECT_EQ(unwound, (std::vector<std::string>{"timer handler", "inner handler", "outer handler"}));
  EXPECT_EQ(App().ActiveModalForm(), nullptr);
  EXPECT_FALSE(outer.Visible());
  EXPECT_FALSE(inner.Visible());
  // All three steps were used, so the quit did come from inside both forms.
  EXPECT_EQ(StepsLeft(), 0u);
}

TEST_F(ApplicationTest, ClosingTheMainFormAsksItsCloseHandler) {
  int asked = 0;
  main_.OnClose = [&](Form&, platform::CloseAction& action) {
    // The first close is refused, as the game's close question answered with Cancel.
    if (++asked == 1) action = platform::CloseAction::None;
  };
  bool still_running = false;
  WhenIdle([&] { App().DeliverCloseRequest(main_); });
  WhenIdle([&] {
    // Read after the refused request and before the second one, which leaves the action as
    // delivered and so closes the form.
    still_running = main_.Visible() && !App().Terminated();
    App().DeliverCloseRequest(main_);
  });
  WhenIdle([&] { ADD_FAILURE() << "the program ran on after its main form closed"; });
  EXPECT_EQ(App().Run(), 0);
  EXPECT_TRUE(still_running);
  EXPECT_EQ(asked, 2);
}

TEST_F(ApplicationTest, ProcessMessagesWorksAtAnyDepth) {
  // A click handler pumps messages; a timer ticking there pumps again and opens a modal form whose
  // own pump delivers the next click.
  platform::Control button(&main_, "btnGo");
  button.SetBounds(0, 0, 50, 20);
  main_.Show();
  Form dialog("frmDialog");
  platform::Timer timer;
  timer.SetInterval(5);
  timer.SetEnabled(false);
  std::vector<std::string> log;
  timer.OnTimer = [&](platform::Timer& self) {
    // Stopped first, so that the pumps below cannot tick it again and reenter this handler.
    self.SetEnabled(false);
    log.push_back("tick");
    platform::ProcessMessages();
    log.push_back("modal " + std::to_string(dialog.ShowModal()));
  };
  button.OnClick = [&](platform::Control&) {
    log.push_back("click");
    timer.SetEnabled(true);
    platform::Pause(5);
    platform::ProcessMessages();
    log.push_back("click done");
  };
  // Stays queued until ShowModal waits, then ends it; mrNo is 7, hence "modal 7" in the log.
  WhenIdle([&] { dialog.SetModalResult(platform::mrNo); });
  App().ClickControl(button, platform::MouseButton::Left, {1, 1});
  EXPECT_EQ(log, (std::vector<std::string>{"click", "tick", "modal 7", "click done"}));
}

TEST_F(ApplicationTest, PausesCostNoRealTimeAndBeepsAreCounted) {
  const std::int64_t before = App().Now();
  platform::Pause(60 * 60 * 1000);
  // One simulated hour is 3,600,000 ms; the negative pause that follows must not turn the clock
  // back.
  EXPECT_EQ(App().Now() - before, 60 * 60 * 1000);
  platform::Pause(-5);
  EXPECT_EQ(App().Now() - before, 60 * 60 * 1000);
  const int beeps = App().BeepCount();
  App().Beep();
  App().Beep();
  EXPECT_EQ(App().BeepCount(), beeps + 2);
}

TEST_F(ApplicationTest, TheScreenCursorShowsItsSlotsShape) {
  main_.Show();
  platform::CursorShape pick;
  pick.image = platform::Bitmap(32, 32, platform::clBlack);
  pick.hotspot = {3, 4};
  App().SetCursorShape(21, pick);
  App().SetScreenCursor(21);
  EXPECT_EQ(App().ScreenCursor(), 21);
  // The backend's cursor is null while the arrow shows, so this must hold before the hotspot can
  // be read.
  ASSERT_NE(Backend().Cursor(), nullptr);
  EXPECT_EQ(Backend().Cursor()->hotspot, (platform::Point{3, 4}));
  // A slot's shape changed while it shows is shown at once.
  pick.hotspot = {5, 6};
  App().SetCursorShape(21, pick);
  ASSERT_NE(Backend().Cursor(), nullptr);
  EXPECT_EQ(Backend().Cursor()->hotspot, (platform::Point{5, 6}));
  App().SetScreenCursor(platform::crDefault);
  EXPECT_EQ(Backend().Cursor(), nullptr) << "the default cursor is the arrow";
  // A slot the program never filled shows the arrow.
  App().SetScreenCursor(99);
  EXPECT_EQ(App().ScreenCursor(), 99);
  EXPECT_EQ(Backend().Cursor(), nullptr);
}

}  // namespace
}  // namespace platform_test
