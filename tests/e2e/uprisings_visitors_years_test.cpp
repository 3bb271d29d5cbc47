// The real program over years of play: uprisings break out and visitors come, each with the lines
// the player is told, and a city lost to a rising stays with its new local power.
#include <gtest/gtest.h>

#include <string>

#include "played_game.h"
#include "platform/transcript.h"
#include "state/tables.h"

namespace {

using UprisingsVisitorsYearsTest = e2e_test::PlayedGameTest;

// How many lines shown so far hold `text` (a game text, CP932 as the literals of this file).
int TimesShown(const char* text) {
  int times = 0;
  for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
    if (e.text.find(text) != std::string::npos) ++times;
  }
  return times;
}

TEST_F(UprisingsVisitorsYearsTest, RisingsAndVisitsComeOverSixYears) {
  PlayYears(1, 1, 6);
  EXPECT_GT(TimesShown("が蜂起") + TimesShown("が侵入して来ました"), 0) << "some city rose in six years";
  const int visits =
      TimesShown("先生がお見えになりました") + TimesShown("仙人[") + TimesShown("義勇兵") + TimesShown("神医[");
  EXPECT_GT(visits, 0) << "some visitor came in six years";
  // Every city an uprising took is independent under an attacker who commands it.
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const int a = Tosi[c].LocalPower;
    if (a < SyouRebels || a > SyouBandits || Tosi[c].Owner != GunNeutral) continue;
    EXPECT_EQ(Tosi[c].Officer0, a) << "city " << c;
  }
}

}  // namespace
