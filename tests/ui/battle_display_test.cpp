// The battle view's helpers: scene and event pictures from the picture sheet, numbers in digit
// glyphs, the side panels with their bars, and the damage labels.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/battle_state.h"
#include "platform/canvas.h"
#include "platform/cp932.h"
#include "resources/resources.h"
#include "ui/battle_display.h"
#include "ui/draw_strips.h"
#include "ui_fixture.h"
#include "support/test_text.h"

namespace {

using platform::Bitmap;
using platform::Color;
using platform::Rect;


using ui_test::Cut;

// Clears the battle globals, which outlive a single test; run before and after each one so that no
// troops, damage or display flag carries over.
void ResetBattle() {
  BtlState = TBtlState{};
  for (int s = 0; s <= 1; ++s) BtlSide[s] = TBtlSide{};
}

// Runs with the battle marked as shown and keeps its own copy of the picture sheet. The form's
// sheet changes during a test, because its cell 0 is the display cell, so expected tiles are cut
// from the untouched copy.
class BattleDisplayTest : public ui_test::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ResetBattle();
    ASSERT_TRUE(resources::LoadBitmap("imgBattleImg", sheet_));
    BtlState.BtlDisplay = 1;
  }
  void TearDown() override {
    ResetBattle();
    MainWindowTest::TearDown();
  }

  void FillHaikei(Color c) {
    platform::Canvas& canvas = form->imgHaikei.PictureCanvas();
    canvas.brush = {c, platform::BrushStyle::Solid};
    canvas.FillRect({0, 0, canvas.Target().Width(), canvas.Target().Height()});  // the title's width too
  }
  const Bitmap& Haikei() const { return form->imgHaikei.Picture(); }
  // Cell 0 of the form's own sheet, the one cell that ShowBtlImg overwrites.
  Bitmap DisplayCell() const { return Cut(form->imgBattleImg.Picture(), BtlImgTileRect(0)); }
  Bitmap Tile(int n) const { return Cut(sheet_, BtlImgTileRect(n)); }

  Bitmap sheet_;
};

TEST(BtlImgTiles, TilesLieFourToARowAndNoneOutsideTheSheet) {
  EXPECT_EQ(BtlImgTileRect(0), (Rect{0, 0, 161, 119}));
  // Tile 5 is column 1 of row 1, so it starts at (161, 119); tile 39 is column 3 of row 9, at (3 *
  // 161, 9 * 119) = (483, 1071), the last of 40.
  EXPECT_EQ(BtlImgTileRect(5), (Rect{161, 119, 322, 238}));
  EXPECT_EQ(BtlImgTileRect(39), (Rect{483, 1071, 644, 1190}));
  for (int n : {-1, 40, 1000}) EXPECT_TRUE(BtlImgTileRect(n).Empty()) << n;
}

TEST_F(BattleDisplayTest, ShowBtlImgCopiesTheTileIntoTheDisplayCell) {
  // Hidden and wrongly sized beforehand, to tell apart what the call sets (the bounds) from what
  // it leaves alone (the visibility).
  form->imgBattleImg.Hide();
  form->imgBattleImg.SetBounds(0, 0, 10, 10);
  ShowBtlImg(12);
  EXPECT_EQ(DisplayCell(), Tile(12));
  EXPECT_EQ(form->imgBattleImg.BoundsRect(), (Rect{140, 148, 301, 267}));
  EXPECT_FALSE(form->imgBattleImg.Visible()) << "the caller shows the control";
  // The rest of the sheet is left as it was.
  EXPECT_EQ(Cut(form->imgBattleImg.Picture(), BtlImgTileRect(12)), Tile(12));
  // A second picture must replace the first in the same cell, which works only while the source
  // tiles stay intact.
  ShowBtlImg(8);
  EXPECT_EQ(DisplayCell(), Tile(8));
}

