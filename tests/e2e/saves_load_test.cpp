// Years of war in both scenarios, played by the real program as each of their warlords in turn:
// the computer warlords attack each other and the player, who answers every window as a patient
// player would, says Yes to every three-yearly save, and either only ends his turns, or sends his
// field army out against every attack, or attacks a neighbour himself whenever his army is strong.
// Every file the game writes is one its own loader takes, saved in mode 0; each then loads in the
// running game, through the pop-up menu's load, into the very world that ran when it was written,
// field by field (the warlords who fell before the save included), and the loaded game plays on
// for a year. A world whose file the loader would
// refuse is never written: the old save stays and the game goes on.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../state/save_file_fixture.h"
#include "../ui/patient_answers.h"
#include "played_game.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/rnd.h"
#include "platform/transcript.h"
#include "runner.h"
#include "save_messages.h"
#include "state/adders.h"
#include "state/code_sets.h"
#include "state/save_file.h"
#include "state/save_layout.h"
#include "state/tables.h"
#include "ui/person_window.h"
#include "ui/save_load_game.h"
#include "ui/ui_modes.h"

namespace {

using e2e_test::kSaved;
using e2e_test::kSaveQuestion;
using e2e_test::kSaveLoadFailed;
using e2e_test::kLoadGreeting;
constexpr const char* kIntercept = "中央軍で迎撃";  // the chancellor's question, or word that the camp's army fights
constexpr std::size_t kUiModeAt = 180 * 96 + 32 + 2 * 2;  // W3 of the global record
constexpr int kArmyToAttack = 8000;  // the attacking player marches with at least this many

enum class Player { EndsTurns, FightsBack, Attacks };

// A save the game reported written, and the world that ran at that moment.
struct Saved {
  std::string bytes;
  save_test::WorldCopy world;
};

class WarGameTest : public e2e_test::PlayedGameTest {
 protected:
  void SetUp() override {
    PlayedGameTest::SetUp();
    OtherwiseWhenIdle([this] { return Answer(); });
  }

  static const std::string& LastShown() {
    static const std::string none;
    const auto& shown = platform::GetTranscript().Entries();
    return shown.empty() ? none : shown.back().text;
  }
  static int Shown(const std::string& text) {
    int count = 0;
    for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) count += e.text == text;
    return count;
  }

  // Yes to the save and load questions, OK to their outcome, and the player's way with the rest.
  bool Answer() {
    platform::Form* form = platform::App().ActiveModalForm();
    if (form == nullptr) return false;
    if (form->Name() == "MessageBox") {
      if (on_box_) on_box_(LastShown());
      form->SetModalResult(form->FindComponent("Yes") != nullptr ? platform::mrYes : platform::mrOk);
      return true;
    }
    const std::string said = Form2->lblSKaoW.Caption();
    if (form == Form2 && said.find(kLoadGreeting) != std::string::npos) loaded_.emplace();
    if (form == Form2 && said.find(kIntercept) != std::string::npos) {
      const bool asked = Form2->btnSKYes.Visible();
      if (!asked || player_ == Player::FightsBack) ++interceptions_;
      if (asked && player_ == Player::FightsBack) {
        form->SetModalResult(platform::mrYes);
        return true;
      }
    }
    return ui_test::AnswerPatiently();
  }

  // The first city next to `camp` that the player does not own, 0 when all are his.
  static int ForeignNeighbour(int camp) {
    for (int i = 1; i <= LinkCount && Tosi[camp].Link[i] != 0; ++i) {
      const int c = Tosi[camp].Link[i];
      if (Tosi[c].Owner != PlayerGun) return c;
    }
    return 0;
  }

  // At the prompt, a landed player with a strong field army in his camp attacks the first foreign
  // city next to it: 軍事, 出兵, the city on the map; a city the game will not let him attack (a
  // pact, a flood) is called off with 中止. Back at the prompt when the battle is over.
  void AttackANeighbour() {
    const TGun& g = Gun[PlayerGun];
    if (g.Rank <= RankWandering || !IsCity(g.CampTosi) || g.Troops < kArmyToAttack) return;
    const int target = ForeignNeighbour(g.CampTosi);
    if (target == 0) return;
    Click(Main().sbnU2);
    ASSERT_EQ(UiMode, UiMilitaryMenu);
    Click(Main().sbnU2);
    if (UiMode == UiPickTarget) {
      ClickAt(Main().imgMMap, Tosi[target].MapX + 27, Tosi[target].MapY + 24);
      if (UiMode == UiPickTarget) Click(Main().sbnUOk);
    }
    ASSERT_NO_FATAL_FAILURE(FightWhatComes());
  }

