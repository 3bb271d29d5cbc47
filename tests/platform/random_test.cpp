/*
 * Checks the random numbers behind rnd: their range, their seeding, and the scripted source that
 * can take the generator's place. The source and the reseeding switch are global, so the fixture
 * puts both back after each of its tests, and a test that compares sequences seeds the generator
 * first. ScriptedRandom hands out prepared values, notes a mismatch under its draw number and
 * carries on, and keeps the seeds it is sent. The later tests call such an object directly,
 * without installing it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/rnd.h"
#include "platform/scripted_random.h"

namespace platform {
namespace {

// Leaves the one generator as the game expects it: default source, time reseeding on.
class RandomTest : public testing::Test {
 protected:
  // A ScriptedRandom local to the test body is already destroyed here, so the global pointer to it
  // has to go before anything draws again.
  ~RandomTest() override {
    SetRandomSource(nullptr);
    SetTimeReseeding(true);
  }

  static std::vector<int> Draws(int count, int n) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(rnd(n));
    return out;
  }
};

TEST_F(RandomTest, NoRangeGivesZeroWithoutDrawing) {
  // An empty script would note a failure for any draw, so a clean record shows that rnd never
  // asked it.
  ScriptedRandom script({});
  SetRandomSource(&script);
  EXPECT_EQ(rnd(0), 0);
  EXPECT_EQ(rnd(-1), 0);
  EXPECT_EQ(rnd(INT_MIN), 0);
  EXPECT_EQ(script.draws_made(), 0);  // the sequence of draws is not disturbed
  EXPECT_TRUE(script.failures().empty());
}

TEST_F(RandomTest, DrawsFollowTheRunTimeLibrarysSequence) {
  // The run-time library's generator, written out once more: state * 0x08088405 + 1, and the draw
  // is the top 32 bits of state * n.
  std::uint32_t state = 20240601;
  // Seeded once for the whole table: the sequence runs on from bound to bound. A bound of 1 uses
  // up a draw too, though its result can only be 0.
  SeedRandom(state);
  for (const int n : {1, 2, 3, 6, 7, 10, 17, 100, 1000, 30000, 1 << 30, INT_MAX}) {
    for (int i = 0; i < 50; ++i) {
      state = state * 0x08088405u + 1u;
      // The product needs 64 bits. A state of 0x80000000 with n = 6 gives 0x300000000, whose top
      // half is the draw 3.
      const int expected = static_cast<int>((std::uint64_t{state} * static_cast<std::uint32_t>(n)) >> 32);
      ASSERT_EQ(rnd(n), expected) << "n " << n << " draw " << i;
    }
  }
}

TEST_F(RandomTest, EveryDrawLiesInItsRange) {
  SeedRandom(1);
  for (const int n : {1, 2, 3, 6, 120, 65536, INT_MAX}) {
    // Both start outside the possible values, so the first draw replaces them.
    int lowest = INT_MAX;
    int highest = -1;
    for (int i = 0; i < 4000; ++i) {
      const int value = rnd(n);
      ASSERT_GE(value, 0);
      ASSERT_LT(value, n);
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
    }
    // For bounds such as 65536, 4000 draws are too few to count on meeting both ends.
    if (n <= 6) {  // small ranges are covered from end to end
      EXPECT_EQ(lowest, 0) << n;
      EXPECT_EQ(highest, n - 1) << n;
    }
  }
}

TEST_F(RandomTest, TheSameSeedReplaysTheSameGame) {
  SeedRandom(77);
  const std::vector<int> first = Draws(200, 1000);
  SeedRandom(77);
  EXPECT_EQ(Draws(200, 1000), first);
  SeedRandom(78);
  EXPECT_NE(Draws(200, 1000), first);
}

TEST_F(RandomTest, ReseedingFromTheTimeCanBeSwitchedOff) {
  ScriptedRandom recorder({});
  SetRandomSource(&recorder);
  SetTimeReseeding(false);
  ReseedRandomFromTime();
  EXPECT_TRUE(recorder.seeds().empty());
  SetTimeReseeding(true);
  ReseedRandomFromTime();
  ASSERT_EQ(recorder.seeds().size(), 1u);
  // A day has 24 * 60 * 60 * 1000 = 86,400,000 milliseconds, and the count starts at 0.
  EXPECT_LT(recorder.seeds()[0], 86'400'000u);  // milliseconds since midnight

  // With reseeding off, a seeded game keeps its sequence through the clock's reseeds.
  SetRandomSource(nullptr);
  SeedRandom(5);
  const std::vector<int> expected = Draws(20, 6);
  SetTimeReseeding(false);
  SeedRandom(5);
  std::vector<int> replay = Draws(10, 6);
  // Falls between the tenth and the eleventh draw; if it took effect, the second half would leave
  // the expected sequence.
  ReseedRandomFromTime();
  const std::vector<int> rest = Draws(10, 6);
  replay.insert(replay.end(), rest.begin(), rest.end());
  EXPECT_EQ(replay, expected);
}

TEST_F(RandomTest, AReplacedSourceServesTheDrawsAndTheDefaultResumes) {
  SeedRandom(9);
  // Six draws in one go, to compare with three before and three after the replacement. The default
  // generator must keep its state while it is set aside.
  const std::vector<int> plain = Draws(6, 50);

  SeedRandom(9);
  std::vector<int> mixed = Draws(3, 50);
  ScriptedRandom script({{50, 49}, {6, 0}});
  SetRandomSource(&script);
  EXPECT_EQ(rnd(50), 49);
  EXPECT_EQ(rnd(6), 0);
  SeedRandom(1234);  // goes to the replacement, not to the default generator
  SetRandomSource(nullptr);
  const std::vector<int> rest = Draws(3, 50);
  mixed.insert(mixed.end(), rest.begin(), rest.end());
  EXPECT_EQ(mixed, plain);
  EXPECT_EQ(script.seeds(), std::vector<std::uint32_t>{1234});
  EXPECT_EQ(script.Report(), "");
}

TEST(ScriptedRandomTest, ACorrectScriptRunsClean) {
  ScriptedRandom script({{6, 5}, {1, 0}, {100, 37}});
  // Adds a draw at the end of the script, which is why one is still left after the three given to
  // the constructor.
  script.Expect(3, 2);
  EXPECT_EQ(script.Draw(6), 5);
  EXPECT_EQ(script.Draw(1), 0);
  EXPECT_EQ(script.Draw(100), 37);
  EXPECT_EQ(script.remaining(), 1u);
  EXPECT_EQ(script.Draw(3), 2);
  EXPECT_EQ(script.draws_made(), 4);
  EXPECT_EQ(script.remaining(), 0u);
  EXPECT_TRUE(script.failures().empty());
  EXPECT_EQ(script.Report(), "");
}

TEST(ScriptedRandomTest, MismatchesAreRecordedWithTheirDrawNumber) {
  struct Case {
    std::vector<ScriptedDraw> script;
    std::vector<int> asked;           // the bounds the game asks for, in order
    std::vector<int> given;           // what the draws return
    int failed_draw;                  // the draw that is reported
    std::string message;
  };
  // A wrong bound still uses up its entry and returns the scripted value, so asking 6, 5, 6 gives
  // 1, 2, 3. A value outside the bound is cut to the nearest end: 12 becomes 9 for a bound of 10,
  // and -3 becomes 0. Past the end of the script a draw returns 0.
  const std::vector<Case> cases = {
      {{{6, 1}, {6, 2}, {6, 3}}, {6, 5, 6}, {1, 2, 3}, 2, "draw 2: rnd(6) expected, rnd(5) asked"},
      {{{10, 12}}, {10}, {9}, 1, "draw 1: value 12 is outside rnd(10)"},
      {{{10, -3}}, {10}, {0}, 1, "draw 1: value -3 is outside rnd(10)"},
      {{{4, 3}}, {4, 7}, {3, 0}, 2, "draw 2: rnd(7) asked after the end of the script"},
      {{{0, 0}}, {1}, {0}, 1, "draw 1: rnd(0) expected, rnd(1) asked"},  // a bound no draw has
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    ScriptedRandom script(cases[i].script);
    std::vector<int> given;
    for (const int n : cases[i].asked) given.push_back(script.Draw(n));
    EXPECT_EQ(given, cases[i].given);
    ASSERT_EQ(script.failures().size(), 1u);
    EXPECT_EQ(script.failures()[0].draw, cases[i].failed_draw);
    EXPECT_EQ(script.failures()[0].message, cases[i].message);
    EXPECT_NE(script.Report().find(cases[i].message), std::string::npos);
  }
}

TEST(ScriptedRandomTest, UnusedDrawsShowInTheReport) {
  ScriptedRandom script({{6, 1}, {6, 2}, {6, 3}});
  script.Draw(6);
  EXPECT_TRUE(script.failures().empty());
  // Leftover draws are no failure, since more could still follow; they appear in the report alone.
  EXPECT_EQ(script.Report(), "2 scripted draw(s) not used after 1 draw(s)\n");
}

TEST(ScriptedRandomTest, ValuesOnlyIgnoresTheBoundButStaysInRange) {
  ScriptedRandom script = ScriptedRandom::ValuesOnly({4, 0, 9});
  // Adds a bare value behind 4, 0 and 9; it is the 2 that the last draw returns.
  script.Give(2);
  EXPECT_EQ(script.Draw(5), 4);
  EXPECT_EQ(script.Draw(1000), 0);
  EXPECT_TRUE(script.failures().empty());
  EXPECT_EQ(script.Draw(3), 2);  // 9 is no value of rnd(3): cut into range and reported
  ASSERT_EQ(script.failures().size(), 1u);
  EXPECT_EQ(script.failures()[0].message, "draw 3: value 9 is outside rnd(3)");
  EXPECT_EQ(script.Draw(8), 2);
  EXPECT_EQ(script.failures().size(), 1u);
}

}  // namespace
}  // namespace platform
