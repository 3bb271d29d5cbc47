// Up to thirty years of a seeded game in each scenario (the game may end sooner: the player only
// ends his turns and fights the battles brought to him): the computer warlords make war on each
// other and on him, and after every year every quantity is in its range and the roster agrees with
// itself.
#include <gtest/gtest.h>

#include <string>

#include "../turn/world_checks.h"
#include "played_game.h"
#include "platform/transcript.h"
#include "state/tables.h"
#include "ui/ui_modes.h"

namespace {

class WarsTest : public e2e_test::PlayedGameTest {
 protected:
  // Plays `years` years of scenario `scenario` as warlord w; the number of computer attacks made.
  int PlayWars(int scenario, int w, int years) {
    PlayYears(scenario, w, years, [] {
      const std::string when = "year " + std::to_string(Year + YearBase);
      turn_test::ExpectWorldInRange(when);
      turn_test::ExpectRosterConsistent(when);
    });
    return CountAttacks();
  }

  static int CountAttacks() {
    int attacks = 0;
    for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
      if (e.source == "status" && e.text.find("で戦闘が発生しました!!") != std::string::npos) ++attacks;
    }
    return attacks;
  }
};

TEST_F(WarsTest, ScenarioOneThirtyYears) {
  EXPECT_GT(PlayWars(1, 1, 30), 0) << "the computer warlords make war";
}

TEST_F(WarsTest, ScenarioTwoThirtyYears) {
  EXPECT_GT(PlayWars(2, 2, 30), 0) << "the computer warlords make war";
}

}  // namespace
