#include "platform/scroll_box.h"

#include <gtest/gtest.h>

#include "control_fixture.h"
#include "platform/image.h"

namespace platform_test {
namespace {

using namespace platform;

class ScrollBoxTest : public ControlTest {
 protected:
  ScrollBoxTest() {
    box_.SetBounds(0, 0, 241, 225);  // a view of 221 x 205 between the border and the bars
    map_.SetBounds(0, 0, 900, 900);
    map_.SetPicture(Bitmap(900, 900, clGreen));
    map_.PictureCanvas().SetPixel(300, 400, clRed);
  }
  ScrollBox box_{&form_, "slbMMap"};
  Image map_{&box_, "imgMMap"};
};

TEST_F(ScrollBoxTest, TheRangeIsTheFarthestChildAndBothBarsShow) {
  EXPECT_EQ(box_.HorzRange(), 900);
  EXPECT_EQ(box_.VertRange(), 900);
  EXPECT_EQ(box_.ViewRect(), (Rect{2, 2, 223, 207}));
}

TEST_F(ScrollBoxTest, PositionsClampToTheLastFullView) {
  struct Case {
    int asked;
    int horz;
    int vert;
  };
  for (const Case& c : {Case{-5, 0, 0}, Case{100, 100, 100}, Case{5000, 900 - 221, 900 - 205}}) {
    box_.SetHorzPosition(c.asked);
    box_.SetVertPosition(c.asked);
    EXPECT_EQ(box_.HorzPosition(), c.horz) << c.asked;
    EXPECT_EQ(box_.VertPosition(), c.vert) << c.asked;
  }
}

TEST_F(ScrollBoxTest, ScrollingMovesTheChildrenUnderTheView) {
  box_.SetHorzPosition(290);
  box_.SetVertPosition(390);
  EXPECT_EQ(PixelOf(box_, 2 + 10, 2 + 10), clRed);
  // A press there reaches the map at its own point.
  Point hit;
  map_.OnMouseDown = [&hit](Control&, MouseButton, ShiftState, int x, int y) { hit = Point{x, y}; };
  ClickAt(box_, 12, 12);
  EXPECT_EQ(hit, (Point{300, 400}));
}

TEST_F(ScrollBoxTest, TheBarsScrollAndTheCornerBeyondThemShowsNoChild) {
  ClickAt(box_, 230, 220 - 16 - 5);  // the lower arrow of the vertical bar
  EXPECT_EQ(box_.VertPosition(), 8);
  ClickAt(box_, 100, 215);  // the horizontal bar's track right of its thumb: a page
  EXPECT_EQ(box_.HorzPosition(), 221);
  EXPECT_NE(PixelOf(box_, 230, 215), clGreen);
}

TEST_F(ScrollBoxTest, ASmallChildNeedsNoBarsAndPositionsFollowAShrink) {
  box_.SetHorzPosition(600);
  map_.SetBounds(0, 0, 100, 100);
  EXPECT_EQ(box_.HorzPosition(), 0);
  EXPECT_EQ(box_.ViewRect(), (Rect{2, 2, 239, 223}));
}

}  // namespace
}  // namespace platform_test
