// Unit boxes where persons stand: garrison slots on the map, seats on the status panels, and the
// pick and appointment marks over them.
#include <gtest/gtest.h>

#include "ui/draw_units.h"
#include "ui/map_sel.h"
#include "ui/unit_geometry.h"
#include "ui/warlord_panel.h"
#include "ui_fixture.h"

namespace {

using platform::Point;

// Draws unit boxes, focus rectangles and appointment marks, then probes single pixels to see where
// they landed and in which colour. The fixture puts one city at a fixed map position and fills map
// and panel with white; Place writes a person's record, and SlotColor and SeatColor read the
// matching box on the map or the main panel. Box positions come from the geometry functions of the
// UI, so the tests follow the layout instead of repeating its coordinates.
constexpr int kCity = 8;
constexpr platform::Color kBackground = platform::clWhite;

class UnitsTest : public ui_test::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The slot boxes are placed relative to the city's map position, so it must be set before
    // anything is drawn or probed.
    Tosi[kCity].MapX = 500;
    Tosi[kCity].MapY = 300;
    FillMap(kBackground);
    FillPanel(kBackground);
  }
  // Person p of warlord w, available, at `place` and `slot`.
  static void Place(int p, int w, int place, int slot) {
    Syou[p].Name = "張飛";
    Syou[p].SyouGun = static_cast<std::uint8_t>(w);
    Syou[p].Status = StNormal;
    Syou[p].Place = static_cast<std::int8_t>(place);
    Syou[p].Slot = static_cast<std::int8_t>(slot);
  }
  // Halfway across the 37-pixel box and one row below its top edge, where the tests expect the
  // plain fill colour.
  static Point Probe(Point box) { return {box.x + 18, box.y + 1}; }
  platform::Color SlotColor(int s) const { return MapPixel(Probe(TosiSlotBoxPos(kCity, s))); }
  platform::Color SeatColor(int k) const { return PanelPixel(Probe(SeatBoxPos(k))); }
  static platform::Color ColorOf(int w) { return static_cast<platform::Color>(GunColor[w]); }
};

TEST_F(UnitsTest, APersonInACityIsPaintedAtHisSlot) {
  Place(30, 2, kCity, 1);
  // A colour of -1 means the colour of the person's own warlord; 0 or more picks an entry of
  // GunColor.
  DrawSyouUnit(30, -1);
  EXPECT_EQ(SlotColor(1), ColorOf(2)) << "his own warlord's colour";
  EXPECT_EQ(SlotColor(0), kBackground);
  DrawSyouUnit(30, 5);
  EXPECT_EQ(SlotColor(1), ColorOf(5)) << "a colour of the caller's choice";
  // The record still says slot 1. With LocalPower set the box goes to slot 0, which was background
  // until now.
  Tosi[kCity].LocalPower = 113;
  DrawSyouUnit(30, 4);
  EXPECT_EQ(SlotColor(0), ColorOf(4)) << "a city with a local power shows him in slot 0";
}

TEST_F(UnitsTest, AFieldArmyPersonShowsOnTheMainPanelOnlyForThePlayer) {
  PlayerGun = 2;
  Place(31, 2, PlaceHQ, 5);
  DrawSyouUnit(31, -1);
  EXPECT_EQ(SeatColor(5), ColorOf(2));
  // Same place as person 31 but another warlord than PlayerGun, so his seat must stay background.
  Place(32, 3, PlaceHQ, 6);
  DrawSyouUnit(32, -1);
  EXPECT_EQ(SeatColor(6), kBackground);
  Place(33, 2, PlaceHidden, 0);
  DrawSyouUnit(33, -1);
  EXPECT_EQ(SeatColor(0), kBackground);
  // Checked after all three draws, so none of them may have fallen back to painting on the map.
  EXPECT_TRUE(ui_test::IsFilledWith(form->imgMMap.Picture(), {0, 0, 900, 900}, kBackground));
}

