// The geometry the drawing routines share with the clicks: unit boxes, marks, portraits, troop marks.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/cp932.h"
#include "ui/draw_kao.h"
#include "ui/draw_mmap.h"
#include "ui/draw_names.h"
#include "ui/draw_ugaku.h"
#include "ui/draw_units.h"
#include "ui/unit_geometry.h"
#include "ui_fixture.h"

namespace {

using platform::Point;

// Seats count along the row first: column k % 4 in steps of 44, row k / 4 in steps of 43. Seat 5
// is column 1, row 1, so its box is at (5 + 44, 179 + 43) = (49, 222). Its mark lies 12 right and
// 8 below that, at (61, 230).
TEST(UnitGeometry, SeatsFormFourColumnsOfTwoRows) {
  const Point boxes[] = {{5, 179}, {49, 179}, {93, 179}, {137, 179}, {5, 222}, {49, 222}, {93, 222}, {137, 222}};
  const Point marks[] = {{17, 187}, {61, 187}, {105, 187}, {149, 187},
                         {17, 230}, {61, 230}, {105, 230}, {149, 230}};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(SeatBoxPos(k), boxes[k]) << "seat " << k;
    EXPECT_EQ(SeatActMarkPos(k), marks[k]) << "seat " << k;
  }
}

// With the city at (100, 200), slot 0 is 9 right and 56 below, and slot 1 another 43 to the right,
// one less than the step between seats. The act mark keeps the seats' offset of 12 and 8 from its
// box.
TEST(UnitGeometry, GarrisonSlotsLieAtTheFootOfTheCityArea) {
  ui_test::ResetWorld();
  Tosi[7].MapX = 100;
  Tosi[7].MapY = 200;
  EXPECT_EQ(TosiSlotBoxPos(7, 0), (Point{109, 256}));
  EXPECT_EQ(TosiSlotBoxPos(7, 1), (Point{152, 256}));
  EXPECT_EQ(TosiActMarkPos(7, 0), (Point{121, 264}));
  EXPECT_EQ(TosiActMarkPos(7, 1), (Point{164, 264}));
}

// Slot 1 stays slot 1 until LocalPower is set on the city; from then on asking for slot 1 gives
// slot 0, so both drawing and clicks must go through this mapping.
TEST(UnitGeometry, ALocalPowerOrANegativeSlotShowsInSlotZero) {
  ui_test::ResetWorld();
  EXPECT_EQ(ShownTosiSlot(3, 1), 1);
  EXPECT_EQ(ShownTosiSlot(3, 0), 0);
  EXPECT_EQ(ShownTosiSlot(3, -1), 0);
  Tosi[3].LocalPower = 115;
  EXPECT_EQ(ShownTosiSlot(3, 1), 0);
}

TEST(NamePlacement, NamesAreCentredInSixColumns) {
  struct Case {
    int length, offset;
  };
  // The offsets fit (6 - length) / 2 * 6 with the division cut towards zero. Three bytes give 3 /
  // 2 = 1 column, so 6 pixels; nine bytes give -3 / 2 = -1, so -6, and the name starts left of its
  // field.
  for (const Case& c : {Case{2, 12}, Case{3, 6}, Case{4, 6}, Case{5, 0}, Case{6, 0}, Case{8, -6}, Case{9, -6}}) {
    EXPECT_EQ(CentredNameOffset(c.length), c.offset) << c.length << " bytes";
  }
}

