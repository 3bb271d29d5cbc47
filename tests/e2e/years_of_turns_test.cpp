// The real program from the title to years of play: the player ends turn after turn with 完了,
// the computer warlords act in between, and the caption and the status line follow the clock.
// Every question on the way is answered Yes and every notice closed, as a patient player would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../turn/roster_check.h"
#include "played_game.h"
#include "state/records.h"
#include "state/tables.h"
#include "ui/ui_modes.h"

namespace {

using YearsOfTurnsTest = e2e_test::PlayedGameTest;

// The years of the captions shown, in order.
std::vector<int> CaptionYears() {
  std::vector<int> years;
  const std::string mark = "西暦";
  for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
    if (e.source != "caption") continue;
    const std::size_t at = e.text.find(mark);
    if (at == std::string::npos) continue;
    years.push_back(std::stoi(e.text.substr(at + mark.size())));
  }
  return years;
}

// Each year's captions come in the order of the clock: the new year, then the periods 2, 3, 4.
void ExpectCaptionsFollowTheClock(int first_shown_year, int last_shown_year) {
  const std::vector<int> years = CaptionYears();
  ASSERT_FALSE(years.empty());
  EXPECT_EQ(years.front(), first_shown_year);
  EXPECT_EQ(years.back(), last_shown_year);
  for (std::size_t i = 1; i < years.size(); ++i) {
    EXPECT_TRUE(years[i] == years[i - 1] || years[i] == years[i - 1] + 1) << "caption " << i;
  }
}

// How often the prompt of warlord w and how often the status line of its computer turn was shown.
struct TurnCount {
  int prompts = 0;
  int computer_turns = 0;
};
TurnCount CountTurns(int w) {
  const std::string name(Gun[w].Name.View());
  const std::string prompt = " [" + name + "]" + "陣営の行動をどうぞ";
  const std::string acting = " [" + name + "]" + "陣営の行動\r\n";
  TurnCount count;
  for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
    if (e.source != "status") continue;
    if (e.text.rfind(prompt, 0) == 0) ++count.prompts;
    if (e.text.rfind(acting, 0) == 0) ++count.computer_turns;
  }
  return count;
}

TEST_F(YearsOfTurnsTest, ScenarioOnePlaysFourYearsOfTurns) {
  PlayYears(1, 1, 4);
  ExpectCaptionsFollowTheClock(193, 197);
  const TurnCount player = CountTurns(PlayerGun);
  EXPECT_GE(player.prompts, 4 * 3) << "a warlord acts three to five times a year";
  EXPECT_EQ(player.computer_turns, 0);
  for (int w = 2; w <= 6; ++w) {
    const TurnCount rival = CountTurns(w);
    EXPECT_GE(rival.computer_turns, 4 * 2) << "warlord " << w;
    EXPECT_EQ(rival.prompts, 0) << "warlord " << w;
  }
  EXPECT_NE(Main().Caption().find("西暦197年"), std::string::npos);
}

TEST_F(YearsOfTurnsTest, ScenarioTwoPlaysThreeYearsOfTurns) {
  PlayYears(2, 2, 3);
  ExpectCaptionsFollowTheClock(209, 212);
  EXPECT_GE(CountTurns(PlayerGun).prompts, 3 * 3);
  for (int w : {1, 3}) EXPECT_GE(CountTurns(w).computer_turns, 3 * 2) << "warlord " << w;
  for (int w = 4; w <= 6; ++w) EXPECT_EQ(CountTurns(w).computer_turns, 0) << "out of play: " << w;
}

// The hidden talents as the map shows them: each lies in one city, counted once, with a star image
// of its own when shown.
::testing::AssertionResult TalentsSound() {
  int count = 0;
  std::vector<int> images;
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const TTosi& t = Tosi[c];
    if (t.StarSyou == 0) {
      if (t.StarImg != 0) return ::testing::AssertionFailure() << "city " << c << " shows a star without a talent";
      continue;
    }
    ++count;
    if (Syou[t.StarSyou].Place != PlaceHidden || Syou[t.StarSyou].SyouGun != 0) {
      return ::testing::AssertionFailure() << "the talent of city " << c << " is not hidden";
    }
    if (t.StarImg == 0) continue;
    for (int k : images) {
      if (k == t.StarImg) return ::testing::AssertionFailure() << "two cities show star image " << k;
    }
    images.push_back(t.StarImg);
  }
  if (count != SyouStarCount) return ::testing::AssertionFailure() << count << " talents, counted " << int{SyouStarCount};
  return ::testing::AssertionSuccess();
}

TEST_F(YearsOfTurnsTest, TalentsRoamAndComputerWarlordsRecruitThem) {
  std::vector<int> free_at_start;
  ChooseTitleEntry(1);
  ConfirmRuler(1, false);
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    if (Syou[p].SyouGun == 0 && Syou[p].Status >= 0) free_at_start.push_back(p);
  }
  const int first_year = Year;
  for (int turn = 0; Year < first_year + 6; ++turn) {
    ASSERT_LT(turn, 240);
    ASSERT_NO_FATAL_FAILURE(FightWhatComes());
    ASSERT_TRUE(turn_test::RosterSound()) << "turn " << turn;
    ASSERT_TRUE(TalentsSound()) << "turn " << turn;
    Click(Main().sbnUOk);
  }
  int recruited = 0;
  for (int p : free_at_start) {
    const int w = Syou[p].SyouGun;
    if (w >= 2 && w <= 6) ++recruited;
  }
  EXPECT_GT(recruited, 0) << "no computer warlord took in a talent in six years";
  // The player's own vassals come upon talents at the start of his turns and say so.
  int finds = 0;
  for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
    const bool named = e.text.find("と申す人材を見つけました。") != std::string::npos;
    const bool seen = e.text.find("に将星の輝きを見つけました。") != std::string::npos;
    const bool recommended = e.text.find("私と日頃から懇意の人物ですが、") != std::string::npos;
    if (e.source != "status" && (named || seen || recommended)) ++finds;
  }
  EXPECT_GT(finds, 0);
}

}  // namespace