TEST_F(UnitsTest, DrawingAtAGivenPlaceIgnoresTheRecords) {
  PlayerGun = 1;
  // The record names no place to draw at, so a box can only come from the arguments: person,
  // warlord, place and slot, where place 0 stands for the seats.
  Place(34, 1, PlaceNone, 0);
  DrawSyouUnitAt(34, 1, 0, 3);
  EXPECT_EQ(SeatColor(3), ColorOf(1));
  DrawSyouUnitAt(34, 2, 0, 4);
  EXPECT_EQ(SeatColor(4), kBackground) << "another warlord's seats are not on the main panel";
  DrawSyouUnitAt(34, 6, kCity, -1);
  EXPECT_EQ(SlotColor(0), ColorOf(6)) << "a negative slot is slot 0";
  // Seat 8, slot 2 and warlord 9 each lie one past their range. The last call aims at slot 1, so
  // that slot staying background shows it was turned away.
  DrawSyouUnitAt(34, 6, 0, 8);
  DrawSyouUnitAt(34, 6, kCity, 2);
  DrawSyouUnitAt(34, 9, kCity, 1);
  EXPECT_EQ(SlotColor(1), kBackground) << "seats 0..7, slots 0..1 and warlords 0..8 only";
}

TEST_F(UnitsTest, ADeadPersonLeavesASunkenEmptyBoxAndTheBureaucratShowsHisPost) {
  const Point box = TosiSlotBoxPos(kCity, 0);
  // The 35 by 35 pixels within the box's one-pixel frame.
  const platform::Rect inside = platform::RectAt(box.x + 1, box.y + 1, 35, 35);
  Place(35, 2, kCity, 0);
  Syou[35].Status = StDead;
  DrawSyouUnit(35, -1);
  EXPECT_EQ(MapPixel({box.x + 37, box.y + 10}), platform::clWhite) << "sunken";
  EXPECT_FALSE(ui_test::HasColorIn(form->imgMMap.Picture(), inside, platform::clBlack)) << "and empty";
  // Drawn over the same box, and it puts black text there, so the check for an empty box has to
  // come first.
  DrawSyouUnitAt(SyouKanryou, 2, kCity, 0);
  EXPECT_EQ(MapPixel({box.x - 1, box.y + 10}), platform::clWhite) << "raised";
  EXPECT_TRUE(ui_test::HasColorIn(form->imgMMap.Picture(), platform::RectAt(box.x, box.y + 12, 37, 12),
                                  platform::clBlack))
      << "官僚";
  EXPECT_FALSE(ui_test::HasColorIn(form->imgMMap.Picture(), platform::RectAt(box.x + 1, box.y + 1, 35, 10),
                                   platform::clBlack))
      << "no name above it";
}

TEST_F(UnitsTest, TheSeatsOfAWarlordOnEitherPanel) {
  // Only seats 0 and 7 are assigned here, yet the loop below expects a box in the warlord's colour
  // at all eight.
  Gun[4].Seat[0] = 40;
  Gun[4].Seat[7] = SyouKanryou;
  Place(40, 4, PlaceHQ, 0);
  DrawUGakuSeats(1, 4);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(SeatColor(k), ColorOf(4)) << "seat " << k;

  platform::Image warlord_panel(nullptr, "imgUGaku");
  warlord_panel.SetPicture(platform::Bitmap(180, 266, kBackground));
  SetWarlordPanel(&warlord_panel);
  DrawUGakuSeats(5, 3);
  EXPECT_TRUE(ui_test::IsFilledWith(warlord_panel.Picture(), {0, 0, 180, 266}, kBackground))
      << "nothing while the warlord window is closed";
  form->sbnGunyuuOpen.SetDown(true);
  DrawUGakuSeats(5, 3);
  EXPECT_EQ(warlord_panel.Picture().Pixel(Probe(SeatBoxPos(6)).x, Probe(SeatBoxPos(6)).y), ColorOf(3));
  // The panel is local to this test and must be unregistered before it goes out of scope.
  SetWarlordPanel(nullptr);
  for (int w : {0, 8}) {
    // Warlord 4's seats are still on the panel from the first draw, so it is wiped before each
    // refused number.
    FillPanel(kBackground);
    DrawUGakuSeats(1, w);
    EXPECT_TRUE(ui_test::IsFilledWith(form->imgUGaku.Picture(), {0, 0, 180, 266}, kBackground)) << "warlord " << w;
  }
}