TEST_F(BattleDisplayTest, ShowBtlImgKeepsThePictureForNoTileOrAnUnshownBattle) {
  ShowBtlImg(31);
  // 0 is the display cell itself and therefore no picture number; the others lie outside the
  // sheet. Tile 31 has to survive them all.
  for (int n : {0, -3, 40, 255}) {
    ShowBtlImg(n);
    EXPECT_EQ(DisplayCell(), Tile(31)) << "tile " << n;
  }
  // Tile 12 is a valid number, so here only the display flag can hold the copy back.
  BtlState.BtlDisplay = 0;
  ShowBtlImg(12);
  EXPECT_EQ(DisplayCell(), Tile(31));
}

TEST_F(BattleDisplayTest, ShowEventImgShowsThePictureInASmallPanelOverTheMap) {
  BtlState.BtlDisplay = 0;  // event pictures do not need a battle
  // Has no effect while the flag is 0, so the picture found below can only come from ShowEventImg.
  ShowBtlImg(8);
  form->pnlHaikei.Hide();
  form->imgHaikei.Show();
  ShowEventImg(33);
  EXPECT_EQ(DisplayCell(), Tile(33));
  EXPECT_EQ(form->imgBattleImg.BoundsRect(), (Rect{5, 5, 166, 124}));
  EXPECT_TRUE(form->imgBattleImg.Visible());
  EXPECT_FALSE(form->imgHaikei.Visible());
  // The panel is 171 by 129, which leaves a margin of 5 pixels on each side of the 161 by 119
  // picture placed at (5, 5).
  EXPECT_EQ(form->pnlHaikei.BoundsRect(), (Rect{135, 143, 306, 272}));
  EXPECT_TRUE(form->pnlHaikei.Visible());
}

TEST_F(BattleDisplayTest, ShowEventImgWithoutAPictureChangesNothing) {
  ShowEventImg(29);
  // Hidden again after the valid picture, so that a bad number opening the panel would be noticed.
  form->pnlHaikei.Hide();
  for (int n : {0, -1, 40}) {
    ShowEventImg(n);
    EXPECT_FALSE(form->pnlHaikei.Visible()) << n;
    EXPECT_EQ(DisplayCell(), Tile(29)) << n;
  }
}

// What DrawMark paints for the given cells at the given x positions, on silver.
Bitmap Glyphs(const std::vector<std::pair<int, int>>& cells_at, int y, int width, int height) {
  Bitmap expected(width, height, platform::clSilver);
  platform::Canvas canvas(expected);
  // Draws through DrawMark itself, so the comparisons test which cells are chosen and where they
  // go, not the shape of the glyphs. The pairs hold x before cell.
  for (auto [x, cell] : cells_at) DrawMark(canvas, x, cell, y);
  return expected;
}

TEST_F(BattleDisplayTest, DrawNum3WritesUpToThreeDigitsEndingAtX) {
  struct Case {
    int value;
    std::vector<std::pair<int, int>> glyphs;  // (x, cell)
  };
  // Digits stand 7 pixels apart and the last one is always at x = 30: 42 puts its 4 at 23 and its
  // 2 at 30. Zero still gets one digit, while values outside 0 to 999 draw nothing.
  const Case cases[] = {
      {7, {{30, 7}}},
      {42, {{23, 4}, {30, 2}}},
      {100, {{16, 1}, {23, 0}, {30, 0}}},
      {999, {{16, 9}, {23, 9}, {30, 9}}},
      {0, {{30, 0}}},
      {1000, {}},
      {-1, {}},
  };
  for (const Case& c : cases) {
    Bitmap drawn(40, 14, platform::clSilver);
    platform::Canvas canvas(drawn);
    DrawNum3(canvas, 30, 2, c.value);
    EXPECT_EQ(drawn, Glyphs(c.glyphs, 2, 40, 14)) << c.value;
    // The picture may be blank only when no glyph is expected; without this, a DrawMark that
    // painted nothing would make both pictures equal and pass.
    EXPECT_EQ(drawn == Bitmap(40, 14, platform::clSilver), c.glyphs.empty()) << c.value;
  }
}

