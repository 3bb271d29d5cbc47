// The window toggles of the user panel and the battle timer's dispatch by UiMode.
#include <gtest/gtest.h>

#include <string>

#include "command_fixture.h"
#include "turn/history_map.h"
#include "ui/command_cursors.h"
#include "ui/other_windows.h"
#include "ui/ui_modes.h"

namespace command_test {
namespace {

using WindowTogglesTest = CommandTest;

TEST_F(WindowTogglesTest, TheInfoWindowOpensModallyAtItsSizeAndCloses) {
  SetUserButtons(1000);
  SyouDirty = 1;
  bool shown_modally = false;
  int width = 0;
  int height = 0;
  // Queued before the click, since a modal window keeps the click from returning until it closes.
  // Size and state are copied out here, while the window is still open, and checked afterwards.
  WhenIdle([&] {
    shown_modally = Form3->IsModal() && Form3->Visible();
    width = Form3->ClientWidth();
    height = Form3->ClientHeight();
    Click(Form3->bbnClose);
  });
  // Starts pressed in, so the check on Down() below shows that the button is released when the
  // window closes.
  main_->sbnInfoOpen.SetDown(true);
  Click(main_->sbnInfoOpen);
  EXPECT_EQ(StepsLeft(), 0u);
  EXPECT_TRUE(shown_modally);
  EXPECT_EQ(width, TForm3::kWidth);
  // The width is fixed, but the height may lie anywhere between the two limits, both included.
  EXPECT_GE(height, TForm3::kMinHeight);
  EXPECT_LE(height, TForm3::kMaxHeight);
  EXPECT_FALSE(Form3->Visible());
  EXPECT_EQ(platform::App().ActiveModalForm(), nullptr) << "closing it gives the game back";
  EXPECT_FALSE(main_->sbnInfoOpen.Down());
  // SyouDirty is a global, so it is put back for the tests that follow.
  SyouDirty = 0;
}

TEST_F(WindowTogglesTest, TheWarlordAndSketchWindowsFollowTheirToggles) {
  SetUserButtons(221);
  struct Toggle {
    const char* what;
    platform::SpeedButton& button;
    platform::Form& window;
  };
  // Each entry refers to the live button and window, so the checks after a click see their new
  // state.
  for (const Toggle& t : {Toggle{"warlord", main_->sbnGunyuuOpen, *Form5}, Toggle{"sketch", main_->sbnSketchOpen, *Form4}}) {
    SCOPED_TRACE(t.what);
    ASSERT_FALSE(t.button.Down());
    Click(t.button);
    EXPECT_TRUE(t.button.Down());
    EXPECT_TRUE(t.window.Visible());
    // The window is not modal, so the click returns with it still open and no idle step is needed
    // to close it.
    EXPECT_FALSE(t.window.IsModal());
    EXPECT_GT(t.window.ClientWidth(), 100) << "a window of its own size";
    Click(t.button);
    EXPECT_FALSE(t.button.Down());
    EXPECT_FALSE(t.window.Visible());
  }
  // Each toggle minds its own window.
  Click(main_->sbnGunyuuOpen);
  // The loop left both windows closed, so Form4 staying hidden shows that the first toggle does
  // not open it as well.
  EXPECT_TRUE(Form5->Visible());
  EXPECT_FALSE(Form4->Visible());
  Click(main_->sbnGunyuuOpen);
  EXPECT_TRUE(platform::GetTranscript().Entries().empty());
}

using BattleTimerTest = CommandTest;

// One tick of the main window's timer, as its owner delivers it.
void Tick(platform::Timer& timer) {
  // Calling an empty handler would throw. The ASSERT returns from this helper only, so the calling
  // test goes on to its own checks.
  ASSERT_TRUE(timer.OnTimer) << "the timer has no handler";
  timer.OnTimer(timer);
}

TEST_F(BattleTimerTest, TheReplayShowsAYearATick) {
  platform::Timer& timer = main_->timBtlWait;
  ClearRekiZu();
  RecordRekiZu(1);
  RecordRekiZu(2);
  RekiYear = 1;
  UiMode = UiReplay;
  timer.SetEnabled(true);
  // The handler is called directly, so the test does not depend on real time passing.
  Tick(timer);
  EXPECT_EQ(RekiYear, 2);
  EXPECT_TRUE(timer.Enabled());
  Tick(timer);
  // Only years 1 and 2 were recorded, yet the second tick still advances, from 2 to 3.
  EXPECT_EQ(RekiYear, 3);
  timer.SetEnabled(false);
  ClearRekiZu();
}

TEST_F(BattleTimerTest, AnyOtherModeStopsTheTimer) {
  platform::Timer& timer = main_->timBtlWait;
  // None of these is UiReplay or UiMoveWait, the two modes in which the neighbouring tests expect
  // the timer to keep running.
  for (const std::int16_t mode : {UiIdle, UiRecruit, UiTalkMenu, UiAppoint, UiMarching, UiBtlOrder, UiPickChancellor,
                                  UiGameOver}) {
    UiMode = mode;
    // Switched on again for each mode, because the tick before it has just stopped the timer.
    timer.SetEnabled(true);
    Tick(timer);
    EXPECT_FALSE(timer.Enabled()) << "mode " << mode;
  }
}

TEST_F(BattleTimerTest, TheHorseGallopsWhileAPersonMoveWaits) {
  platform::Timer& timer = main_->timBtlWait;
  UiMode = UiMoveWait;
  timer.SetEnabled(true);
  // Any cursor but the first frame turns into the first frame; then the two frames alternate.
  platform::App().SetScreenCursor(CursorStaffPick);
  // Four ticks cover the entry into the first frame and the return to it: 1, 2, 1, 2.
  const int expected[] = {CursorHorse1, CursorHorse2, CursorHorse1, CursorHorse2};
  for (const int cursor : expected) {
    Tick(timer);
    EXPECT_EQ(platform::App().ScreenCursor(), cursor);
  }
  EXPECT_TRUE(timer.Enabled());
  timer.SetEnabled(false);
}

}  // namespace
}  // namespace command_test
