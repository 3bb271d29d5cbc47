// One city area of the main map: its boxes, name, picture, markers and stars, and how it repaints.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/timer.h"
#include "ui/draw_mmap.h"
#include "ui/draw_mmap_cache.h"
#include "ui/draw_units.h"
#include "ui/map_sel.h"
#include "ui/picture_sheets.h"
#include "ui/unit_geometry.h"
#include "ui_fixture.h"

namespace {

using platform::Point;

constexpr int kCity = 5;
// Every expected point below is written as an offset from this position, which is the city's MapX
// and MapY.
constexpr int kX = 300;
constexpr int kY = 400;
constexpr platform::Color kBackground = platform::clWhite;

// One city of owner 3 on a plain white map, redrawn through DrawMMapTosi and then read back pixel
// by pixel. A test that loads sheets or fills PicTosi relies on TearDown to release them.
class MMapTosiTest : public ui_test::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Tosi[kCity].MapX = kX;
    Tosi[kCity].MapY = kY;
    Tosi[kCity].Owner = 3;
    Tosi[kCity].Name = "洛陽";
    FillMap(kBackground);
  }
  void TearDown() override {
    FreePictureSheets();
    MainWindowTest::TearDown();
  }
  // A pixel of slot s's box that nothing but the box's colour covers.
  platform::Color BoxColor(int s) const {
    const Point at = TosiSlotBoxPos(kCity, s);
    return MapPixel({at.x + 18, at.y + 1});
  }
  // Looks at the image control itself, its visibility and position, and not at what was copied
  // into the map's pixels.
  bool MarkerShownAt(platform::Image* image, Point at) const {
    return image->Visible() && image->Left() == at.x && image->Top() == at.y;
  }
};

TEST_F(MMapTosiTest, BothGarrisonBoxesTakeTheOwnersColour) {
  // The map is not refilled between owners, so each pass also shows that the new colour replaces
  // the former one.
  for (int owner : {1, 3, 7, 8}) {
    Tosi[kCity].Owner = static_cast<std::uint8_t>(owner);
    DrawMMapTosi(MMapQuiet, kCity);
    EXPECT_EQ(BoxColor(0), static_cast<platform::Color>(GunColor[owner])) << "owner " << owner;
    EXPECT_EQ(BoxColor(1), static_cast<platform::Color>(GunColor[owner])) << "owner " << owner;
  }
}

// The box is 37 wide, so x - 1 and x + 37 are the edges just outside it. White on the left and
// black on the right make it look raised; the empty slot has the two colours swapped.
TEST_F(MMapTosiTest, AnOfficerRaisesHisBoxAndAnEmptySlotLooksSunken) {
  Syou[20].Name = "関羽";
  Syou[20].Status = StNormal;
  Syou[20].Place = kCity;
  Tosi[kCity].Officer0 = 20;
  DrawMMapTosi(MMapQuiet, kCity);
  const Point officer = TosiSlotBoxPos(kCity, 0);
  const Point empty = TosiSlotBoxPos(kCity, 1);
  EXPECT_EQ(MapPixel({officer.x - 1, officer.y + 10}), platform::clWhite);
  EXPECT_EQ(MapPixel({officer.x + 37, officer.y + 10}), platform::clBlack);
  EXPECT_TRUE(ui_test::HasColorIn(form->imgMMap.Picture(), platform::RectAt(officer.x, officer.y + 4, 37, 12),
                                  platform::clBlack))
      << "his name";
  EXPECT_EQ(MapPixel({empty.x - 1, empty.y + 10}), platform::clBlack);
  EXPECT_EQ(MapPixel({empty.x + 37, empty.y + 10}), platform::clWhite);
  EXPECT_EQ(MapPixel({empty.x + 10, empty.y + 37}), platform::clWhite);
}

TEST_F(MMapTosiTest, TheNameIsCentredInNavy) {
  DrawMMapTosi(MMapQuiet, kCity);
  // "洛陽" has four bytes: it starts one column in, at X + 35.
  const auto& map = form->imgMMap.Picture();
  // The three areas cover the full 98 pixels of the city's width: 35 before the name, 24 for four
  // bytes of 6 pixels, and 39 after it. Navy must be found in the middle one alone.
  EXPECT_TRUE(ui_test::HasColorIn(map, platform::RectAt(kX + 35, kY + 6, 24, 12), platform::clNavy));
  EXPECT_FALSE(ui_test::HasColorIn(map, platform::RectAt(kX, kY + 6, 35, 12), platform::clNavy));
  EXPECT_FALSE(ui_test::HasColorIn(map, platform::RectAt(kX + 59, kY + 6, 39, 12), platform::clNavy));
}

