#include "platform/look.h"

#include <gtest/gtest.h>

#include "control_fixture.h"
#include "platform/button.h"
#include "platform/panel.h"

namespace platform_test {
namespace {

using namespace platform;

// Counts the pixels of `colour` in `r` of a bitmap.
int Count(const Bitmap& bitmap, const Rect& r, Color colour) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) n += bitmap.Pixel(x, y) == colour;
  }
  return n;
}

TEST(Look, EdgesAreLitTopLeftAndShadedBottomRight) {
  struct Case {
    void (*draw)(Canvas&, const Rect&);
    Color outer_top_left, outer_bottom_right, inner_top_left, inner_bottom_right;
  };
  for (const Case& c : {Case{look::DrawRaisedEdge, clWhite, clBlack, clSilver, clGray},
                        Case{look::DrawSunkenEdge, clGray, clWhite, clBlack, clSilver},
                        Case{look::DrawPressedEdge, clBlack, clBlack, clGray, clGray}}) {
    Bitmap bitmap(10, 8, clRed);
    Canvas canvas(bitmap);
    c.draw(canvas, Rect{0, 0, 10, 8});
    EXPECT_EQ(bitmap.Pixel(0, 0), c.outer_top_left);
    EXPECT_EQ(bitmap.Pixel(9, 7), c.outer_bottom_right);
    EXPECT_EQ(bitmap.Pixel(9, 0), c.outer_bottom_right);  // the shaded side wins the far corners
    EXPECT_EQ(bitmap.Pixel(1, 1), c.inner_top_left);
    EXPECT_EQ(bitmap.Pixel(8, 6), c.inner_bottom_right);
    EXPECT_EQ(bitmap.Pixel(2, 2), clRed);  // the face is left alone
  }
}

// The checkerboard belongs to the surface, not to the rectangle: white where x + y is even,
// whatever the rectangle's corner and width, and nothing outside it is touched.
TEST(Look, TheDitherIsACheckerboardOfTheSurface) {
  for (const Rect& r : {Rect{0, 0, 9, 4}, Rect{1, 2, 8, 7}, Rect{3, 1, 4, 6}, Rect{2, 3, 10, 4}, Rect{-3, -2, 5, 3}}) {
    Bitmap bitmap(10, 8, clRed);
    Canvas canvas(bitmap);
    look::FillDither(canvas, r);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 10; ++x) {
        const Color expected = !r.Contains(Point{x, y}) ? clRed : (x + y) % 2 == 0 ? clWhite : clSilver;
        EXPECT_EQ(bitmap.Pixel(x, y), expected) << x << "," << y << " in " << r.left << "," << r.top;
      }
    }
  }
}

TEST(Look, ADisabledCaptionIsEtched) {
  Bitmap enabled(40, 14, clSilver);
  Bitmap disabled(40, 14, clSilver);
  Canvas a(enabled);
  Canvas b(disabled);
  look::DrawCaption(a, 1, 1, "決定", look::DefaultFont(), true);
  look::DrawCaption(b, 1, 1, "決定", look::DefaultFont(), false);
  const Rect all{0, 0, 40, 14};
  const int ink = Count(enabled, all, clBlack);
  ASSERT_GT(ink, 10);
  EXPECT_EQ(Count(disabled, all, clBlack), 0);
  EXPECT_EQ(Count(disabled, all, clGray), ink);  // the grey copy covers part of the white one
  EXPECT_GT(Count(disabled, all, clWhite), 0);
  // Every grey pixel's white twin lies one down and right, unless another grey pixel hides it.
  for (int y = 0; y < 13; ++y) {
    for (int x = 0; x < 39; ++x) {
      if (disabled.Pixel(x, y) != clGray) continue;
      const Color twin = disabled.Pixel(x + 1, y + 1);
      EXPECT_TRUE(twin == clWhite || twin == clGray) << x << "," << y;
    }
  }
}

TEST(Look, TheFocusRectangleInvertsEveryOtherPixel) {
  Bitmap bitmap(6, 4, clWhite);
  Canvas canvas(bitmap);
  look::DrawFocusRect(canvas, Rect{0, 0, 6, 4});
  EXPECT_EQ(bitmap.Pixel(0, 0), clBlack);
  EXPECT_EQ(bitmap.Pixel(1, 0), clWhite);
  EXPECT_EQ(bitmap.Pixel(2, 0), clBlack);
  EXPECT_EQ(bitmap.Pixel(2, 2), clWhite);  // inside untouched
  look::DrawFocusRect(canvas, Rect{0, 0, 6, 4});
  EXPECT_EQ(Count(bitmap, Rect{0, 0, 6, 4}, clWhite), 24);  // drawn twice, it is gone
}

using LookOnFormTest = ControlTest;

TEST_F(LookOnFormTest, APanelsBevelFollowsItsSetting) {
  Panel panel{&form_, "pnlHaikei"};
  panel.SetBounds(10, 10, 50, 40);
  EXPECT_EQ(PixelOf(panel, 0, 0), clWhite);
  EXPECT_EQ(PixelOf(panel, 49, 39), clGray);
  EXPECT_EQ(PixelOf(panel, 1, 1), clSilver);
  panel.SetBevelOuter(look::Bevel::Lowered);
  EXPECT_EQ(PixelOf(panel, 0, 0), clGray);
  EXPECT_EQ(PixelOf(panel, 49, 39), clWhite);
  EXPECT_EQ(PixelOf(panel, 1, 1), clSilver);
  panel.SetBevelOuter(look::Bevel::None);
  EXPECT_EQ(PixelOf(panel, 0, 0), clSilver);
}

TEST_F(LookOnFormTest, TheFocusedButtonWearsABlackFrame) {
  Button ok{&form_, "btnSKOk"};
  ok.SetBounds(10, 10, 39, 23);
  EXPECT_EQ(PixelOf(ok, 0, 0), clWhite);
  ok.SetFocus();
  EXPECT_EQ(PixelOf(ok, 0, 0), clBlack);
  EXPECT_EQ(PixelOf(ok, 1, 1), clWhite);
}

}  // namespace
}  // namespace platform_test
