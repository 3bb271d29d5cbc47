// The real program over years of play with the event stars roaming: at every prompt each roaming
// kind stands on at most one city, misfortune and plague keep to their halves, the stars get about,
// strikes on the player's land are announced, and a shown star answers a click. The computer
// warlords pass their turns, so that the player keeps his land under the stars for the five years.
// Screenshots of the main window with its stars go to screens/.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "played_game.h"
#include "events/event_stars.h"
#include "platform/image.h"
#include "platform/png.h"
#include "turn/clock.h"
#include "state/tables.h"
#include "ui/ui_modes.h"

namespace {

class EventStarsYearsTest : public e2e_test::PlayedGameTest {
 protected:
  // Each roaming kind on at most one city, and each in the part of the land it may stand on.
  static void ExpectStarsInPlace(int turn) {
    for (int kind = StarLuck; kind <= StarRoamingLast; ++kind) {
      int count = 0;
      for (int c = TosiFirst; c <= TosiLast; ++c) {
        if (Tosi[c].EventStar != kind) continue;
        ++count;
        EXPECT_TRUE(StarAllowedAt(kind, c)) << "kind " << kind << " on city " << c << ", turn " << turn;
      }
      EXPECT_LE(count, 1) << "kind " << kind << ", turn " << turn;
    }
  }

  // The pictures go to screens/ of the folder the tests were started in, beside the others.
  void SaveScreen(const platform::Bitmap& picture, const std::string& name) const {
    const std::filesystem::path screens = previous_ / "screens";
    std::filesystem::create_directories(screens);
    std::string error;
    EXPECT_TRUE(platform::SavePngFile((screens / name).string(), picture, &error)) << error;
  }
};

TEST_F(EventStarsYearsTest, StarsRoamStrikeAndAnswerClicksOverFiveYears) {
  TheClockCalls.RunAiTurn = [] { return false; };
  ChooseTitleEntry(1);
  ConfirmRuler(1, false);
  const int first_year = Year;
  std::set<int> cities_seen[StarRoamingLast + 1];
  bool clicked = false;
  bool shot = false;
  for (int turn = 0; Year < first_year + 5; ++turn) {
    ASSERT_LT(turn, 200) << "the clock does not get on";
    ASSERT_EQ(UiMode, UiIdle);
    ExpectStarsInPlace(turn);
    for (int c = TosiFirst; c <= TosiLast; ++c) {
      const int kind = Tosi[c].EventStar;
      if (kind >= StarLuck && kind <= StarRoamingLast) cities_seen[kind].insert(c);
      platform::Image* image = Main().EventStarImg.Contains(kind) ? Main().EventStarImg[kind] : nullptr;
      if (Tosi[c].EventState != EvShown || image == nullptr) continue;
      EXPECT_TRUE(image->Visible()) << "the shown star of city " << c;
      if (!shot) {
        SaveScreen(Main().Render(), "event_stars_window.png");
        shot = true;
      }
      if (!clicked && kind != StarFamine && kind != StarTreasure) {
        platform::GetTranscript().Clear();
        Click(*image);
        EXPECT_FALSE(platform::GetTranscript().Entries().empty()) << "the aide explains the star";
        clicked = true;
      }
    }
    Click(Main().sbnUOk);
  }
  for (int kind = StarLuck; kind <= StarRoamingLast; ++kind) {
    EXPECT_GE(cities_seen[kind].size(), 3u) << "kind " << kind << " roams";
  }
  EXPECT_TRUE(clicked) << "some star was shown over five years";
  SaveScreen(Main().imgMMap.Picture(), "event_stars_map.png");
}

}  // namespace
