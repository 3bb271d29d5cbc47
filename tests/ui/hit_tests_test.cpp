// The hit tests of seats, garrison slots, battle commanders, city areas and beginner info spots:
// tables of points inside, on each boundary, in the gaps and outside.
#include "ui/hit_tests.h"

#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "dialogue_fixture.h"
#include "state/tables.h"
#include "ui/map_sel.h"
#include "ui/unit_geometry.h"

namespace {

struct Pick {
  int gun, tosi, syou, slot;
};

// A pick no hit test makes, so that an entry left alone shows.
constexpr Pick kUntouched{-9, -9, -9, -9};

void Put(int idx, const Pick& p) {
  MapSel[idx] = TMapSel{static_cast<std::int16_t>(p.gun), static_cast<std::int16_t>(p.tosi),
                        static_cast<std::int16_t>(p.syou), static_cast<std::int16_t>(p.slot)};
}

void ExpectEntry(int idx, const Pick& want, const std::string& where) {
  const TMapSel& got = MapSel[idx];
  EXPECT_EQ(got.HitGun, want.gun) << where;
  EXPECT_EQ(got.HitTosi, want.tosi) << where;
  EXPECT_EQ(got.HitSyou, want.syou) << where;
  EXPECT_EQ(got.HitSlot, want.slot) << where;
}

struct PointCase {
  int x, y;
  bool hit;
  Pick pick;  // the entry after the test; kUntouched for a miss
};

std::string At(const PointCase& c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

class HitTestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWorld();
    MapSelIdx = 0;
    Put(0, kUntouched);
    Put(1, kUntouched);
    // Every city far off in the corner unless a test places it.
    for (int c = TosiFirst; c <= TosiLast; ++c) {
      Tosi[c].MapX = 800;
      Tosi[c].MapY = 800;
    }
  }

  // City `c` with its picture's top-left corner at (x, y), held by warlord `owner`.
  static void PlaceCity(int c, int x, int y, std::uint8_t owner) {
    Tosi[c].MapX = x;
    Tosi[c].MapY = y;
    Tosi[c].Owner = owner;
  }

  template <typename Test>
  void Check(const std::vector<PointCase>& cases, Test test) {
    for (const PointCase& c : cases) {
      Put(0, kUntouched);
      EXPECT_EQ(test(c.x, c.y), c.hit) << At(c);
      ExpectEntry(0, c.hit ? c.pick : kUntouched, At(c));
    }
  }
};

TEST_F(HitTestsTest, SeatsOfAHeadquartersGridLieInFourColumnsAndTwoRows) {
  for (int k = 0; k <= 7; ++k) Gun[3].Seat[k] = static_cast<std::uint8_t>(10 + k);
  Gun[3].Seat[6] = 0;  // an empty seat is still a seat
  auto seat = [](int k) { return Pick{3, 0, k == 6 ? 0 : 10 + k, k}; };
  Check(
      {
          {6, 180, true, seat(0)},     // first pixel inside the grid
          {5, 180, false, {}},         // on the grid's left edge
          {6, 179, false, {}},         // on its top edge
          {39, 180, true, seat(0)},    // last column of the first cell
          {40, 180, false, {}},        // the gap between columns
          {48, 180, false, {}},        // the gap's last column
          {49, 180, true, seat(1)},    // the second column
          {137, 213, true, seat(3)},   // the fourth column, last row of the first row
          {171, 180, true, seat(3)},
          {172, 180, false, {}},       // right of the fourth cell
          {180, 180, false, {}},       // the grid's last column inside, in a gap
          {181, 180, false, {}},       // on the right edge
          {6, 214, false, {}},         // the gap between the rows
          {6, 221, false, {}},
          {6, 222, true, seat(4)},     // the second row
          {171, 256, true, seat(7)},   // the last seat's last pixel
          {171, 257, false, {}},
          {6, 264, false, {}},         // inside the grid, below the last row
          {6, 265, false, {}},         // on the bottom edge
          {-50, -50, false, {}},
      },
      [](int x, int y) { return HitSyouSlot(3, x, y); });
}

