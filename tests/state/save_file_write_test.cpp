// The save as it is written: the values derived from the roster are computed from the world first,
// as a load computes them, so the game that goes on, the file and the game loaded from it are one;
// and a world whose file the loader would refuse is never written over a good save.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "save_file_fixture.h"
#include "state/adders.h"
#include "state/roster.h"
#include "state/save_file.h"
#include "state/save_layout.h"

namespace {

constexpr int kLord = 1;
int admin_lord = 0;  // the warlord whose administration a case makes stale

class SaveWriteTest : public ::testing::Test {
 protected:
  void SetUp() override { StartWorld(1); }
  void TearDown() override { platform::SetTimeReseeding(true); }

  // A game of `scenario` in a year of saves, at the new-year step where they are taken.
  static void StartWorld(int scenario) {
    scenario_test::Build(scenario, 4321);
    GamePhase = PhaseGame;
    PlayerGun = kLord;
    Year = scenario == 1 ? 3 : 21;
    YearTick = 1;
    PlayerCallName = "殿";
    TreasureStore.Fill(TreasureSlotEmpty);
    TreasureCount = 0;
    SyouStarCount = 0;
  }

  static int Chancellor() { return Gun[kLord].Chancellor; }
  // A warlord in play whose administration can rise by six, 0 when there is none.
  static int LordBelowTopAdministration() {
    for (int w = GunFirst; w <= GunActorLast; ++w) {
      if (Gun[w].Rank >= 0 && Gun[w].Admin > 0 && Gun[w].Admin <= 43) return w;
    }
    return 0;
  }
  // The first city of the player's after `after` that is not his camp, 0 when there is none.
  static int CityOfLord(int after = 0) {
    for (int c = after + 1; c <= TosiLast; ++c) {
      if (Tosi[c].Owner == kLord && c != Gun[kLord].CampTosi) return c;
    }
    return 0;
  }

  save_test::InTempFolder folder_;
};

// Each world left the way play found it left on main: a derived value the game had not computed
// again when the save came. The save brings it up to date, in the running game and in the file.
struct StaleCase {
  const char* what;
  int scenario;  // the second gives the player cities enough to lose two
  std::function<void()> make_stale;
  std::function<int()> derived;  // the value that was stale
};

TEST_F(SaveWriteTest, TheSavedAndTheLoadedGameAreTheRunningOne) {
  const StaleCase cases[] = {
      {"the chancellor's 政 rose through merit after the administration was computed", 1,
       [] {
         admin_lord = LordBelowTopAdministration();
         ASSERT_NE(admin_lord, 0);
         TSyou& chancellor = Syou[Gun[admin_lord].Chancellor];
         chancellor.Naisei = static_cast<std::int8_t>(chancellor.Naisei + 6);
       },
       [] { return int{Gun[admin_lord].Admin}; }},
      {"a seat still closed after the chancellor learnt enough to open it", 1,
       [] {
         Gun[kLord].Seat[7] = SyouKanryou;
         Syou[Chancellor()].Naisei = 45;
       },
       [] { return int{Gun[kLord].Seat[7]}; }},
      {"seat 1 emptied by a death, the aide kept", 1,
       [] {
         ASSERT_NE(Gun[kLord].Seat[SeatAide], 0);
         MarkSyouDead(Gun[kLord].Seat[SeatAide]);
       },
       [] { return int{Gun[kLord].Aide}; }},
      {"an uprising took two cities after the income was computed", 2,
       [] {
         const int first = CityOfLord();
         const int second = CityOfLord(first);
         ASSERT_NE(second, 0);
         for (const int c : {first, second}) Tosi[c].Owner = GunNeutral;
         Gun[kLord].TosiCount = static_cast<std::int16_t>(Gun[kLord].TosiCount - 2);
       },
       [] { return int{Gun[kLord].Income}; }},
  };
  for (const StaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    StartWorld(c.scenario);
    RebuildDerivedData();
    ASSERT_NO_FATAL_FAILURE(c.make_stale());
    const int stale = c.derived();

    ASSERT_TRUE(WriteSaveFile());
    EXPECT_NE(c.derived(), stale) << "the save computed the value again";
    const save_test::WorldCopy running;
    const std::string bytes = save_test::ReadSave();
    EXPECT_EQ(bytes, EncodeSaveFile()) << "the file is the running game";

    const std::optional<SaveImage> image = DecodeSaveFile(bytes);
    ASSERT_TRUE(image.has_value());
    LoadSaveImage(*image);
    save_test::WorldCopy loaded;
    if (c.scenario == 2) save_test::TakeScenarioTwoNames(loaded, running);
    EXPECT_EQ(save_test::Differences(loaded, running), "");
  }
}

// Worlds whose file the loader refuses, each with what mends it again: the previous save stays
// byte for byte, no temporary file is left, and the game mended saves as before.
struct RefusedCase {
  const char* what;
  std::function<void()> spoil;
  std::function<void()> mend;
};

TEST_F(SaveWriteTest, AWorldTheLoaderRefusesKeepsTheOldSave) {
  static constexpr int city = 5;
  static constexpr int kTalent = 90;  // a person of no warlord, off the board in a new game
  const RefusedCase cases[] = {
      {"a city developed past its range", [] { Tosi[city].Develop = DevelopMax + 1; },
       [] { Tosi[city].Develop = DevelopMax; }},
      {"a warlord's city count that disagrees with his cities", [] { ++Gun[kLord].TosiCount; },
       [] { --Gun[kLord].TosiCount; }},
      {"a treasure count that disagrees with the store room", [] { TreasureCount = 1; },
       [] { TreasureCount = 0; }},
      {"two talent stars naming one hidden person",
       [] {
         Syou[kTalent].Place = PlaceHidden;
         Tosi[3].StarSyou = kTalent;
         Tosi[4].StarSyou = kTalent;
         SyouStarCount = static_cast<std::int8_t>(SyouStarCount + 2);
       },
       [] {
         Tosi[4].StarSyou = 0;
         --SyouStarCount;
       }},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    StartWorld(1);
    ASSERT_TRUE(WriteSaveFile());
    const std::string good = save_test::ReadSave();
    ASSERT_TRUE(DecodeSaveFile(good).has_value());

    Gun[kLord].Troops = 12345;  // the world has moved on since the good save
    c.spoil();
    EXPECT_FALSE(DecodeSaveFile(EncodeSaveFile()).has_value()) << "the loader takes this world";
    EXPECT_FALSE(WriteSaveFile());
    EXPECT_EQ(save_test::ReadSave(), good);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Folder()), {}), 1) << "no temporary file is left";

    c.mend();
    ASSERT_TRUE(WriteSaveFile());
    EXPECT_EQ(save_test::ReadSave(), EncodeSaveFile());
    EXPECT_NE(save_test::ReadSave(), good);
  }
}

}  // namespace