TEST_F(UnitsTest, TheFocusRectangleLiesInsideThePickedBoxAndTakesItselfAway) {
  struct Case {
    TMapSel pick;
    const platform::Image* image;
    Point box;
  };
  // Each pick is warlord, city, person and slot. City 8 with slot 1 leads to a box on the map,
  // city 0 with slot 6 to a seat on the panel.
  const Case cases[] = {
      {{3, kCity, 0, 1}, &form->imgMMap, TosiSlotBoxPos(kCity, 1)},
      {{3, 0, 0, 6}, &form->imgUGaku, SeatBoxPos(6)},
  };
  for (const Case& c : cases) {
    MapSel[0] = c.pick;
    const platform::Bitmap before = c.image->Picture();
    DrawSelFocus();
    const platform::Bitmap& after = c.image->Picture();
    // The rectangle is drawn by XOR with white: a white pixel becomes 0xFFFFFF ^ 0xFFFFFF = 0,
    // black. It runs from offset 1 to offset 35, so both corners change, while offset 36 is
    // outside.
    EXPECT_EQ(after.Pixel(c.box.x + 1, c.box.y + 1), before.Pixel(c.box.x + 1, c.box.y + 1) ^ platform::clWhite);
    EXPECT_EQ(after.Pixel(c.box.x + 35, c.box.y + 35), before.Pixel(c.box.x + 35, c.box.y + 35) ^ platform::clWhite);
    EXPECT_EQ(after.Pixel(c.box.x + 2, c.box.y + 1), before.Pixel(c.box.x + 2, c.box.y + 1)) << "dotted";
    EXPECT_EQ(after.Pixel(c.box.x + 10, c.box.y + 10), before.Pixel(c.box.x + 10, c.box.y + 10));
    EXPECT_EQ(after.Pixel(c.box.x + 36, c.box.y + 36), before.Pixel(c.box.x + 36, c.box.y + 36));
    // XOR with the same value twice restores the pixel, so the second call must give back the
    // whole bitmap, not only the probed points.
    DrawSelFocus();
    EXPECT_EQ(c.image->Picture(), before);
  }
}

TEST_F(UnitsTest, AppointmentMarksGoOverTheBox) {
  // Three action marks: red, lime, blue.
  platform::Bitmap marks(33, 21);
  platform::Canvas canvas(marks);
  const platform::Color colors[] = {platform::clRed, platform::clLime, platform::clBlue};
  for (int cell = 0; cell < 3; ++cell) {
    canvas.brush.color = colors[cell];
    canvas.FillRect(platform::RectAt(cell * 11, 0, 11, 21));
  }
  form->imgTmp11.SetPicture(marks);
  PlayerGun = 1;
  Place(41, 2, kCity, 1);
  // Marks count from 0 and are 11 pixels wide, so mark 1 is the cell at x = 11 to 21, the lime
  // one. The person is not the player's, which does not matter on the map.
  DrawSyouActMark(1, 41);
  const Point on_map = TosiActMarkPos(kCity, 1);
  EXPECT_EQ(MapPixel(on_map), platform::clLime);
  // The last pixel of the 11 by 21 mark, showing that the full cell was copied and nothing of its
  // neighbours.
  EXPECT_EQ(MapPixel({on_map.x + 10, on_map.y + 20}), platform::clLime);
  Place(42, 1, PlaceHQ, 2);
  DrawSyouActMark(0, 42);
  EXPECT_EQ(PanelPixel(SeatActMarkPos(2)), platform::clRed);
  Place(43, 2, PlaceHQ, 3);
  DrawSyouActMark(0, 43);
  EXPECT_EQ(PanelPixel(SeatActMarkPos(3)), kBackground) << "only the player's seats are on the main panel";
}

}  // namespace
