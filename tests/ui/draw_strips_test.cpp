// Painting the cells of the icon strips and the portraits.
#include <gtest/gtest.h>

#include <string>

#include "platform/canvas.h"
#include "ui/draw_kao.h"
#include "ui/draw_strips.h"
#include "ui/picture_sheets.h"
#include "ui_fixture.h"

namespace {

using platform::Bitmap;
using platform::clBlack;
using platform::clGreen;
using platform::clRed;
using platform::clWhite;

// A masked strip of two 2 x 1 cells: each picture is red then black (outside the icon), each mask
// black then white.
Bitmap TwoCellMaskedStrip() {
  Bitmap strip(4, 2, clBlack);
  for (int cell = 0; cell < 2; ++cell) {
    strip.SetPixel(cell * 2, 0, clRed);
    strip.SetPixel(cell * 2 + 1, 1, clWhite);
  }
  return strip;
}

TEST(StripCells, EachPaintingModeCombinesTheCellAsTheStripHoldsIt) {
  platform::Image strip(nullptr, "strip");
  strip.SetPicture(TwoCellMaskedStrip());
  struct Case {
    StripPaint how;
    platform::Color left, right;
  };
  // Over green, the black half of the mask clears the target and the white half keeps it. Masked
  // then adds the picture, giving red and green, while AndOnly stops after the mask, giving black
  // and green. Copy takes the picture as it is, black surround included.
  for (const Case& c : {Case{StripPaint::Copy, clRed, clBlack}, Case{StripPaint::Masked, clRed, clGreen},
                        Case{StripPaint::AndOnly, clBlack, clGreen}}) {
    Bitmap target(4, 1, clGreen);
    platform::Canvas canvas(target);
    // Cell 1 is painted at x = 1, so it fills pixels 1 and 2; pixels 0 and 3 must stay green.
    PaintStripCell(canvas, strip, 2, true, 1, 1, 0, c.how);
    EXPECT_EQ(target.Pixel(0, 0), clGreen);
    EXPECT_EQ(target.Pixel(1, 0), c.left);
    EXPECT_EQ(target.Pixel(2, 0), c.right);
    EXPECT_EQ(target.Pixel(3, 0), clGreen);
  }
}

// With no mask row the picture itself is combined with the target: white leaves the green as it
// was and the black glyph comes out black.
TEST(StripCells, APlainStripIsAndedWithItsOwnPicture) {
  platform::Image strip(nullptr, "names");
  Bitmap names(2, 1, clWhite);
  names.SetPixel(0, 0, clBlack);  // a black glyph on white
  strip.SetPicture(names);
  Bitmap target(2, 1, clGreen);
  platform::Canvas canvas(target);
  PaintStripCell(canvas, strip, 1, false, 0, 0, 0, StripPaint::AndOnly);
  EXPECT_EQ(target.Pixel(0, 0), clBlack);
  EXPECT_EQ(target.Pixel(1, 0), clGreen);
}

TEST(StripCells, AMissingStripOrACellOutsideItPaintsNothing) {
  platform::Image strip(nullptr, "strip");
  Bitmap target(4, 1, clGreen);
  platform::Canvas canvas(target);
  PaintStripCell(canvas, strip, 2, true, 0, 0, 0, StripPaint::Copy);
  strip.SetPicture(TwoCellMaskedStrip());
  // The strip holds cells 0 and 1, so 2 is the first one past its end. The first call, before any
  // picture is set, covers the missing strip.
  for (int cell : {-1, 2, 99}) PaintStripCell(canvas, strip, 2, true, cell, 0, 0, StripPaint::Copy);
  EXPECT_TRUE(ui_test::IsFilledWith(target, {0, 0, 4, 1}, clGreen));
}

class MarkStripTest : public ui_test::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Every cell of the mark strip: a red icon pixel at its left, black beside it; the mask black
    // under the icon pixel, white elsewhere.
    Bitmap marks(147, 20, clBlack);
    // The strip is 147 wide, 21 cells of 7, with the pictures in rows 0 to 9 and the masks in rows
    // 10 to 19. Only the top row of each half is filled in, so only row 0 of a painted cell means
    // anything.
    for (int cell = 0; cell < resources::kMarkCells; ++cell) {
      marks.SetPixel(cell * 7, 0, clRed);
      for (int x = 1; x < 7; ++x) marks.SetPixel(cell * 7 + x, 10, clWhite);
    }
    form->imgTmp12.SetPicture(marks);
  }
  // Paints with `draw` onto green and returns the pixel of the icon and the one beside it.
  template <class Draw>
  std::pair<platform::Color, platform::Color> Paint(Draw draw, int cell) {
    // The target is exactly one cell, 7 by 10, and green: green beside the icon shows that the
    // mask kept the ground.
    Bitmap target(7, 10, clGreen);
    platform::Canvas canvas(target);
    draw(canvas, 0, cell, 0);
    return {target.Pixel(0, 0), target.Pixel(1, 0)};
  }
};