TEST_F(BattleDisplayTest, DrawSyouHealthWritesHealthSlashMaximumWithLeadingZeros) {
  struct Case {
    int health, most;
    std::vector<std::pair<int, int>> glyphs;
  };
  // Five cells from x = 2 in steps of 7, with cell 10 as the slash: health 5 of 40 reads 05/40. If
  // either number is negative or needs a third digit, the whole text is left out.
  const Case cases[] = {
      {5, 40, {{2, 0}, {9, 5}, {16, 10}, {23, 4}, {30, 0}}},
      {52, 99, {{2, 5}, {9, 2}, {16, 10}, {23, 9}, {30, 9}}},
      {0, 0, {{2, 0}, {9, 0}, {16, 10}, {23, 0}, {30, 0}}},
      {100, 100, {}},  // no glyphs for a third digit
      {-1, 40, {}},    // a person not in play
      {30, -2, {}},
  };
  for (const Case& c : cases) {
    Syou[5].Health = static_cast<std::int8_t>(c.health);
    Syou[5].HealthMax = static_cast<std::int8_t>(c.most);
    Bitmap drawn(40, 14, platform::clSilver);
    platform::Canvas canvas(drawn);
    DrawSyouHealth(canvas, 2, 3, 5);
    EXPECT_EQ(drawn, Glyphs(c.glyphs, 3, 40, 14)) << c.health << "/" << c.most;
  }
  Bitmap drawn(40, 14, platform::clSilver);
  platform::Canvas canvas(drawn);
  // Person numbers outside the table must draw nothing; one bitmap serves all three, since a
  // single stray glyph would spoil it.
  for (int p : {-1, 141, 300}) DrawSyouHealth(canvas, 2, 3, p);
  EXPECT_EQ(drawn, Bitmap(40, 14, platform::clSilver));
}

TEST_F(BattleDisplayTest, DrawBtlImgNumWritesAtItsThreeSpotsOnly) {
  // Numbers on the picture do not depend on the battle being shown.
  BtlState.BtlDisplay = 0;
  struct Case {
    int spot, x, y;
  };
  for (const Case& c : {Case{1, 115, 98}, Case{2, 64, 15}, Case{3, 117, 34}}) {
    // Copies tile 32 into the cell afresh, which wipes the digits of the previous spot.
    ShowEventImg(32);
    Bitmap expected = form->imgBattleImg.Picture();
    platform::Canvas canvas(expected);
    DrawNum3(canvas, c.x, c.y, 57);
    DrawBtlImgNum(c.spot, 57);
    // Compares the whole sheet, so a digit landing outside the display cell fails too; the next
    // check makes sure that something was drawn at all.
    EXPECT_EQ(form->imgBattleImg.Picture(), expected) << "spot " << c.spot;
    EXPECT_NE(DisplayCell(), Tile(32)) << "spot " << c.spot;
  }
  ShowEventImg(32);
  for (int spot : {0, 4, -1}) DrawBtlImgNum(spot, 57);
  EXPECT_EQ(DisplayCell(), Tile(32));
}

