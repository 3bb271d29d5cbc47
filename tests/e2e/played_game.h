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
#include "platform/application.h"
#include "state/tables.h"
#include "ui/person_window.h"
#include "ui/ui_modes.h"

namespace e2e_test {

class PlayedGameTest : public startup_test::StartupTest {
 protected:
  void SetUp() override {
    // The three-yearly save lands in the working directory: keep it out of the source tree.
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.path());
    StartupTest::SetUp();
  }
  void TearDown() override {
    StartupTest::TearDown();
    std::filesystem::current_path(previous_);
  }

  // A question gets Yes, a notice OK; nothing is left waiting. A computer's attack on the player
  // is left to the garrison: the field army is not sent out to intercept it.
  void AnswerEverything() {
    Backend().SetIdleHandler([] {
      platform::Form* form = platform::App().ActiveModalForm();
      if (form == nullptr) return false;
      const bool question = form == Form2 && Form2->btnSKYes.Visible();
      const bool intercept = question && Form2->lblSKaoW.Caption().find("迎撃しますか") != std::string::npos;
      form->SetModalResult(!question ? platform::mrOk : intercept ? platform::mrNo : platform::mrYes);
      return true;
    });
  }

  // Starts scenario `scenario` as warlord w and plays until `years` game years have passed or the
  // game is over; `each_year` runs at the first prompt and at the first prompt of every new year.
  void PlayYears(int scenario, int w, int years, const std::function<void()>& each_year = {}) {
    ChooseTitleEntry(scenario);
    ConfirmRuler(w, false);
    AnswerEverything();
    ASSERT_EQ(GamePhase, PhaseGame);
    const int first_year = Year;
    int year_checked = -1;
    for (int turn = 0; Year < first_year + years && UiMode != UiGameOver; ++turn) {
      if (each_year && Year != year_checked) {
        year_checked = Year;
        each_year();
      }
      ASSERT_LT(turn, 40 * years) << "the clock does not get on";
      ASSERT_EQ(UiMode, UiIdle) << "turn " << turn;
      ASSERT_EQ(Busy, 0) << "turn " << turn;
      ASSERT_EQ(ActGun, PlayerGun) << "the prompt is the player's";
      ASSERT_TRUE(Main().sbnUOk.Enabled());
      EXPECT_EQ(Main().sbnUOk.Caption(), "完了");
      Click(Main().sbnUOk);
    }
  }

  platform_test::ScratchFolder folder_;
  std::filesystem::path previous_;
};

}  // namespace e2e_test
