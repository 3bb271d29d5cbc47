// Years of war in both scenarios, played by the real program: the computer warlords attack each
// other and the player, who answers every window as a patient player would, says Yes to every
// three-yearly save. Every file the game writes is one its own loader takes, saved in mode 0; each
// then loads in the running game, through the pop-up menu's load, and the loaded game plays on
// for a year.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../ui/patient_answers.h"
#include "played_game.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/rnd.h"
#include "platform/transcript.h"
#include "runner.h"
#include "state/save_file.h"
#include "state/save_layout.h"
#include "state/tables.h"
#include "ui/save_load_game.h"
#include "ui/ui_modes.h"

namespace {

constexpr const char* kSaved = "セーブを行いました。";
constexpr const char* kFailed = "セーブ/ロード処理に失敗しました。";
constexpr std::size_t kUiModeAt = 180 * 96 + 32 + 2 * 2;  // W3 of the global record

struct WarGame {
  int scenario;
  int warlord;
  std::uint32_t seed;
  int years;
};

void PrintTo(const WarGame& g, std::ostream* out) {
  *out << "scenario " << g.scenario << ", warlord " << g.warlord << ", seed " << g.seed << ", " << g.years << " years";
}

class SavesLoadTest : public e2e_test::PlayedGameTest, public ::testing::WithParamInterface<WarGame> {
 protected:
  void SetUp() override {
    PlayedGameTest::SetUp();
    // Yes to the save and load questions; each file the game reports saved is kept as written.
    OtherwiseWhenIdle([this] {
      platform::Form* form = platform::App().ActiveModalForm();
      if (form == nullptr || form->Name() != "MessageBox") return ui_test::AnswerPatiently();
      const auto& shown = platform::GetTranscript().Entries();
      if (!shown.empty() && shown.back().text == kSaved) saves_.push_back(e2e_test::ReadFile(std::string(SaveFileName)));
      form->SetModalResult(form->FindComponent("Yes") != nullptr ? platform::mrYes : platform::mrOk);
      return true;
    });
  }

  // Ends turns at the prompt until the year after the current one has begun, or the game is over.
  void PlayAYear() {
    const int year = Year;
    for (int turn = 0; Year == year && UiMode != UiGameOver; ++turn) {
      ASSERT_LT(turn, 40) << "the clock does not get on";
      ASSERT_NO_FATAL_FAILURE(FightWhatComes());
      if (UiMode == UiGameOver) return;
      Click(Main().sbnUOk);
    }
  }

  static int FailuresShown() {
    int failures = 0;
    for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) failures += e.text == kFailed;
    return failures;
  }

  std::vector<std::string> saves_;
};

TEST_P(SavesLoadTest, EverySaveOfTheGameLoadsAndPlaysOn) {
  const WarGame& game = GetParam();
  platform::SeedRandom(game.seed);
  PlayYears(game.scenario, game.warlord, game.years);
  ASSERT_FALSE(saves_.empty()) << "the game asked no save question";
  EXPECT_EQ(FailuresShown(), 0) << "a save failed";

  for (std::size_t i = 0; i < saves_.size(); ++i) {
    SCOPED_TRACE("save " + std::to_string(i + 1) + " of " + std::to_string(saves_.size()));
    const std::string& bytes = saves_[i];
    ASSERT_GT(bytes.size(), kUiModeAt + 1);
    EXPECT_EQ(bytes[kUiModeAt], 0) << "saved in mode " << (static_cast<unsigned char>(bytes[kUiModeAt]) |
                                                          static_cast<unsigned char>(bytes[kUiModeAt + 1]) << 8);
    EXPECT_EQ(bytes[kUiModeAt + 1], 0);
    ASSERT_TRUE(DecodeSaveFile(bytes).has_value()) << "the game's own loader refuses its save";
  }

  // Each save loads in the running game and plays on.
  for (std::size_t i = 0; i < saves_.size(); ++i) {
    SCOPED_TRACE("loading save " + std::to_string(i + 1));
    {
      std::ofstream out(std::string(SaveFileName), std::ios::binary | std::ios::trunc);
      out << saves_[i];
    }
    const int failures = FailuresShown();
    ASSERT_TRUE(SaveLoadGame(save_mode::LoadInGame));
    ASSERT_EQ(FailuresShown(), failures) << "the load was refused";
    ASSERT_NO_FATAL_FAILURE(FightWhatComes());
    ASSERT_EQ(Year % 3, 0) << "the game resumes in the year of its save";
    ASSERT_NO_FATAL_FAILURE(PlayAYear());
  }
  EXPECT_EQ(FailuresShown(), 0);
}

INSTANTIATE_TEST_SUITE_P(WarGames, SavesLoadTest,
                         ::testing::Values(WarGame{1, 3, 11u, 12}, WarGame{1, 5, 29u, 12}, WarGame{2, 1, 7u, 12},
                                           WarGame{2, 3, 41u, 12}),
                         [](const ::testing::TestParamInfo<WarGame>& param_info) {
                           return "Scenario" + std::to_string(param_info.param.scenario) + "Warlord" +
                                  std::to_string(param_info.param.warlord) + "Seed" + std::to_string(param_info.param.seed);
                         });

}  // namespace