TEST(BtlSideBars, LengthAndThicknessFollowTroopsAndMorale) {
  struct Case {
    int side, troops, morale;
    Rect troop_bar, morale_bar;
  };
  // Side 1 grows rightwards from x = 15, side 0 leftwards from x = 410. Troops add a pixel of
  // length per 400 after the first: 399 gives 1, 400 gives 2, 39999 gives 100, the longest. Beyond
  // that the bar thickens from 6 pixels, one more per 10000: 100000 gives 12, and 180000 reaches
  // the limit of 20. Morale gives one pixel a point up to 100. Zero or less gives no bar.
  const Case cases[] = {
      {1, 0, 0, {}, {}},
      {1, 1, 1, {15, 241, 16, 247}, {15, 232, 16, 238}},
      {1, 399, 50, {15, 241, 16, 247}, {15, 232, 65, 238}},
      {1, 400, 100, {15, 241, 17, 247}, {15, 232, 115, 238}},
      {1, 39999, 150, {15, 241, 115, 247}, {15, 232, 115, 238}},
      {1, 40000, -4, {15, 241, 115, 247}, {}},
      {1, 100000, 7, {15, 241, 115, 253}, {15, 232, 22, 238}},
      {0, 1, 1, {409, 241, 410, 247}, {409, 232, 410, 238}},
      {0, 39999, 60, {310, 241, 410, 247}, {350, 232, 410, 238}},
      {0, 179999, 100, {310, 241, 410, 260}, {310, 232, 410, 238}},
      {0, 180000, 101, {310, 241, 410, 261}, {310, 232, 410, 238}},
      {0, 999999, 0, {310, 241, 410, 261}, {}},
      {0, -50, 30, {}, {380, 232, 410, 238}},
  };
  for (const Case& c : cases) {
    const BtlSideBarRects bars = BtlSideBarGeometry(c.side, c.troops, c.morale);
    SCOPED_TRACE("side " + std::to_string(c.side) + ", " + std::to_string(c.troops) + " troops, morale " +
                 std::to_string(c.morale));
    // An empty bar may carry any coordinates, so it is turned into Rect{} before comparing.
    EXPECT_EQ(bars.troops.Empty() ? Rect{} : bars.troops, c.troop_bar);
    EXPECT_EQ(bars.morale.Empty() ? Rect{} : bars.morale, c.morale_bar);
  }
  for (int side : {-1, 2}) {
    const BtlSideBarRects bars = BtlSideBarGeometry(side, 5000, 50);
    EXPECT_TRUE(bars.troops.Empty() && bars.morale.Empty()) << side;
  }
}

TEST_F(BattleDisplayTest, BarsAreOutlinedFilledAndShadowedInTheSideColour) {
  struct Case {
    int side, kind;
    Color troop_colour;
  };
  // The third case gives side 0 the kind of an invader and expects maroon: the colour follows
  // SideKind, not the side number.
  for (const Case& c : {Case{0, 2, platform::clNavy}, Case{1, 1, platform::clMaroon}, Case{0, 1, platform::clMaroon}}) {
    SCOPED_TRACE("side " + std::to_string(c.side));
    FillHaikei(platform::clWhite);
    BtlSide[c.side].SideKind = static_cast<std::uint8_t>(c.kind);
    // Long enough for the full 100 pixels and 12 thick, so outline, filling and shadow can each be
    // probed.
    BtlSide[c.side].SideTroops = 100000;
    BtlSide[c.side].Morale = 60;
    DrawBtlSideBars(c.side);
    const BtlSideBarRects bars = BtlSideBarGeometry(c.side, 100000, 60);
    for (auto [bar, fill] : {std::pair{bars.troops, c.troop_colour}, std::pair{bars.morale, platform::clYellow}}) {
      EXPECT_EQ(Haikei().Pixel(bar.left, bar.top), platform::clBlack);
      // Right and bottom are exclusive, so the last pixel of the outline lies one before them.
      EXPECT_EQ(Haikei().Pixel(bar.right - 1, bar.bottom - 1), platform::clBlack);
      EXPECT_TRUE(ui_test::IsFilledWith(Haikei(), {bar.left + 1, bar.top + 1, bar.right - 1, bar.bottom - 1}, fill));
      // The shadow is the bar's shape moved one pixel right and down. For troops on side 0, with
      // the bar at (310, 241) to (410, 253), it shows in row 253 and in column 410.
      EXPECT_TRUE(ui_test::IsFilledWith(Haikei(), {bar.left + 1, bar.bottom, bar.right + 1, bar.bottom + 1},
                                        platform::clGray));
      EXPECT_TRUE(ui_test::IsFilledWith(Haikei(), {bar.right, bar.top + 1, bar.right + 1, bar.bottom},
                                        platform::clGray));
      // The shadow starts one row lower, so this corner keeps the silver of the cleared ground.
      EXPECT_EQ(Haikei().Pixel(bar.right, bar.top), platform::clSilver);
    }
    // The whole area is cleared first, shadows included.
    const int x0 = BtlSideBarsX(c.side);
    // The cleared strip is 101 pixels wide, for a bar of 100 and its shadow. Since the ground was
    // white, silver here proves the clearing, and white on either side shows that it goes no
    // further.
    EXPECT_EQ(Haikei().Pixel(x0 + 100, 261), platform::clSilver);
    EXPECT_EQ(Haikei().Pixel(x0 - 1, 240), platform::clWhite);
    EXPECT_EQ(Haikei().Pixel(x0 + 101, 240), platform::clWhite);
  }
}