TEST_F(MMapTosiTest, TheCityPictureFollowsDevelopment) {
  PicTosi = platform::Bitmap(490, 99);
  platform::Canvas sheet(PicTosi);
  // Five frames of 98 pixels side by side, told apart by their blue value: frame 3 has 120.
  for (int frame = 0; frame < 5; ++frame) {
    sheet.brush.color = platform::Rgb(10, 20, static_cast<std::uint8_t>(frame * 40));
    sheet.FillRect(platform::RectAt(frame * 98, 0, 98, 99));
  }
  struct Case {
    int develop, frame;
  };
  // One frame for each full hundred of development, held at frame 4 from 400 on: 399 gives 3 and
  // 699 still gives 4. A negative value shows frame 0.
  for (const Case& c : {Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{250, 2}, Case{399, 3}, Case{400, 4},
                        Case{699, 4}, Case{-30, 0}}) {
    Tosi[kCity].Develop = static_cast<std::int16_t>(c.develop);
    DrawMMapTosi(MMapQuiet, kCity);
    EXPECT_EQ(MapPixel({kX + 90, kY + 20}), platform::Rgb(10, 20, static_cast<std::uint8_t>(c.frame * 40)))
        << "development " << c.develop;
    EXPECT_EQ(MapPixel({kX + 98, kY + 20}), kBackground) << "the picture is 98 wide";
  }
}

TEST_F(MMapTosiTest, ALandedArmyFliesItsMarkerOnAPole) {
  // The rank picks the place of the marker, and the link between army and city is set on both
  // records, CampTosi and CampGun.
  Gun[3].Rank = RankOfficial;
  Gun[3].CampTosi = kCity;
  Tosi[kCity].CampGun = 3;
  form->GunMarker[3]->SetPicture(platform::Bitmap(20, 17, platform::clTeal));
  DrawMMapTosi(MMapQuiet, kCity);
  EXPECT_TRUE(MarkerShownAt(form->GunMarker[3], {kX + 4, kY + 9}));
  EXPECT_EQ(MapPixel({kX + 12, kY + 15}), platform::clTeal) << "the marker is copied onto the map";
  EXPECT_EQ(MapPixel({kX + 4, kY + 30}), platform::clBlack) << "the pole";
  EXPECT_EQ(MapPixel({kX + 4, kY + 39}), kBackground) << "the pole ends above Y + 39";
  // The marker is 17 high from Y + 9, so Y + 26 is the row just below it; X + 5 is the column just
  // right of the pole. Both are gray.
  EXPECT_EQ(MapPixel({kX + 12, kY + 26}), platform::clGray);
  EXPECT_EQ(MapPixel({kX + 5, kY + 35}), platform::clGray);
}

TEST_F(MMapTosiTest, AWanderingArmyStandsLowerRightWithoutAPole) {
  Gun[3].Rank = RankWandering;
  Gun[3].CampTosi = kCity;
  Tosi[kCity].CampGun = 3;
  DrawMMapTosi(MMapQuiet, kCity);
  EXPECT_TRUE(MarkerShownAt(form->GunMarker[3], {kX + 75, kY + 42}));
  EXPECT_EQ(MapPixel({kX + 4, kY + 30}), kBackground);
}

// Drawing a city that has no army does not hide or move the marker image left by the earlier
// drawing. Code that moves an army away cannot count on this redraw to remove its marker.
TEST_F(MMapTosiTest, RedrawingAfterTheArmyLeftKeepsTheMarker) {
  Gun[3].Rank = RankOfficial;
  Gun[3].CampTosi = kCity;
  Tosi[kCity].CampGun = 3;
  DrawMMapTosi(MMapQuiet, kCity);
  Gun[3].CampTosi = 0;
  Tosi[kCity].CampGun = 0;
  DrawMMapTosi(MMapQuiet, kCity);
  EXPECT_TRUE(MarkerShownAt(form->GunMarker[3], {kX + 4, kY + 9}));
}

// StarImg and EventStar are indexes into the form's star images, while the capital uses the marker
// of GunKan. EventState 1 leaves the event star hidden and 2 shows it, with nothing else changed
// in between.
TEST_F(MMapTosiTest, TheCapitalAndTheStarsArePlacedOverTheCity) {
  Tosi[kCity].Imperial = 1;
  Tosi[kCity].StarImg = 3;
  Tosi[kCity].EventStar = 4;
  Tosi[kCity].EventState = 1;
  DrawMMapTosi(MMapQuiet, kCity);
  EXPECT_TRUE(MarkerShownAt(form->GunMarker[GunKan], {kX + 19, kY + 4}));
  EXPECT_TRUE(MarkerShownAt(form->SyouStarImg[3], {kX + 64, kY + 4}));
  EXPECT_FALSE(form->EventStarImg[4]->Visible()) << "a star that has not struck stays hidden";
  Tosi[kCity].EventState = 2;
  DrawMMapTosi(MMapQuiet, kCity);
  EXPECT_TRUE(MarkerShownAt(form->EventStarImg[4], {kX + 79, kY + 4}));
}

