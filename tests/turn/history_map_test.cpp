// The yearly history: snapshots by year, including years outside the table, and the replay on the
// history map stepped as the battle timer steps it.
#include "turn/history_map.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../ui/ui_fixture.h"
#include "ending_fixture.h"
#include "platform/color.h"
#include "platform/geometry.h"
#include "state/name_tables.h"
#include "state/tables.h"
#include "ui/main_window.h"
#include "ui/options.h"
#include "ui/ui_modes.h"

namespace turn_test {
namespace {

// Drives the yearly history from snapshot to replay. The fixture builds a small world of three
// warlords in which the game is over. RecordRekiZu copies that world into the RekiZu table,
// StartRekiZu opens the map at the scenario's first year, and each StepRekiZu draws the year in
// RekiYear and moves on until the replay hands the mode back. Because a snapshot is a copy, the
// tests change owners and ranks before recording. Drawing is checked by reading pixels back from
// the picture.
class HistoryMapTest : public EndingTest {
 protected:
  void SetUp() override {
    EndingTest::SetUp();
    MakeGun(1, u8"曹", u8"曹操", u8"荀彧");
    MakeGun(2, u8"劉", u8"劉備", u8"孔明");
    MakeGun(3, u8"孫", u8"孫権", u8"周瑜");
    // Cities 1..10 go to warlord 1, 11..20 to warlord 2 and 21..30 to warlord 3; 31..33 stay
    // neutral. City 12, for example, gives 11 / 10 + 1 = 2.
    for (int c = 1; c <= 33; ++c) GiveCity(c, c <= 30 ? (c - 1) / 10 + 1 : GunNeutral);
    Settle();
    // The replay starts from this idle game-over state and must return to it, with Busy back at 0.
    UiMode = UiGameOver;
    Busy = 0;
  }
  const platform::Bitmap& Map() const { return main_->imgRekiZu.Picture(); }
  // Fills the whole picture with one known colour, so that a later check can tell pixels the
  // replay drew from pixels it left alone.
  void PaintMap(platform::Color colour) {
    platform::Canvas& canvas = main_->imgRekiZu.PictureCanvas();
    canvas.brush = {colour, platform::BrushStyle::Solid};
    canvas.FillRect({0, 0, Map().Width(), Map().Height()});
  }
  static platform::Color Colour(int owner) { return static_cast<platform::Color>(GunColor[owner]); }
};

TEST_F(HistoryMapTest, ClearEmptiesEveryRecord) {
  // Every record is filled first, since otherwise the checks below would pass without ClearRekiZu
  // doing anything.
  for (int y = 0; y <= RekiZuLast; ++y) RecordRekiZu(y);
  ClearRekiZu();
  for (int y = 0; y <= RekiZuLast; ++y) {
    EXPECT_FALSE(HasRekiZu(y)) << "year " << y;
    for (int c = 1; c <= 33; ++c) EXPECT_EQ(RekiZu[y].TosiOwner[c], 0);
    for (int w = 1; w <= 6; ++w) EXPECT_EQ(RekiZu[y].GunTosi[w], 0);
  }
}

// Years 0..51 have a record; any other year records nothing and touches no record.
class RecordYearTest : public HistoryMapTest, public ::testing::WithParamInterface<int> {};

TEST_P(RecordYearTest, RecordsOnlyYearsOfTheTable) {
  const int year = GetParam();
  const bool valid = year >= 0 && year <= 51;
  RecordRekiZu(year);
  // HasRekiZu gets the same out-of-table years, so it has to answer false for them, not index the
  // table.
  EXPECT_EQ(HasRekiZu(year), valid);
  // For a year outside the table no y matches, so this loop expects every record to be still
  // empty.
  for (int y = 0; y <= RekiZuLast; ++y) EXPECT_EQ(HasRekiZu(y), y == year) << "year " << y;
  if (valid) {
    EXPECT_EQ(RekiZu[year].TosiOwner[1], 1);
    EXPECT_EQ(RekiZu[year].TosiOwner[33], GunNeutral);
  }
}

// The values sit on both sides of each edge: -1 and 0, 51 and 52.
INSTANTIATE_TEST_SUITE_P(Years, RecordYearTest, ::testing::Values(-100, -1, 0, 1, 17, 50, 51, 52, 1000));

TEST_F(HistoryMapTest, SnapshotHoldsOwnersAndCityCounts) {
  Tosi[5].Owner = GunKan;
  Gun[2].Rank = RankDestroyed;
  Gun[3].TosiCount = 260;  // only the low byte is kept
  Gun[4].Rank = RankWandering;
  RecordRekiZu(7);
  const TRekiZu& r = RekiZu[7];
  EXPECT_EQ(r.TosiOwner[5], GunKan);
  EXPECT_EQ(r.TosiOwner[12], 2);
  EXPECT_EQ(r.GunTosi[1], 10);
  EXPECT_EQ(r.GunTosi[2], RekiZuOutOfPlay);
  // 260 is 256 + 4, so the low byte is 4.
  EXPECT_EQ(r.GunTosi[3], 4);
  // A wandering warlord is still in play, so his count is a plain 0, distinct from the out-of-play
  // mark expected for warlord 5.
  EXPECT_EQ(r.GunTosi[4], 0);
  EXPECT_EQ(r.GunTosi[5], RekiZuOutOfPlay);
}

TEST_F(HistoryMapTest, StartShowsTheMapAndStartsTheTimer) {
  OpSpeed = 2;
  // Both images are shown first, so that finding them hidden later proves StartRekiZu hid them.
  main_->imgHaikei.Show();
  main_->imgBattleImg.Show();
  for (const int scenario : {1, 2}) {
    Scenario = static_cast<std::int8_t>(scenario);
    StartRekiZu();
    EXPECT_EQ(UiMode, UiReplay);
    EXPECT_EQ(Busy, 1);
    EXPECT_EQ(CmdLocked, 1);
    EXPECT_EQ(RekiYear, scenario == 1 ? 1 : 17);
    EXPECT_TRUE(main_->timBtlWait.Enabled());
    // With OpSpeed 2 the interval is 2 * 300 + 400 = 1000.
    EXPECT_EQ(main_->timBtlWait.Interval(), 2 * 300 + 400);
    EXPECT_TRUE(main_->pnlHaikei.Visible());
    EXPECT_EQ(main_->pnlHaikei.BoundsRect(), platform::RectAt(115, 123, 201, 147));
    EXPECT_TRUE(main_->imgRekiZu.Visible());
    EXPECT_EQ(main_->imgRekiZu.BoundsRect(), platform::RectAt(5, 5, Map().Width(), Map().Height()));
    EXPECT_FALSE(main_->imgHaikei.Visible());
    EXPECT_FALSE(main_->imgBattleImg.Visible());
  }
}

TEST_F(HistoryMapTest, StepDrawsTheYear) {
  Tosi[2].Owner = GunKan;
  Gun[3].Rank = RankDestroyed;
  RecordRekiZu(1);
  // The white goes on before StartRekiZu and is still expected after the step, so starting the
  // replay must not repaint the picture.
  PaintMap(platform::clWhite);
  StartRekiZu();
  StepRekiZu();

  // The step draws year 1 and then advances, so RekiYear already names the next year to draw.
  EXPECT_EQ(RekiYear, 2);
  EXPECT_EQ(UiMode, UiReplay);
  // Cities 1 (120, 3), 2 (91, 2), 15 (71, 92), 33 (3, 118) as 13 x 13 squares in their owners'
  // colours.
  EXPECT_TRUE(ui_test::IsFilledWith(Map(), platform::RectAt(120, 3, 13, 13), Colour(1)));
  EXPECT_TRUE(ui_test::IsFilledWith(Map(), platform::RectAt(91, 2, 13, 13), Colour(GunKan)));
  EXPECT_TRUE(ui_test::IsFilledWith(Map(), platform::RectAt(71, 92, 13, 13), Colour(2)));
  EXPECT_TRUE(ui_test::IsFilledWith(Map(), platform::RectAt(3, 118, 13, 13), Colour(GunNeutral)));
  // The square of city 1 covers x 120..132, so x 133 is the first column beyond it.
  EXPECT_EQ(Map().Pixel(120 + 13, 3), platform::clWhite);
  // The year "193" in black on silver at (170, 4).
  const platform::Rect year = platform::RectAt(170, 4, 18, 12);
  EXPECT_TRUE(ui_test::HasColorIn(Map(), year, platform::clBlack));
  EXPECT_TRUE(ui_test::HasColorIn(Map(), year, platform::Rgb(192, 192, 192)));
  // Rows of warlords in play on their colours; warlord 3 out of play struck through twice.
  EXPECT_TRUE(ui_test::HasColorIn(Map(), platform::RectAt(145, 28, 36, 12), Colour(1)));
  EXPECT_TRUE(ui_test::HasColorIn(Map(), platform::RectAt(145, 28, 36, 12), platform::clBlack));
  EXPECT_TRUE(ui_test::HasColorIn(Map(), platform::RectAt(145, 44, 36, 12), Colour(2)));
  // The upper stroke of warlord w lies at y = 16 * w + 16, which is 64 for warlord 3, and the
  // lower one four pixels further down. The rows between them, 65..67, must stay white.
  EXPECT_TRUE(ui_test::IsFilledWith(Map(), platform::RectAt(147, 64, 37, 1), platform::clBlack));
  EXPECT_TRUE(ui_test::IsFilledWith(Map(), platform::RectAt(147, 68, 37, 1), platform::clBlack));
  EXPECT_TRUE(ui_test::IsFilledWith(Map(), platform::RectAt(147, 65, 37, 3), platform::clWhite));
  // Warlords 4..6 are out of play and struck through in scenario 1.
  EXPECT_TRUE(ui_test::IsFilledWith(Map(), platform::RectAt(147, 16 * 6 + 16, 37, 1), platform::clBlack));
}

TEST_F(HistoryMapTest, ScenarioTwoLeavesTheRowsOfWarlordsFourToSixBlank) {
  Scenario = 2;
  Gun[3].Rank = RankDestroyed;
  // Scenario 2 starts its replay at year 17, so that is the record the first step reads.
  RecordRekiZu(17);
  PaintMap(platform::clWhite);
  StartRekiZu();
  StepRekiZu();
  EXPECT_TRUE(ui_test::IsFilledWith(Map(), platform::RectAt(147, 64, 37, 1), platform::clBlack));
  // This covers y 74..121, where the strokes of warlords 4..6 would fall (the upper ones at 80, 96
  // and 112).
  EXPECT_TRUE(ui_test::IsFilledWith(Map(), platform::RectAt(140, 16 * 4 + 10, 51, 16 * 3), platform::clWhite));
}

TEST_F(HistoryMapTest, ReplayEndsAtTheFirstEmptyYear) {
  for (int y = 1; y <= 3; ++y) RecordRekiZu(y);
  RecordRekiZu(5);  // beyond the gap: never shown
  StartRekiZu();
  // Three steps draw years 1..3 and the fourth finds year 4 empty and stops, leaving RekiYear at
  // 4.
  EXPECT_EQ(RunReplay(), 4);
  EXPECT_EQ(RekiYear, 4);
  EXPECT_EQ(UiMode, UiGameOver);
  EXPECT_EQ(Busy, 0);
  EXPECT_FALSE(main_->timBtlWait.Enabled());
  EXPECT_TRUE(main_->sbnU1.Enabled());
  EXPECT_FALSE(main_->sbnU2.Enabled());
  EXPECT_FALSE(main_->sbnUOk.Enabled());

  // It can be run again, from the first year.
  StartRekiZu();
  EXPECT_FALSE(main_->sbnU1.Enabled());
  EXPECT_EQ(RunReplay(), 4);
}

TEST_F(HistoryMapTest, ReplayStopsAfterYearIndexFifty) {
  // Year 51 is recorded too, so the stop comes from the year limit and not from an empty record.
  for (int y = 0; y <= RekiZuLast; ++y) RecordRekiZu(y);
  StartRekiZu();
  EXPECT_EQ(RunReplay(), 51);  // years 1..50, then the stop
  EXPECT_EQ(RekiYear, 51);
  EXPECT_EQ(UiMode, UiGameOver);
}

TEST_F(HistoryMapTest, DamagedOwnerBytesAreLeftUndrawn) {
  RecordRekiZu(1);
  // The bytes are overwritten after recording, to put owners into the table that the snapshot did
  // not produce.
  RekiZu[1].TosiOwner[2] = 200;
  RekiZu[1].TosiOwner[3] = 9;
  PaintMap(platform::clWhite);
  StartRekiZu();
  StepRekiZu();
  EXPECT_TRUE(ui_test::IsFilledWith(Map(), platform::RectAt(91, 2, 13, 13), platform::clWhite));
  EXPECT_TRUE(ui_test::IsFilledWith(Map(), platform::RectAt(100, 18, 13, 13), platform::clWhite));
  // City 1 is still drawn, so a bad byte costs only its own city's square and does not end the
  // step.
  EXPECT_TRUE(ui_test::IsFilledWith(Map(), platform::RectAt(120, 3, 13, 13), Colour(1)));
}

}  // namespace
}  // namespace turn_test