TEST_F(BattleDisplayTest, BarsShrinkAwayWhenRedrawnWithLessAndVanishAtZero) {
  FillHaikei(platform::clSilver);
  // The largest bars possible come first. Their shadows reach column 115 and row 261, the last
  // ones inside the rectangle checked at the end.
  BtlSide[1].SideTroops = 180000;
  BtlSide[1].Morale = 100;
  DrawBtlSideBars(1);
  BtlSide[1].SideTroops = 0;
  BtlSide[1].Morale = 0;
  DrawBtlSideBars(1);
  EXPECT_TRUE(ui_test::IsFilledWith(Haikei(), {15, 232, 116, 262}, platform::clSilver));
}

// The side panel's parts at x = 324 (side 0) or 29 (side 1).
TEST_F(BattleDisplayTest, AWholePanelHasItsColouredBandRoleEmblemAndNumbers) {
  struct Case {
    int side, kind;
    Color colour;
  };
  for (const Case& c : {Case{0, 2, platform::clNavy}, Case{1, 1, platform::clMaroon}}) {
    SCOPED_TRACE("side " + std::to_string(c.side));
    // White is not a panel colour here, so it shows where the panel ends.
    FillHaikei(platform::clWhite);
    TBtlSide& s = BtlSide[c.side];
    s.SideKind = static_cast<std::uint8_t>(c.kind);
    s.SideGun = 1;
    Gun[1].Name = Sjis(u8"曹操");
    s.SideTroops = 12345;
    s.SideFood = 6789;
    s.Morale = 80;
    DrawBtlSideStatus(0, c.side);
    const int x = BtlSideStatusX(c.side);
    // The two olive corners span x - 14 to x + 85, 100 pixels; for side 0 that is 310 to 409, the
    // same width as a full bar beneath.
    EXPECT_EQ(Haikei().Pixel(x - 14, 151), platform::clOlive);
    EXPECT_EQ(Haikei().Pixel(x + 85, 226), platform::clOlive);
    // From the left edge inwards come the coloured band, a black line and then the silver face.
    EXPECT_EQ(Haikei().Pixel(x - 13, 190), c.colour);
    EXPECT_EQ(Haikei().Pixel(x - 12, 190), platform::clBlack);
    EXPECT_EQ(Haikei().Pixel(x - 11, 220), platform::clSilver);
    EXPECT_EQ(Haikei().Pixel(x - 15, 190), platform::clWhite) << "nothing outside the panel";
    // Asks only whether the colour occurs in the box, so the test does not depend on the exact
    // shape of the text or emblem.
    EXPECT_TRUE(ui_test::HasColorIn(Haikei(), platform::RectAt(x + 18, 161, 54, 12), c.colour)) << "the role";
    EXPECT_TRUE(ui_test::HasColorIn(Haikei(), platform::RectAt(x - 5, 153, 24, 24),
                                    static_cast<Color>(GunColor[1])))
        << "the emblem";
    // Three lines of black text, 15 pixels apart.
    for (int y : {178, 193, 208})
      EXPECT_TRUE(ui_test::HasColorIn(Haikei(), platform::RectAt(x, y, 66, 12), platform::clBlack)) << y;
    EXPECT_FALSE(BtlSideBarGeometry(c.side, s.SideTroops, s.Morale).troops.Empty());
    // Mode 0 draws the bars as well: 12345 troops make a bar 31 pixels long, and this point lies
    // just inside its outline.
    EXPECT_EQ(Haikei().Pixel(BtlSideBarGeometry(c.side, s.SideTroops, s.Morale).troops.left + 1, 243), c.colour);
  }
}

