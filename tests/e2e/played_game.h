#pragma once
// A game played by the real program on the headless backend: a scenario started as one warlord,
// then turn after turn ended with 完了 while the computer warlords act in between. Every question
// on the way is answered as a patient player would, and the save question's file lands in a
// scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../platform/scratch_folder.h"
#include "../ui/startup_fixture.h"
#include "state/tables.h"
#include "ui/ui_modes.h"

namespace e2e_test {

class PlayedGameTest : public startup_test::StartupTest {
 protected:
  void SetUp() override {
    // The three-yearly save lands in the working directory: keep it out of the source tree.
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.path());
    StartupTest::SetUp();
    AnswerEverythingElse();
  }
  void TearDown() override {
    StartupTest::TearDown();
    std::filesystem::current_path(previous_);
  }

  // Plays what the computer warlords bring to the player until the game is back at the prompt, as
  // a patient player would.
  static void FightWhatComes() {
    ASSERT_TRUE(ui_test::PlayToThePrompt()) << "the game waits for the player in mode " << UiMode;
  }

  // Starts scenario `scenario` as warlord w and plays until `years` game years have passed or the
  // game is over; `each_year` runs at the first prompt and at the first prompt of every new year,
  // `each_turn` at every prompt before the turn is ended (it leaves the game at the prompt or over).
  void PlayYears(int scenario, int w, int years, const std::function<void()>& each_year = {},
                 const std::function<void()>& each_turn = {}) {
    ChooseTitleEntry(scenario);
    ConfirmRuler(w, false);
    // The game runs; the court's authority may already have worn down to one of its stages before
    // the player's first turn.
    ASSERT_TRUE(GamePhase == PhaseGame || GamePhase == PhaseDecline1 || GamePhase == PhaseDecline2 ||
                GamePhase == PhaseDecline3)
        << "phase " << static_cast<int>(GamePhase);
    const int first_year = Year;
    int year_checked = -1;
    for (int turn = 0; Year < first_year + years && UiMode != UiGameOver; ++turn) {
      if (each_year && Year != year_checked) {
        year_checked = Year;
        each_year();
      }
      ASSERT_LT(turn, 40 * years) << "the clock does not get on";
      ASSERT_NO_FATAL_FAILURE(FightWhatComes());
      if (UiMode == UiGameOver) break;
      ASSERT_EQ(UiMode, UiIdle) << "turn " << turn;
      ASSERT_EQ(Busy, 0) << "turn " << turn;
      ASSERT_EQ(ActGun, PlayerGun) << "the prompt is the player's";
      ASSERT_TRUE(Main().sbnUOk.Enabled());
      EXPECT_EQ(Main().sbnUOk.Caption(), "完了");
      if (each_turn) {
        ASSERT_NO_FATAL_FAILURE(each_turn());
        if (UiMode == UiGameOver) break;
      }
      Click(Main().sbnUOk);
    }
  }

  platform_test::ScratchFolder folder_;
  std::filesystem::path previous_;
};

}  // namespace e2e_test
