// A save and a load after years of real play: the clock asks every third year, the player's Yes
// writes the file, and loading it later gives back the very game of the moment of the save — the
// tables, the history and the clock — with every derived value rebuilt.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../turn/started_game.h"
#include "../turn/world_fixture.h"
#include "../state/save_file_fixture.h"
#include "platform/events.h"
#include "state/save_layout.h"
#include "turn/clock.h"
#include "ui/save_load_game.h"

namespace {

using save_test::ReadSave;

class SaveRoundTripTest : public turn_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    platform::SetRandomSource(nullptr);
    // Message boxes get the answer the test chose for the save question (a box with OK alone takes
    // it as OK); person windows their first button.
    Backend().SetIdleHandler([this] {
      platform::Form* form = platform::App().ActiveModalForm();
      if (form == nullptr) return false;
      const bool box = form->Name() == "MessageBox";
      form->SetModalResult(box ? (answer_yes_ ? platform::mrYes : platform::mrNo) : platform::mrOk);
      return true;
    });
    // The yearly snapshot as the history takes it, so that the history has something to keep.
    ComputerWarlordsPass();
    TheClockCalls.RecordRekiZu = [](int year) {
      if (year > RekiZuLast) return;
      for (int c = TosiFirst; c <= TosiLast; ++c) RekiZu[year].TosiOwner[c] = Tosi[c].Owner;
      for (int w = GunFirst; w <= GunActorLast; ++w) {
        RekiZu[year].GunTosi[w] = Gun[w].Rank < 0 ? 255 : static_cast<std::uint8_t>(Gun[w].TosiCount);
      }
    };
    TheClockCalls.SaveLoadGame = [this](int mode) {
      questions_.push_back(Year + YearBase);
      answer_yes_ = Year + YearBase == save_in_;
      const bool result = SaveLoadGame(mode);
      if (answer_yes_) saved_.emplace();
      return result;
    };
  }
  void TearDown() override {
    TheClockCalls = GameClockCalls();
    WorldTest::TearDown();
  }

  // A game of `scenario` as the own-warlord confirmation leaves it, warlord 1 the player's.
  static void StartScenarioGame(int scenario, std::uint32_t seed) {
    turn_test::StartScenarioGame(scenario, seed);
    TheClockCalls.RecordRekiZu(Year);
  }

  // Runs the clock until the save in `year` has been written.
  void PlayUntilSaved(int year) {
    save_in_ = year;
    for (int runs = 0; !saved_ && runs < 2000; ++runs) ProceedTime();
    ASSERT_TRUE(saved_.has_value()) << "no save by " << Year + YearBase;
  }

  // Plays on into the next season, so that the running game is no longer the saved one.
  void PlayOn() {
    const int season = YearTick / TicksPerSeason;
    for (int runs = 0; YearTick / TicksPerSeason == season && runs < 2000; ++runs) ProceedTime();
  }

  save_test::InTempFolder folder_;
  bool answer_yes_ = false;
  int save_in_ = 0;
  std::vector<int> questions_;
  std::optional<save_test::WorldCopy> saved_;
};

TEST_F(SaveRoundTripTest, BothScenariosComeBackAsTheyWereSaved) {
  struct Case {
    int scenario;
    std::uint32_t seed;
    int save_year;
    std::vector<int> questions;  // the years the clock asks in, up to the save
  };
  for (const Case& c : {Case{1, 1234u, 198, {195, 198}}, Case{2, 77u, 213, {210, 213}}}) {
    SCOPED_TRACE("scenario " + std::to_string(c.scenario));
    std::filesystem::remove(std::string(SaveFileName));
    questions_.clear();
    saved_.reset();
    StartScenarioGame(c.scenario, c.seed);
    PlayUntilSaved(c.save_year);
    EXPECT_EQ(questions_, c.questions);
    EXPECT_EQ(std::get<1>(saved_->globals), 1) << "the save is taken at the new-year step";
    EXPECT_EQ(ReadSave().size(), 22272u);

    PlayOn();
    ASSERT_NE(save_test::Differences(save_test::WorldCopy{}, *saved_), "") << "play went on after the save";

    const std::optional<SaveImage> image = DecodeSaveFile(ReadSave());
    ASSERT_TRUE(image.has_value());
    LoadSaveImage(*image);
    save_test::WorldCopy loaded;
    if (c.scenario == 2) save_test::TakeScenarioTwoNames(loaded, *saved_);
    EXPECT_EQ(save_test::Differences(loaded, *saved_), "");
    if (c.scenario == 2) {
      for (int w = 4; w <= 6; ++w) EXPECT_EQ(Gun[w].Rank, RankDestroyed) << "warlord " << w << " stays out of play";
    }
    for (int w = GunFirst; w <= GunLast; ++w) EXPECT_EQ(Gun[w].WaitTicks, 0) << "warlord " << w;

    // The clock goes on from the tick after the save, in the year of the save.
    ProceedTime();
    EXPECT_GT(YearTick, 1);
    EXPECT_EQ(Year + YearBase, c.save_year);
  }
}

TEST_F(SaveRoundTripTest, DecliningTheQuestionWritesNothing) {
  StartScenarioGame(1, 99u);
  save_in_ = 0;  // every question answered No
  for (int runs = 0; Year + YearBase < 196 && runs < 2000; ++runs) ProceedTime();
  EXPECT_EQ(questions_, std::vector<int>{195});
  EXPECT_FALSE(save_test::SaveExists());
  EXPECT_TRUE(std::filesystem::is_empty(folder_.Folder())) << "no temporary file either";
}

}  // namespace