TEST_F(BattleDisplayTest, RefreshingOnlyTheNumbersGivesTheSamePanelAsDrawingItAnew) {
  TBtlSide& s = BtlSide[0];
  s.SideKind = 2;
  s.SideGun = 2;
  // Wide numbers and full bars first, so that anything the refresh fails to erase stays visible
  // beside the short values that follow.
  s.SideTroops = 999999;
  s.SideFood = 888888;
  s.Morale = 100;
  FillHaikei(platform::clSilver);
  DrawBtlSideStatus(0, 0);
  s.SideTroops = 7;
  s.SideFood = 0;
  s.Morale = 3;
  // Mode 1 redraws over the old panel, whereas the mode 0 call below starts on clean ground; both
  // must give the same pixels.
  DrawBtlSideStatus(1, 0);
  const Bitmap refreshed = Haikei();
  FillHaikei(platform::clSilver);
  DrawBtlSideStatus(0, 0);
  // The cut takes in the panel of side 0 together with its bars.
  EXPECT_EQ(Cut(refreshed, {290, 140, 425, 265}), Cut(Haikei(), {290, 140, 425, 265}));
}

TEST_F(BattleDisplayTest, TheRoleFollowsTheSideKind) {
  // " [迎撃側]" for the intercepting side, " [侵攻側]" otherwise, in the side's colour; compared from
  // its bracket on, clear of the emblem that overlaps the leading blank.
  for (auto [kind, text] : {std::pair{1, u8" [侵攻側]"}, std::pair{2, u8" [迎撃側]"}}) {
    FillHaikei(platform::clSilver);
    BtlSide[0].SideKind = static_cast<std::uint8_t>(kind);
    DrawBtlSideStatus(0, 0);
    Bitmap expected(48, 12, platform::clSilver);
    platform::Canvas canvas(expected);
    canvas.font.bold = true;
    canvas.font.color = kind == 2 ? platform::clNavy : platform::clMaroon;
    canvas.brush = {platform::clSilver, platform::BrushStyle::Solid};
    // The text starts 6 pixels left of the bitmap, which pushes the leading blank out. This
    // matches the cut at x = 348, as the panel writes the role from 324 + 18 = 342.
    canvas.TextOut(-6, 0, Sjis(text));
    EXPECT_EQ(Cut(Haikei(), platform::RectAt(348, 161, 48, 12)), expected) << kind;
  }
}

TEST_F(BattleDisplayTest, NothingIsDrawnWhileTheBattleIsNotShown) {
  FillHaikei(platform::clWhite);
  // Has to come before the flag is cleared, since afterwards the call would be ignored and there
  // would be no known picture to compare with.
  ShowBtlImg(20);
  const Bitmap cell = DisplayCell();
  BtlState.BtlDisplay = 0;
  // Troops, morale and damage are all set to values that would be drawn in a shown battle, so an
  // empty result is due to the flag alone.
  BtlSide[0].SideTroops = BtlSide[1].SideTroops = 50000;
  BtlSide[0].Morale = BtlSide[1].Morale = 50;
  BtlSide[0].LastDamage = -100;
  for (int side = 0; side <= 1; ++side) {
    DrawBtlSideStatus(0, side);
    DrawBtlSideStatus(1, side);
    DrawBtlSideBars(side);
  }
  ShowBtlImg(12);
  ShowBtlDamage(2);
  EXPECT_TRUE(ui_test::IsFilledWith(Haikei(), {0, 0, Haikei().Width(), Haikei().Height()}, platform::clWhite));
  EXPECT_EQ(DisplayCell(), cell);
  EXPECT_FALSE(form->lblDamage_0.Visible());
  EXPECT_FALSE(form->lblDamage_1.Visible());
}