TEST_F(MarkStripTest, MarksElevenAndAboveShowDarkExceptOnTheMap) {
  using Result = std::pair<platform::Color, platform::Color>;
  EXPECT_EQ(Paint(DrawMark, 3), Result(clRed, clGreen));
  EXPECT_EQ(Paint(DrawMark, 10), Result(clRed, clGreen));
  // From 11 on DrawMark leaves the icon black, as painting with the mask alone does. DrawTroopMark
  // shows cell 12 in its own colours, so the two cannot stand in for each other.
  EXPECT_EQ(Paint(DrawMark, 11), Result(clBlack, clGreen));
  EXPECT_EQ(Paint(DrawMark, 20), Result(clBlack, clGreen));
  EXPECT_EQ(Paint(DrawTroopMark, 12), Result(clRed, clGreen));
  // Cell 21 is the first one past the 21 in the strip, and nothing is painted.
  EXPECT_EQ(Paint(DrawMark, 21), Result(clGreen, clGreen));
}

// The type icons as the main window holds the art: the strip is cut into the cells the art drew,
// type t shows the art's cell t whole, and a person of no type shows none.
using TypeIconTest = ui_test::MainWindowTest;

TEST_F(TypeIconTest, EachTypeShowsTheArtsCellOfItsNumberAndTypeNoneShowsNothing) {
  const Bitmap& strip = form->imgTmp13.Picture();
  constexpr int kSize = resources::kTypeIconSize;
  ASSERT_EQ(strip.Width(), resources::kTypeIconCells * kSize);
  ASSERT_EQ(strip.Height(), 2 * kSize);
  // The loop runs up to and including SyouTypeNone, so the type without an icon goes through the
  // same pixel check.
  for (int type = 0; type <= SyouTypeNone; ++type) {
    SCOPED_TRACE("type " + std::to_string(type));
    Bitmap target(kSize, kSize, clGreen);
    platform::Canvas canvas(target);
    DrawTypeIcon(canvas, 0, type, 0);
    int icon = 0, wrong = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        // The mask lies one cell height below the picture, and black there marks a pixel of the
        // icon. The type is tested first, so no pixel is read from a cell that the strip does not
        // have.
        const bool covered = type < resources::kTypeIconCells && strip.Pixel(type * kSize + x, y + kSize) == clBlack;
        if (covered) ++icon;
        if (target.Pixel(x, y) != (covered ? strip.Pixel(type * kSize + x, y) : clGreen)) ++wrong;
      }
    EXPECT_EQ(wrong, 0);
    // Matching pixels alone would also pass for an empty cell, so each real type must cover at
    // least one pixel.
    EXPECT_EQ(icon > 0, type != SyouTypeNone);
  }
}

class KaoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui_test::ResetWorld();
    ui_test::LoadNumberedKaoSheets();
  }
  void TearDown() override { FreePictureSheets(); }

  // Draws person p's portrait at (10, 10) of a white picture.
  Bitmap Portrait(int p) {
    // A portrait is 100 by 120, so at (10, 10) it covers x 10 to 109 and y 10 to 129 and leaves a
    // white margin of 10 on every side.
    Bitmap target(120, 140, clWhite);
    platform::Canvas canvas(target);
    DrawKao(p, 10, 10, canvas);
    return target;
  }
};