  // Plays `years` years of scenario `scenario` as warlord w.
  void PlayAs(int scenario, int w, Player player, int years, const std::function<void()>& each_year = {}) {
    player_ = player;
    std::function<void()> each_turn;
    if (player == Player::Attacks) each_turn = [this] { AttackANeighbour(); };
    PlayYears(scenario, w, years, each_year, each_turn);
  }

  Player player_ = Player::EndsTurns;
  std::function<void(const std::string& text)> on_box_;  // sees each message box that comes up
  std::optional<save_test::WorldCopy> loaded_;            // the world as the last load's greeting found it
  int interceptions_ = 0;  // attacks the player's field army went out against
};

struct WarGame {
  int scenario;
  int warlord;
  Player player;
  std::uint32_t seed;
  int years;
};

const char* NameOf(Player p) {
  switch (p) {
    case Player::EndsTurns: return "EndsTurns";
    case Player::FightsBack: return "FightsBack";
    case Player::Attacks: return "Attacks";
  }
  return "";
}

void PrintTo(const WarGame& g, std::ostream* out) {
  *out << "scenario " << g.scenario << ", warlord " << g.warlord << ", " << NameOf(g.player) << ", seed " << g.seed
       << ", " << g.years << " years";
}

class SavesLoadTest : public WarGameTest, public ::testing::WithParamInterface<WarGame> {
 protected:
  void SetUp() override {
    WarGameTest::SetUp();
    on_box_ = [this](const std::string& text) {
      if (text == kSaved) saves_.push_back({e2e_test::ReadFile(std::string(SaveFileName)), save_test::WorldCopy{}});
      if (text == kSaveLoadFailed) refusals_ += e2e_test::SaveFailure();
    };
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

  // What the player did that the other players do not: attacks marched out, attacks intercepted.
  int Sorties() const {
    int marched = 0;
    for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
      marched += e.source == "status" && e.text.find("で出兵します。") != std::string::npos;
    }
    return marched;
  }

  std::vector<Saved> saves_;
  std::string refusals_;  // one line for each save the game failed to write, with the loader's reason
};

TEST_P(SavesLoadTest, EverySaveLoadsIntoTheWorldThatWasSaved) {
  const WarGame& game = GetParam();
  platform::SeedRandom(game.seed);
  ASSERT_NO_FATAL_FAILURE(PlayAs(game.scenario, game.warlord, game.player, game.years));
  ASSERT_FALSE(saves_.empty()) << "the game asked no save question";
  EXPECT_EQ(Shown(kSaveLoadFailed), 0) << "a save failed:" << refusals_;
  if (game.player == Player::FightsBack) {
    EXPECT_GT(interceptions_, 0) << "the player's field army never fought back";
  }
  if (game.player == Player::Attacks) {
    EXPECT_GT(Sorties(), 0) << "the player never marched out";
  }

  for (std::size_t i = 0; i < saves_.size(); ++i) {
    SCOPED_TRACE("save " + std::to_string(i + 1) + " of " + std::to_string(saves_.size()));
    const std::string& bytes = saves_[i].bytes;
    ASSERT_GT(bytes.size(), kUiModeAt + 1);
    EXPECT_EQ(bytes[kUiModeAt], 0) << "saved in mode " << (static_cast<unsigned char>(bytes[kUiModeAt]) |
                                                          static_cast<unsigned char>(bytes[kUiModeAt + 1]) << 8);
    EXPECT_EQ(bytes[kUiModeAt + 1], 0);
    ASSERT_TRUE(DecodeSaveFile(bytes).has_value()) << "the game's own loader refuses its save";
  }

  // Each save loads in the running game, into the world of its moment, and plays on.
  const std::size_t written = saves_.size();
  for (std::size_t i = 0; i < written; ++i) {
    SCOPED_TRACE("loading save " + std::to_string(i + 1));
    {
      std::ofstream out(std::string(SaveFileName), std::ios::binary | std::ios::trunc);
      out << saves_[i].bytes;
    }
    const int failures = Shown(kSaveLoadFailed);
    loaded_.reset();
    ASSERT_TRUE(SaveLoadGame(save_mode::LoadInGame));
    ASSERT_EQ(Shown(kSaveLoadFailed), failures) << "the load was refused";
    ASSERT_TRUE(loaded_.has_value()) << "the loaded game did not greet";
    if (game.scenario == 2) save_test::TakeScenarioTwoNames(*loaded_, saves_[i].world);
    EXPECT_EQ(save_test::Differences(*loaded_, saves_[i].world), "") << "loaded / saved";
    ASSERT_NO_FATAL_FAILURE(FightWhatComes());
    ASSERT_EQ(Year % 3, 0) << "the game resumes in the year of its save";
    ASSERT_NO_FATAL_FAILURE(PlayAYear());
  }
  EXPECT_EQ(Shown(kSaveLoadFailed), 0);
}