// Counts the ticks of a timer that falls due before each draw: a draw that processes pending
// messages delivers one.
class RepaintModeTest : public MMapTosiTest {
 protected:
  void SetUp() override {
    MMapTosiTest::SetUp();
    probe.SetInterval(1);
    probe.OnTimer = [this](platform::Timer&) { ++ticks; };
  }
  // Draws city c in `mode` from a rendered window; returns whether the map asked for a repaint.
  bool Draw(int mode, int c) {
    // Rendering first settles earlier repaint requests, so a true result can only come from the
    // drawing that follows.
    form->Render();
    platform::App().Pause(5);
    // The count is cleared after the pause, so ticks delivered before the drawing do not count.
    ticks = 0;
    DrawMMapTosi(mode, c);
    return form->NeedsRender();
  }
  platform::Timer probe;
  int ticks = 0;
};

TEST_F(RepaintModeTest, QuietBatchAndSingleModes) {
  // In the map's view: the batch's last city shows the areas drawn.
  Tosi[TosiLast].MapX = 200;
  Tosi[TosiLast].MapY = 200;
  struct Case {
    int mode, city;
    bool repainted;
    int ticks;
  };
  // A batch processes messages at each city but asks for a repaint only at TosiLast, so a batch
  // that stops earlier shows nothing by itself. Single mode does both for its one city. City
  // numbers 0 and TosiLast + 1 are turned away before any message is processed, hence no tick.
  const Case cases[] = {
      {MMapQuiet, kCity, false, 0},
      {MMapBatch, kCity, false, 1},
      {MMapBatch, TosiLast, true, 1},
      {MMapSingle, kCity, true, 1},
      {MMapSingle, 0, false, 0},
      {MMapSingle, TosiLast + 1, false, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Draw(c.mode, c.city), c.repainted) << "mode " << c.mode << " city " << c.city;
    EXPECT_EQ(ticks, c.ticks) << "mode " << c.mode << " city " << c.city;
  }
}

// A quiet drawing asks for no frame, and the next frame, whatever asks for it, shows the new area.
TEST_F(RepaintModeTest, AQuietDrawingShowsWithTheNextFrame) {
  Tosi[kCity].MapX = 100;
  Tosi[kCity].MapY = 100;
  DrawMMapTosi(MMapQuiet, kCity);
  // The owner has to change here: with the same state there would be nothing new for the next
  // frame to show.
  Tosi[kCity].Owner = 5;
  EXPECT_FALSE(Draw(MMapQuiet, kCity));
  // A caption elsewhere in the window gives the reason for a frame, so the map area must have been
  // noted as changed by the quiet drawing itself.
  form->lblUMsg.SetCaption("x");
  const platform::Bitmap shown = form->Render();
  // Forces a whole repaint to compare with; a stale map area in the earlier frame would make the
  // two differ.
  form->MarkDirty();
  EXPECT_TRUE(shown == form->Render()) << "the frame differs from a whole repaint";
}