TEST(KaoCells, EveryPersonMapsToItsSheetAndCell) {
  struct Case {
    int person, sheet, cell;
    KaoCaption caption;
  };
  // The rows sit mostly at the ends of runs where the cell is the person less a constant: 24 to 48
  // on sheet 2 use person - 22, so 48 gives cell 26, and 124 to 136 on sheet 1 use person - 101.
  // Persons 111 to 122 share two cells and need their name as caption. Sheet 0 stands for no
  // portrait, as for 0, 123 and 138.
  const Case cases[] = {
      {0, 0, 0, KaoCaption::None},     {1, 1, 0, KaoCaption::None},      {23, 1, 22, KaoCaption::None},
      {24, 2, 2, KaoCaption::None},    {48, 2, 26, KaoCaption::None},    {49, 3, 0, KaoCaption::None},
      {84, 3, 35, KaoCaption::None},   {85, 4, 0, KaoCaption::None},     {110, 4, 25, KaoCaption::None},
      {111, 2, 1, KaoCaption::Name},   {119, 2, 1, KaoCaption::Name},    {120, 2, 0, KaoCaption::Name},
      {121, 2, 0, KaoCaption::Name},   {122, 2, 0, KaoCaption::Name},    {123, 0, 0, KaoCaption::None},
      {124, 1, 23, KaoCaption::None},  {129, 1, 28, KaoCaption::None},   {130, 1, 29, KaoCaption::Emperor},
      {131, 1, 30, KaoCaption::None},  {135, 1, 34, KaoCaption::Guise},  {136, 1, 35, KaoCaption::None},
      {137, 2, 27, KaoCaption::None},  {138, 0, 0, KaoCaption::None},    {140, 0, 0, KaoCaption::None},
  };
  for (const Case& c : cases) {
    const KaoCell kao = FindKaoCell(c.person);
    EXPECT_EQ(kao.sheet, c.sheet) << "person " << c.person;
    EXPECT_EQ(kao.cell, c.cell) << "person " << c.person;
    EXPECT_EQ(kao.caption, c.caption) << "person " << c.person;
  }
}

// "13:11 81:11": x offset and cell of each mark, left side first.
std::string Describe(const TroopMarks& marks) {
  std::string text;
  for (int i = 0; i < marks.count; ++i) {
    if (!text.empty()) text += ' ';
    text += std::to_string(marks.marks[i].dx) + ":" + std::to_string(marks.marks[i].cell);
  }
  return text;
}

