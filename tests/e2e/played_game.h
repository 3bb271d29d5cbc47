#pragma once
// The real program played as a patient player would, in a scratch working folder (the three-yearly
// save lands there, not in the source tree): every question is answered Yes and every notice
// closed, so nothing is left waiting.
#include <gtest/gtest.h>

#include <filesystem>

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
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.path());
    StartupTest::SetUp();
  }
  void TearDown() override {
    StartupTest::TearDown();
    std::filesystem::current_path(previous_);
  }

  // A question gets Yes, a notice OK.
  void AnswerEverything() {
    Backend().SetIdleHandler([] {
      platform::Form* form = platform::App().ActiveModalForm();
      if (form == nullptr) return false;
      const bool question = form == Form2 && Form2->btnSKYes.Visible();
      form->SetModalResult(question ? platform::mrYes : platform::mrOk);
      return true;
    });
  }

  // Starts scenario `scenario` as warlord w and plays until `years` game years have passed.
  void PlayYears(int scenario, int w, int years) {
    ChooseTitleEntry(scenario);
    ConfirmRuler(w, false);
    AnswerEverything();
    ASSERT_EQ(GamePhase, PhaseGame);
    const int first_year = Year;
    for (int turn = 0; Year < first_year + years; ++turn) {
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