TEST_F(KaoTest, ThePortraitIsCopiedFromItsSheetAndCell) {
  for (int p : {1, 23, 24, 48, 49, 84, 85, 110, 124, 129, 131, 136, 137}) {
    const KaoCell kao = FindKaoCell(p);
    const Bitmap picture = Portrait(p);
    EXPECT_EQ(picture.Pixel(10, 10), ui_test::KaoCellColor(kao.sheet, kao.cell)) << "person " << p;
    // The last pixel of the portrait, and below it (110, 130), the first one past its corner,
    // which must stay white.
    EXPECT_EQ(picture.Pixel(109, 129), ui_test::KaoCellColor(kao.sheet, kao.cell)) << "person " << p;
    EXPECT_EQ(picture.Pixel(110, 130), clWhite) << "person " << p;
  }
}

TEST_F(KaoTest, NobodyAndAMissingSheetDrawNothing) {
  for (int p : {0, 123, 138, 140}) {
    EXPECT_TRUE(ui_test::IsFilledWith(Portrait(p), {0, 0, 120, 140}, clWhite)) << "person " << p;
  }
  // Person 60 lies between 49 and 84, which are both on sheet 3; emptying that sheet must leave
  // his place blank and not fail.
  PicKao3 = Bitmap();
  EXPECT_TRUE(ui_test::IsFilledWith(Portrait(60), {0, 0, 120, 140}, clWhite));
}

TEST_F(KaoTest, CaptionsOverTheSharedPortraits) {
  Syou[115].Name = "南越";
  // The cells of the test sheets are plain colours, so black in this band of 12 rows can only come
  // from the caption's text.
  const platform::Rect caption = platform::RectAt(10, 15, 100, 12);
  EXPECT_TRUE(ui_test::HasColorIn(Portrait(115), caption, clBlack)) << "a local power carries its name";
  EXPECT_FALSE(ui_test::HasColorIn(Portrait(135), caption, clBlack)) << "no guise, no caption";
  SpecialGuise = 1;
  // Person 135's caption depends on the global SpecialGuise at the time of drawing: values 1 and 2
  // give two different texts, 0 and 3 give none.
  const Bitmap rebel = Portrait(135);
  SpecialGuise = 2;
  const Bitmap hermit = Portrait(135);
  SpecialGuise = 3;
  EXPECT_FALSE(ui_test::HasColorIn(Portrait(135), caption, clBlack)) << "the second hermit has his own portrait";
  EXPECT_TRUE(ui_test::HasColorIn(rebel, caption, clBlack));
  EXPECT_TRUE(ui_test::HasColorIn(hermit, caption, clBlack));
  EXPECT_NE(rebel, hermit);
  // Any black text would pass the colour check, so the two portraits are also compared with each
  // other: CampTosi 19 and CampTosi 0 must give different names.
  Gun[GunKan].CampTosi = 19;
  const Bitmap reigning = Portrait(130);
  Gun[GunKan].CampTosi = 0;
  const Bitmap deposed = Portrait(130);
  EXPECT_TRUE(ui_test::HasColorIn(reigning, caption, clBlack));
  EXPECT_TRUE(ui_test::HasColorIn(deposed, caption, clBlack));
  EXPECT_NE(reigning, deposed) << "the emperor's name follows the court's capital";
}

TEST(KaoFrame, RedOutlineFilledByWhoThenMaroon) {
  struct Case {
    int who;
    platform::Color fill;
  };
  // A who of -1 gets olive, while 0 and 3 both get yellow.
  for (const Case& c : {Case{-1, platform::clOlive}, Case{0, platform::clYellow}, Case{3, platform::clYellow}}) {
    Bitmap target(130, 150, clWhite);
    platform::Canvas canvas(target);
    DrawKaoFrame(c.who, 10, 10, canvas);
    EXPECT_EQ(target.Pixel(5, 5), clRed);
    EXPECT_EQ(target.Pixel(6, 6), platform::clMaroon);
    EXPECT_EQ(target.Pixel(7, 7), c.fill);
    // The fill covers the portrait's place, so the frame has to be drawn before DrawKao or it
    // would paint over the face.
    EXPECT_EQ(target.Pixel(50, 60), c.fill) << "the portrait's place is filled too";
    EXPECT_EQ(target.Pixel(114, 60), platform::clMaroon) << "the maroon frame ends one pixel further right";
    // Whatever colours the frame used, the canvas is left with a solid silver brush and a black
    // pen for the drawing that follows.
    EXPECT_EQ(canvas.brush.color, platform::clSilver);
    EXPECT_EQ(canvas.brush.style, platform::BrushStyle::Solid);
    EXPECT_EQ(canvas.pen.color, clBlack);
  }
}

}  // namespace