TEST_F(BattleDisplayTest, OtherSidesAndModesDrawNothing) {
  FillHaikei(platform::clWhite);
  // The battle still counts as shown, so only the side or mode number can keep these calls from
  // drawing.
  for (int side : {-1, 2}) {
    DrawBtlSideStatus(0, side);
    DrawBtlSideBars(side);
  }
  for (int mode : {-1, 2}) DrawBtlSideStatus(mode, 0);
  EXPECT_TRUE(ui_test::IsFilledWith(Haikei(), {0, 0, Haikei().Width(), Haikei().Height()}, platform::clWhite));
}

TEST_F(BattleDisplayTest, DamageLabelsReadSideOneColonSideZero) {
  struct Case {
    int mode, damage0, damage1;
    const char8_t* text0;
    const char8_t* text1;
    int top;
  };
  // Mode 1 pads the numbers to 3 characters and mode 2 to 6, side 0 on the right and side 1 on the
  // left, so both stay close to the colon: 5 becomes "5  " and -56 becomes "   -56". A longer
  // number is not cut. The mode also picks the height of the labels, 133 or 267.
  const Case cases[] = {
      {1, -12, -3, u8"：-12", u8" -3", 133},
      {1, 5, 0, u8"：5  ", u8"  0", 133},
      {2, -1234, -56, u8"：-1234 ", u8"   -56", 267},
      {2, -1234567, 0, u8"：-1234567", u8"     0", 267},  // the text widens, as it was written
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    BtlSide[0].LastDamage = c.damage0;
    BtlSide[1].LastDamage = c.damage1;
    ShowBtlDamage(c.mode);
    EXPECT_EQ(form->lblDamage_0.Caption(), Sjis(c.text0));
    EXPECT_EQ(form->lblDamage_1.Caption(), Sjis(c.text1));
    // The labels meet without a gap at x = 210 (145 + 65), so side 1's number runs straight into
    // the colon that opens side 0's caption.
    EXPECT_EQ(form->lblDamage_0.BoundsRect(), platform::RectAt(210, c.top, 65, 12));
    EXPECT_EQ(form->lblDamage_1.BoundsRect(), platform::RectAt(145, c.top, 65, 12));
    EXPECT_TRUE(form->lblDamage_0.Visible());
    EXPECT_TRUE(form->lblDamage_1.Visible());
  }
  ShowBtlDamage(3);
  EXPECT_TRUE(form->lblDamage_0.Visible()) << "another mode leaves the labels";
  EXPECT_EQ(form->lblDamage_0.Caption(), Sjis(u8"：-1234567"));
  // Mode 0 is the one that hides both labels again.
  ShowBtlDamage(0);
  EXPECT_FALSE(form->lblDamage_0.Visible());
  EXPECT_FALSE(form->lblDamage_1.Visible());
}

TEST_F(BattleDisplayTest, DamageLabelsAreRedBoldOnSilver) {
  BtlSide[0].LastDamage = -1234;
  BtlSide[1].LastDamage = -56;
  ShowBtlDamage(2);
  for (platform::Label* label : {&form->lblDamage_0, &form->lblDamage_1}) {
    SCOPED_TRACE(label->Name());
    const platform::Font& font = label->TextFont();
    EXPECT_EQ(font.face, platform::kGothicFace);
    EXPECT_EQ(font.size, 9);
    EXPECT_TRUE(font.bold);
    EXPECT_EQ(font.color, platform::clRed);
    EXPECT_FALSE(label->Transparent());
    EXPECT_EQ(label->FaceColor(), platform::clSilver);
    // Painted, the digits are red on silver and nothing is black.
    Bitmap painted(label->Width(), label->Height(), platform::clWhite);
    platform::Canvas canvas(painted);
    label->Paint(canvas);
    const Rect all{0, 0, painted.Width(), painted.Height()};
    EXPECT_TRUE(ui_test::HasColorIn(painted, all, platform::clRed));
    EXPECT_TRUE(ui_test::HasColorIn(painted, all, platform::clSilver));
    EXPECT_FALSE(ui_test::HasColorIn(painted, all, platform::clBlack));
    EXPECT_FALSE(ui_test::HasColorIn(painted, all, platform::clWhite));
  }
}

}  // namespace
