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

// Until the windows are built, their toggles open nothing that could hold up the game: no modal
// form, no window, and the main window keeps taking input.
TEST_F(WindowTogglesTest, TheWindowTogglesNeverLockTheGame) {
  SetUserButtons(221);
  main_->Show();
  for (platform::SpeedButton* button : {&main_->sbnInfoOpen, &main_->sbnGunyuuOpen, &main_->sbnSketchOpen}) {
    SCOPED_TRACE(button->Name());
    for (int press = 0; press < 2; ++press) {
      Click(*button);
      EXPECT_EQ(platform::App().ActiveModalForm(), nullptr);
      for (platform::Form* window : {static_cast<platform::Form*>(Form3), static_cast<platform::Form*>(Form4),
                                     static_cast<platform::Form*>(Form5)}) {
        EXPECT_FALSE(window->Visible()) << window->Name();
      }
      EXPECT_TRUE(platform::App().AcceptsInput(*main_));
    }
  }
  EXPECT_TRUE(platform::GetTranscript().Entries().empty());
}

using BattleTimerTest = CommandTest;

// One tick of the main window's timer, as its owner delivers it.
void Tick(platform::Timer& timer) {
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
  Tick(timer);
  EXPECT_EQ(RekiYear, 2);
  EXPECT_TRUE(timer.Enabled());
  Tick(timer);
  EXPECT_EQ(RekiYear, 3);
  timer.SetEnabled(false);
  ClearRekiZu();
}

TEST_F(BattleTimerTest, AnyOtherModeStopsTheTimer) {
  platform::Timer& timer = main_->timBtlWait;
  for (const std::int16_t mode : {UiIdle, UiRecruit, UiTalkMenu, UiAppoint, UiMarching, UiBtlOrder, UiPickChancellor,
                                  UiGameOver}) {
    UiMode = mode;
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
