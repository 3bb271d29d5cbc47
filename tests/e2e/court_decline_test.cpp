// The real program, seeded, over years of play while the court declines: its authority falls by
// the runs of the clock, and once it is spent the emperor dies and the game ends with the time
// limit. The log of everything shown goes to screens/court_decline_log.txt.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "played_game.h"
#include "events/court.h"
#include "platform/transcript.h"
#include "state/tables.h"
#include "ui/ui_modes.h"

namespace {

using CourtDeclineTest = e2e_test::PlayedGameTest;

TEST_F(CourtDeclineTest, TheEmperorDiesWhenTheAuthorityIsSpentAndTheGameEnds) {
  ChooseTitleEntry(2);  // in 209 the emperor's city is a warlord's
  ConfirmRuler(2, false);
  ASSERT_NE(KanHolder(), 0) << "a warlord holds the emperor at the start";
  Gun[GunKan].Fame = 34;  // gone in under four years of five runs
  const int first_year = Year;
  int last_authority = Gun[GunKan].Fame;
  for (int turn = 0; UiMode != UiGameOver; ++turn) {
    ASSERT_LT(turn, 100) << "the game did not end";
    ASSERT_LT(Year, first_year + 5);
    ASSERT_NO_FATAL_FAILURE(FightWhatComes());
    if (UiMode == UiGameOver) break;
    ASSERT_EQ(UiMode, UiIdle);
    EXPECT_LE(Gun[GunKan].Fame, last_authority) << "the authority only falls";
    last_authority = Gun[GunKan].Fame;
    Click(Main().sbnUOk);
  }
  EXPECT_EQ(Gun[GunKan].Fame, 0);
  EXPECT_EQ(Gun[GunKan].Rank, RankDestroyed);
  EXPECT_EQ(Gun[GunKan].CampTosi, 0);
  bool fell = false;
  for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
    fell = fell || e.text.find("長く苦しい人生だった") != std::string::npos;
  }
  EXPECT_TRUE(fell) << "the emperor's last words";
  const std::filesystem::path screens = previous_ / "screens";
  std::filesystem::create_directories(screens);
  std::string error;
  EXPECT_TRUE(platform::GetTranscript().WriteLog((screens / "court_decline_log.txt").string(), &error)) << error;
}

}  // namespace