TEST_F(HitTestsTest, OnlyTheSevenWarlordsAndTheMapAreGrids) {
  for (int grid : {0, 8, 9, 11, -1}) {
    Put(0, kUntouched);
    EXPECT_FALSE(HitSyouSlot(grid, 6, 180)) << "grid " << grid;
    ExpectEntry(0, kUntouched, "grid " + std::to_string(grid));
  }
  Gun[7].Seat[0] = 44;
  EXPECT_TRUE(HitSyouSlot(7, 6, 180));
  ExpectEntry(0, {7, 0, 44, 0}, "the court's grid");
}

TEST_F(HitTestsTest, GarrisonSlotsLieInTheLowerPartOfACityPicture) {
  PlaceCity(1, 100, 200, 2);
  Tosi[1].Officer0 = 11;
  Tosi[1].Officer1 = 12;
  const Pick commander{2, 1, 11, 0};
  const Pick second{2, 1, 12, 1};
  Check(
      {
          {110, 257, true, commander},  // first pixel of slot 0
          {109, 257, false, {}},        // on the left edge X + 9
          {110, 256, false, {}},        // on the top edge Y + 56
          {143, 257, true, commander},  // slot 0's last column
          {144, 257, false, {}},        // the gap between the slots
          {152, 257, false, {}},
          {153, 257, true, second},     // slot 1's first column
          {187, 257, true, second},     // its last column
          {188, 257, false, {}},        // right of slot 1, still inside the test's bounds
          {196, 257, false, {}},
          {197, 257, false, {}},        // on the right edge X + 97
          {110, 290, true, commander},  // the slots' last row
          {110, 291, false, {}},        // below the cells
          {110, 298, false, {}},
          {110, 299, false, {}},        // on the bottom edge Y + 99
          {150, 230, false, {}},        // the city's picture above the slots
      },
      [](int x, int y) { return HitSyouSlot(MMapGrid, x, y); });
}

// The hit grid steps 44 px across, the drawn boxes 43: slot 1's hit cell starts a pixel right of
// its box and so reaches a column further into it than slot 0's cell reaches into slot 0's box.
TEST_F(HitTestsTest, SlotOnesHitCellLiesAPixelRightOfItsBox) {
  PlaceCity(10, 400, 340, 1);
  Tosi[10].Officer0 = 11;
  Tosi[10].Officer1 = 12;
  const platform::Point box0 = TosiSlotBoxPos(10, 0);
  const platform::Point box1 = TosiSlotBoxPos(10, 1);
  ASSERT_EQ(box1.x - box0.x, 43) << "the boxes as the map draws them";
  const int row = box0.y + 1;
  Check({{box0.x, row, false, {}},  // slot 0's box: its leftmost column is the grid's open edge
         {box0.x + 1, row, true, {1, 10, 11, 0}},
         {box0.x + 34, row, true, {1, 10, 11, 0}},
         {box0.x + 35, row, false, {}},
         {box1.x, row, false, {}},  // slot 1's box: its leftmost column lies between the cells
         {box1.x + 1, row, true, {1, 10, 12, 1}},
         {box1.x + 35, row, true, {1, 10, 12, 1}},
         {box1.x + 36, row, false, {}}},
        [](int x, int y) { return HitSyouSlot(MMapGrid, x, y); });
}

TEST_F(HitTestsTest, APointInTheGapOfACityPassesOnToTheNextCities) {
  PlaceCity(1, 100, 200, 3);
  Tosi[1].Officer0 = 11;
  PlaceCity(2, 130, 200, 4);
  Tosi[2].Officer0 = 21;
  Tosi[2].Officer1 = 0;
  Check({{145, 257, true, {4, 2, 21, 0}},   // city 1's gap, city 2's slot 0
         {120, 257, true, {3, 1, 11, 0}},   // both cover it: the first city decides
         {190, 257, true, {4, 2, 0, 1}}},   // right of city 1's slots: city 2's empty slot 1
        [](int x, int y) { return HitSyouSlot(MMapGrid, x, y); });
}

TEST_F(HitTestsTest, TheHitFillsTheEntryTheNextTestIsFor) {
  PlaceCity(1, 100, 200, 2);
  Tosi[1].Officer1 = 12;
  MapSelIdx = 1;
  EXPECT_TRUE(HitSyouSlot(MMapGrid, 160, 260));
  ExpectEntry(1, {2, 1, 12, 1}, "entry 1");
  ExpectEntry(0, kUntouched, "entry 0");
}

