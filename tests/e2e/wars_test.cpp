// Years of a seeded game in each scenario, the player only ending his turns and fighting the
// battles brought to him: the computer warlords make war on each other and on him and cities
// change hands, and after every year every quantity is in its range and the roster agrees with
// itself. In the first scenario the warlord played holds out for the thirty years; in the second
// the game may end sooner, when a warlord is destroyed or the land is won.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "../turn/world_checks.h"
#include "played_game.h"
#include "platform/transcript.h"
#include "state/tables.h"
#include "ui/ui_modes.h"

namespace {

struct Wars {
  int attacks = 0;       // computer attacks announced
  int cities_taken = 0;  // cities whose owner changed from one year to the next
};

class WarsTest : public e2e_test::PlayedGameTest {
 protected:
  // Plays `years` years of scenario `scenario` as warlord w.
  Wars PlayWars(int scenario, int w, int years) {
    Wars wars;
    std::array<int, TosiLast + 1> owners{};
    PlayYears(scenario, w, years, [&] {
      const std::string when = "year " + std::to_string(Year + YearBase);
      turn_test::ExpectWorldInRange(when);
      turn_test::ExpectRosterConsistent(when);
      for (int c = TosiFirst; c <= TosiLast; ++c) {
        if (owners[c] != 0 && owners[c] != Tosi[c].Owner) ++wars.cities_taken;
        owners[c] = Tosi[c].Owner;
      }
    });
    for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
      if (e.source == "status" && e.text.find("で戦闘が発生しました!!") != std::string::npos) ++wars.attacks;
    }
    return wars;
  }
};

TEST_F(WarsTest, ScenarioOneThirtyYears) {
  const int first_year = 193 - YearBase;
  const Wars wars = PlayWars(1, 5, 30);
  EXPECT_EQ(Year, first_year + 30) << "the thirty years were played";
  EXPECT_GT(wars.attacks, 30) << "the computer warlords make war";
  EXPECT_GT(wars.cities_taken, 10) << "cities change hands";
}

TEST_F(WarsTest, ScenarioTwoYearsOfWar) {
  const Wars wars = PlayWars(2, 1, 30);
  EXPECT_GT(wars.attacks, 10) << "the computer warlords make war";
  EXPECT_GT(wars.cities_taken, 5) << "cities change hands";
}

}  // namespace