TEST(TroopMarks, OneHalfMarkPerFiveThousandUpToTwelve) {
  struct Case {
    int garrison;
    const char* marks;
  };
  // Half marks go to the left and right sides in turn, and cell 12 is a full mark, cell 11 a half.
  // 25000 makes five halves: three on the left, shown as 12 and 11, and two on the right, shown as
  // one 12. A side's marks move as their number grows, from 13 alone to 8 and 17, then 5, 12 and
  // 19. From 60000 on the picture stays the same, and a negative garrison shows none.
  const Case cases[] = {
      {0, ""},
      {4999, ""},
      {5000, "13:11"},
      {9999, "13:11"},
      {10000, "13:11 81:11"},
      {15000, "13:12 81:11"},
      {20000, "13:12 81:12"},
      {25000, "8:12 17:11 81:12"},
      {30000, "8:12 17:11 77:12 86:11"},
      {35000, "8:12 17:12 77:12 86:11"},
      {40000, "8:12 17:12 77:12 86:12"},
      {45000, "5:12 12:12 19:11 77:12 86:12"},
      {50000, "5:12 12:12 19:11 75:12 82:12 89:11"},
      {55000, "5:12 12:12 19:12 75:12 82:12 89:11"},
      {60000, "5:12 12:12 19:12 75:12 82:12 89:12"},
      {999999, "5:12 12:12 19:12 75:12 82:12 89:12"},
      {-5000, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(TroopMarksFor(c.garrison)), c.marks) << c.garrison;
}

// Halving rounds up: 9999 splits into 4999 and 5000, and 5000 is shown. The camp that counts is
// the one of the city's owner, wherever that camp is.
TEST(TroopMarks, AWarlordWithACampShowsTheLargerHalfOfItsGarrisons) {
  ui_test::ResetWorld();
  Tosi[4].Garrison = 9999;
  Tosi[4].Owner = 2;
  EXPECT_EQ(ShownGarrison(4), 9999);
  Gun[2].CampTosi = 11;
  EXPECT_EQ(ShownGarrison(4), 5000);
  Tosi[4].Owner = GunKan;
  Gun[GunKan].CampTosi = 19;
  EXPECT_EQ(ShownGarrison(4), 5000);
  Tosi[4].Owner = GunNeutral;
  Gun[GunNeutral].CampTosi = 3;  // the independents' record never has an army
  EXPECT_EQ(ShownGarrison(4), 9999);
}

TEST(UnitBoxes, HealthMarksByTheShareOfMaximumHealth) {
  ui_test::ResetWorld();
  struct Case {
    int health, maximum, marks;
  };
  // Each limit belongs to the worse side: 40 percent still has three marks, 60 two and 80 one. A
  // maximum of 0 or less gives no marks, as no share can be taken of it.
  for (const Case& c : {Case{0, 100, 3}, Case{40, 100, 3}, Case{41, 100, 2}, Case{60, 100, 2}, Case{61, 100, 1},
                        Case{80, 100, 1}, Case{81, 100, 0}, Case{100, 100, 0}, Case{5, 0, 0}, Case{5, -1, 0}}) {
    Syou[12].Health = static_cast<std::int8_t>(c.health);
    Syou[12].HealthMax = static_cast<std::int8_t>(c.maximum);
    EXPECT_EQ(CountHealthMarks(12), c.marks) << c.health << " of " << c.maximum;
  }
  // 1 of 50 is 2 percent, which would mean three marks for a person like 12.
  Syou[115].Health = 1;
  Syou[115].HealthMax = 50;
  EXPECT_EQ(CountHealthMarks(115), 0) << "only regular persons carry health marks";
}

TEST(UnitBoxes, WhoShowsInABox) {
  ui_test::ResetWorld();
  // No status or place is set for these persons after the reset, so here the number alone decides.
  // Person 122 is left out although 120 and 121 are shown.
  for (int p : {111, 119, 120, 121, 137}) EXPECT_TRUE(IsSyouShownInBox(p)) << "person " << p;
  for (int p : {0, 122, 123, 124, 130, 136, 138, 140}) EXPECT_FALSE(IsSyouShownInBox(p)) << "person " << p;
  struct Case {
    std::int8_t status, place;
    bool shown;
  };
  // Both conditions must hold: a dead person at place 5 is not shown, and neither is one in normal
  // state whose place is PlaceHidden or PlaceNone. Sickness does not hide anyone.
  for (const Case& c : {Case{StNormal, 0, true}, Case{StSick, 5, true}, Case{StDead, 5, false},
                        Case{StNotInPlay, 0, false}, Case{StNormal, PlaceHidden, false}, Case{StNormal, PlaceNone, false}}) {
    Syou[40].Status = c.status;
    Syou[40].Place = c.place;
    EXPECT_EQ(IsSyouShownInBox(40), c.shown) << "status " << int(c.status) << " place " << int(c.place);
  }
}

TEST(StatusPanel, AdministrationGrades) {
  struct Case {
    int admin;
    const char* grade;
  };
  // The grades change at 10, 20, 40 and 50, each limit belonging to the higher grade. Values below
  // 0 read like 0, and from 50 upwards the panel shows a dash.
  for (const Case& c : {Case{-1, "無"}, Case{0, "無"}, Case{9, "無"}, Case{10, "劣"}, Case{19, "劣"}, Case{20, "良"},
                        Case{39, "良"}, Case{40, "優"}, Case{49, "優"}, Case{50, "－"}, Case{120, "－"}}) {
    EXPECT_EQ(AdminGradeName(c.admin), std::string_view(c.grade)) << c.admin;
  }
}

TEST(StatusPanel, RankSigns) {
  struct Case {
    int rank;
    const char* sign;
    platform::Color color;
  };
  // Ranks 3 and 4 share one sign, and ranks outside 0 to 5 on either side get the red sign.
  const Case cases[] = {
      {-2, "滅亡", platform::clRed},   {-1, "滅亡", platform::clRed},   {0, "流軍", platform::clGreen},
      {1, "賊軍", platform::clMaroon}, {2, "官軍", platform::clNavy},   {3, "王軍", platform::clYellow},
      {4, "王軍", platform::clYellow}, {5, "皇軍", platform::clOlive},  {6, "滅亡", platform::clRed},
  };
  for (const Case& c : cases) {
    const RankSign sign = RankSignOf(c.rank);
    // The sign comes in two parts; joining them checks the whole text but not where it is split.
    EXPECT_EQ(std::string(sign.first) + std::string(sign.second), c.sign) << "rank " << c.rank;
    EXPECT_EQ(sign.color, c.color) << "rank " << c.rank;
  }
}

}  // namespace