TEST_F(HitTestsTest, ACityAreaIncludesBothEdgesOfItsPicture) {
  PlaceCity(1, 100, 200, 5);
  Tosi[1].Officer0 = 11;  // a city-area pick names no person
  PlaceCity(2, 150, 250, 6);
  const Pick city1{5, 1, 0, 0};
  Check(
      {
          {100, 200, true, city1},  // the top-left corner
          {99, 200, false, {}},
          {100, 199, false, {}},
          {198, 299, true, city1},  // X + 98, Y + 99
          {160, 260, true, city1},  // over city 2 too: the first city decides
          {199, 300, true, {6, 2, 0, 0}},
          {249, 300, false, {}},    // right of city 2
          {150, 349, true, {6, 2, 0, 0}},   // city 2's bottom edge Y + 99
          {150, 350, false, {}},
      },
      [](int x, int y) { return HitTosiArea(x, y); });
}

TEST_F(HitTestsTest, TheFourBattlePortraitsAreOpenRectangles) {
  BtlSide[0].Vanguard = 21;
  BtlSide[0].Staff = 22;
  BtlSide[1].Vanguard = 31;
  BtlSide[1].Staff = 0;
  Syou[21].SyouGun = 1;
  Syou[22].SyouGun = 1;
  Syou[31].SyouGun = 4;
  Check(
      {
          {310, 16, true, {1, 0, 21, 0}},   // side 0's vanguard, its first pixel
          {309, 16, false, {}},             // on the left edge
          {310, 15, false, {}},             // on the top edge
          {408, 134, true, {1, 0, 21, 0}},  // its last pixel
          {409, 134, false, {}},
          {408, 135, false, {}},
          {310, 150, false, {}},            // between the vanguard and the staff
          {310, 271, true, {1, 0, 22, 1}},  // side 0's staff
          {408, 389, true, {1, 0, 22, 1}},
          {408, 390, false, {}},
          {16, 16, true, {4, 1, 31, 0}},    // side 1's vanguard
          {114, 134, true, {4, 1, 31, 0}},
          {115, 134, false, {}},
          {16, 271, true, {0, 1, 0, 1}},    // side 1 without a staff officer
          {200, 200, false, {}},
      },
      [](int x, int y) { return HitBtlSlot(x, y); });
}

// The info spots open the city box, answered here with its OK button.
class TosiInfoTest : public dialogue_test::DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    for (int c = TosiFirst; c <= TosiLast; ++c) {
      Tosi[c].MapX = 800;
      Tosi[c].MapY = 800;
    }
    MakeCity(1, Sjis(u8"洛陽"));
    Tosi[1].MapX = 100;
    Tosi[1].MapY = 200;
    platform::GetTranscript().Clear();
  }
  // The city boxes shown since the last call, by the city name heading each.
  std::vector<std::string> Boxes() {
    std::vector<std::string> boxes;
    for (const auto& e : platform::GetTranscript().Entries()) {
      if (e.kind == "city box") boxes.push_back(dialogue_test::Utf8(e.text.substr(0, e.text.find('\r'))));
    }
    platform::GetTranscript().Clear();
    return boxes;
  }
};

TEST_F(TosiInfoTest, TheSpotOpensTheCityBoxOnlyInBeginnerMode) {
  Beginner = 0;
  EXPECT_FALSE(HitTosiInfo(150, 240));
  EXPECT_TRUE(Boxes().empty());

  Beginner = 1;
  const std::vector<PointCase> cases = {
      {142, 231, true, {}},   // X + 42, Y + 31: the first pixel
      {141, 231, false, {}},  // on the open left edge X + 41
      {142, 230, false, {}},  // on the open top edge Y + 30
      {157, 250, true, {}},   // X + 57, Y + 50: the closed edges belong to the spot
      {158, 250, false, {}},
      {157, 251, false, {}},
  };
  for (const PointCase& c : cases) {
    if (c.hit) AnswerWith(Form2->btnSKOk);
    EXPECT_EQ(HitTosiInfo(c.x, c.y), c.hit) << At(c);
    EXPECT_EQ(Boxes(), c.hit ? std::vector<std::string>{dialogue_test::U8(u8"洛陽")} : std::vector<std::string>{}) << At(c);
  }
  EXPECT_EQ(StepsLeft(), 0u);
}

}  // namespace