// A city area drawn again from the same state is put back from what the last drawing left; every
// input that changes gives the pixels and the canvas state of a drawing made afresh.
TEST_F(MMapTosiTest, ARedrawGivesThePixelsOfAFreshDrawing) {
  ASSERT_TRUE(LoadPictureSheets());
  for (int p : {20, 21}) {
    Syou[p].Name = p == 20 ? "関羽" : "張飛";
    // Below zero means the name is drawn as text and not taken from the name strip.
    Syou[p].NameImg = -1;
    Syou[p].Status = StNormal;
    Syou[p].Place = kCity;
    Syou[p].Health = 30;
    Syou[p].HealthMax = 100;
    Syou[p].Weapon = 2;
    Syou[p].SyouType = 3;
    Syou[p].Grade = 1;
  }
  Tosi[kCity].Officer0 = 20;
  Tosi[kCity].Garrison = 23000;
  Tosi[kCity].Develop = 150;
  Tosi[kCity].Imperial = 1;
  Tosi[kCity].StarImg = 2;
  Tosi[kCity].CampGun = 3;
  Gun[3].CampTosi = kCity;
  Gun[3].Rank = RankOfficial;
  struct Case {
    const char* change;
    std::function<void()> apply;
  };
  // The changes add up: each case starts from the state the earlier ones left, so the order
  // matters. The second officer can only die after the case that places him, for instance.
  const Case cases[] = {
      {"nothing", [] {}},
      {"the garrison", [] { Tosi[kCity].Garrison = 41000; }},
      {"the army's camp halves it", [] { Gun[Tosi[kCity].Owner].CampTosi = 2; }},
      {"his health", [] { Syou[20].Health = 90; }},
      {"his weapon", [] { Syou[20].Weapon = -1; }},
      {"his grade", [] { Syou[20].Grade = 4; }},
      {"his name", [] { Syou[20].Name = "関平"; }},
      {"a second officer", [] { Tosi[kCity].Officer1 = 21; }},
      {"the second officer dies", [] { Syou[21].Status = -1; }},
      {"the owner", [] { Tosi[kCity].Owner = 5; }},
      {"development", [] { Tosi[kCity].Develop = 0; }},
      {"the army's marker", [this] { form->GunMarker[3]->SetPicture(platform::Bitmap(20, 17, platform::clTeal)); }},
      {"the army wanders", [] { Gun[3].Rank = RankWandering; }},
      {"the army leaves", [] { Gun[3].CampTosi = 0; }},
      {"the star", [] { Tosi[kCity].StarImg = 4; }},
      {"an event star strikes", [] {
         Tosi[kCity].EventStar = 3;
         Tosi[kCity].EventState = 2;
       }},
      {"the map canvas's font", [this] { form->MMapCanvas().font.size = 12; }},
      {"the name drawn from the strip", [] { Tosi[kCity].NameImg = 2; }},
  };
  platform::Canvas& canvas = form->MMapCanvas();
  // Fills the cache, so that the first case, which changes nothing, is already a redraw from kept
  // pixels.
  DrawMMapTosi(MMapQuiet, kCity);
  for (const Case& c : cases) {
    c.apply();
    // The same odd ground lies under both drawings, so any pixel that one paints and the other
    // leaves alone shows up as a difference.
    FillMap(platform::clFuchsia);
    DrawMMapTosi(MMapQuiet, kCity);
    const platform::Bitmap drawn = form->imgMMap.Picture();
    // A copy of the canvas as the redraw left it; the fresh drawing below works on the same canvas
    // and would overwrite it.
    const platform::Canvas left = canvas;
    // Without this the second drawing could come from the cache as well, and the comparison would
    // prove nothing.
    MMapTosiCache().Clear();
    FillMap(platform::clFuchsia);
    DrawMMapTosi(MMapQuiet, kCity);
    EXPECT_TRUE(drawn == form->imgMMap.Picture()) << c.change;
    EXPECT_EQ(left.font, canvas.font) << c.change;
    // Later drawing on this canvas starts from its pen, brush, font and pen position, so a redraw
    // from the cache must leave these as a full drawing does.
    EXPECT_EQ(left.pen.color, canvas.pen.color) << c.change;
    EXPECT_EQ(left.brush.color, canvas.brush.color) << c.change;
    EXPECT_EQ(left.brush.style, canvas.brush.style) << c.change;
    EXPECT_EQ(left.PenPos(), canvas.PenPos()) << c.change;
  }
}

// A redraw from the same state leaves an area nobody drew over as it is, asking for no frame; an
// area drawn over by the selection focus gets its pixels back.
TEST_F(RepaintModeTest, AnUntouchedAreaIsLeftAsItIs) {
  ASSERT_TRUE(LoadPictureSheets());
  Tosi[kCity].MapX = 100;
  Tosi[kCity].MapY = 100;
  DrawMMapTosi(MMapQuiet, kCity);
  // Read through a const object, so that taking the picture for comparison does not ask for one
  // that may be changed.
  const platform::Bitmap drawn = std::as_const(form->imgMMap).Picture();
  EXPECT_FALSE(Draw(MMapQuiet, kCity)) << "nothing to show again";
  EXPECT_TRUE(drawn == std::as_const(form->imgMMap).Picture());

  // The focus goes straight into the map's picture while the city's records stay the same. The
  // redraw therefore has to notice the overdrawn pixels and cannot go by the unchanged state
  // alone.
  MapSel[0] = TMapSel{3, kCity, 0, 0};
  DrawSelFocus();
  EXPECT_FALSE(drawn == std::as_const(form->imgMMap).Picture()) << "the focus is drawn in the slot";
  DrawMMapTosi(MMapQuiet, kCity);
  EXPECT_TRUE(drawn == std::as_const(form->imgMMap).Picture()) << "the redraw wipes the focus";
}

}  // namespace
