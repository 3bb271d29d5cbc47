// A visitor's count of his visits is kept in his merit, whose top is the largest value a save file
// takes: a visit beyond it leaves the count at the top, and the game still saves.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../state/save_file_fixture.h"
#include "events/visitors.h"
#include "events_fixture.h"
#include "state/adders.h"
#include "state/save_file.h"
#include "state/save_layout.h"

namespace visit_count_test {
namespace {

// A first-scenario game, as the player's warlord 1 at a year's first tick, saved in a folder of
// its own; his chancellor lies sick, so that the doctor comes to see him.
class VisitCountSaveTest : public events_test::EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    scenario_test::Build(1, 4321);
    platform::SetRandomSource(&script_);
    GamePhase = PhaseGame;
    PlayerGun = 1;
    Year = 3;
    YearTick = 1;
    PlayerCallName = Sjis(u8"殿");
    TreasureStore.Fill(TreasureSlotEmpty);
    TreasureCount = 0;
    SyouStarCount = 0;
    chancellor_ = Gun[PlayerGun].Chancellor;
    Syou[chancellor_].Health = 10;
    Syou[chancellor_].Status = StSick;
  }

  save_test::InTempFolder folder_;
  int chancellor_ = 0;
};

TEST_F(VisitCountSaveTest, AVisitAtTheTopOfTheCountLeavesItThereAndTheGameSavesAgain) {
  Syou[SyouDoctor].Merit = MeritMax;
  ASSERT_TRUE(WriteSaveFile());
  const std::optional<SaveImage> image = ReadSaveFile();
  ASSERT_TRUE(image.has_value());
  LoadSaveImage(*image);
  ASSERT_EQ(Syou[SyouDoctor].Merit, MeritMax);

  Draw(4, 0);  // no surgery
  VisitDoctor(0);
  EXPECT_EQ(Syou[chancellor_].Status, StNormal) << "the doctor came and healed him";
  EXPECT_EQ(Syou[SyouDoctor].Merit, MeritMax);

  std::string refusal;
  EXPECT_TRUE(WriteSaveFile(&refusal)) << refusal;
  const std::optional<SaveImage> again = DecodeSaveFile(save_test::ReadSave());
  ASSERT_TRUE(again.has_value());
  LoadSaveImage(*again);
  EXPECT_EQ(Syou[SyouDoctor].Merit, MeritMax);
}

TEST_F(VisitCountSaveTest, EveryVisitBelowTheTopCounts) {
  for (const int before : {-1, 0, MeritMax - 1}) {
    SCOPED_TRACE(before);
    Syou[chancellor_].Health = 10;
    Syou[chancellor_].Status = StSick;
    Syou[SyouDoctor].Merit = static_cast<std::int16_t>(before);
    Draw(4, 0);
    VisitDoctor(0);
    EXPECT_EQ(Syou[SyouDoctor].Merit, before + 1);
  }
  EXPECT_TRUE(WriteSaveFile());
}

}  // namespace
}  // namespace visit_count_test