// Every warlord of both scenarios, the three players taking turns within each scenario; a game in
// which a warlord falls while he still holds a city without an officer of his, so that his record
// keeps a city count while he owns none; a game whose title council votes the player king, and
// votes again in the year the loaded game plays on; and an attacker whose vanguard and successor
// chancellors come from the second row of his headquarters and once from a garrison.
INSTANTIATE_TEST_SUITE_P(WarGames, SavesLoadTest,
                         ::testing::Values(WarGame{1, 1, Player::EndsTurns, 13u, 12},
                                           WarGame{1, 2, Player::FightsBack, 4u, 12},
                                           WarGame{1, 3, Player::Attacks, 13u, 12},
                                           WarGame{1, 3, Player::Attacks, 6u, 12},
                                           WarGame{1, 4, Player::EndsTurns, 4u, 12},
                                           WarGame{1, 5, Player::FightsBack, 13u, 12},
                                           WarGame{1, 6, Player::Attacks, 4u, 12},
                                           WarGame{2, 1, Player::EndsTurns, 13u, 12},
                                           WarGame{2, 2, Player::FightsBack, 4u, 12},
                                           WarGame{2, 3, Player::Attacks, 13u, 12},
                                           WarGame{2, 1, Player::EndsTurns, 40u, 12},
                                           WarGame{2, 2, Player::Attacks, 23u, 12}),
                         [](const ::testing::TestParamInfo<WarGame>& param_info) {
                           return "Scenario" + std::to_string(param_info.param.scenario) + "Warlord" +
                                  std::to_string(param_info.param.warlord) + NameOf(param_info.param.player) +
                                  "Seed" + std::to_string(param_info.param.seed);
                         });

// The year-3 save question of a game whose world the loader would refuse at that moment: the save
// that was there before stays byte for byte, the failure box says the save failed, and the game
// (mended while the box is up) goes on into the next year.
struct SpoiltWorld {
  const char* what;
  std::function<void()> spoil;
  std::function<void()> mend;
};

void PrintTo(const SpoiltWorld& w, std::ostream* out) { *out << w.what; }

class RefusedSaveTest : public WarGameTest, public ::testing::WithParamInterface<SpoiltWorld> {};

TEST_P(RefusedSaveTest, KeepsTheOldFileAndPlaysOn) {
  const SpoiltWorld& world = GetParam();
  std::string old;
  on_box_ = [&world](const std::string& text) {
    if (text == kSaveQuestion) world.spoil();
    if (text == kSaveLoadFailed) world.mend();
  };
  platform::SeedRandom(3);
  ASSERT_NO_FATAL_FAILURE(PlayAs(1, 1, Player::EndsTurns, 3, [&old] {
    if (!old.empty()) return;
    old = EncodeSaveFile();  // a good save of the first year, there before the year-3 question
    std::ofstream(std::string(SaveFileName), std::ios::binary) << old;
  }));
  ASSERT_TRUE(DecodeSaveFile(old).has_value());
  EXPECT_EQ(Shown(kSaveQuestion), 1);
  EXPECT_EQ(Shown(kSaveLoadFailed), 1);
  EXPECT_EQ(Shown(kSaved), 0);
  EXPECT_EQ(e2e_test::ReadFile(std::string(SaveFileName)), old);
  EXPECT_EQ(Year, 4) << "the game went on past the refused save";
  EXPECT_NE(UiMode, UiGameOver);
}

INSTANTIATE_TEST_SUITE_P(
    SpoiltWorlds, RefusedSaveTest,
    ::testing::Values(SpoiltWorld{"a city developed past its range", [] { Tosi[7].Develop += DevelopMax + 1; },
                                  [] { Tosi[7].Develop -= DevelopMax + 1; }},
                      SpoiltWorld{"a city count that disagrees with the cities", [] { ++Gun[2].TosiCount; },
                                  [] { --Gun[2].TosiCount; }}),
    [](const ::testing::TestParamInfo<SpoiltWorld>& param_info) { return param_info.index == 0 ? "OutOfRange" : "Contradiction"; });

}  // namespace
