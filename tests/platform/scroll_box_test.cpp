#include "platform/scroll_box.h"

#include <gtest/gtest.h>

#include <memory>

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

// Each direction's range is the farthest visible child in it, whichever child that is.
TEST_F(ScrollBoxTest, EachRangeIsTheFarthestVisibleChildInItsDirection) {
  Image marker{&box_, "imgGunMarker1"};
  marker.SetBounds(950, 10, 20, 17);
  EXPECT_EQ(box_.HorzRange(), 970);
  EXPECT_EQ(box_.VertRange(), 900);
  marker.SetBounds(10, 990, 20, 17);
  EXPECT_EQ(box_.HorzRange(), 900);
  EXPECT_EQ(box_.VertRange(), 1007);
  marker.Hide();
  EXPECT_EQ(box_.HorzRange(), 900);
  EXPECT_EQ(box_.VertRange(), 900);
}

// The children's origin and clip, asked for together, are those asked for one by one: scrolled,
// and with the bars placed for the children as they are now.
TEST_F(ScrollBoxTest, TheChildPlacementIsTheScrolledOriginAndTheView) {
  struct Case {
    int map_size;
    Point origin;
    Rect clip;
  };
  box_.SetHorzPosition(290);
  box_.SetVertPosition(390);
  for (const Case& c : {Case{900, Point{2 - 290, 2 - 390}, Rect{2, 2, 223, 207}},
                        Case{100, Point{2, 2}, Rect{2, 2, 239, 223}}}) {
    map_.SetBounds(0, 0, c.map_size, c.map_size);
    const Control::ChildView view = box_.ChildPlacement();
    EXPECT_EQ(view.origin, c.origin) << c.map_size;
    EXPECT_EQ(view.clip, c.clip) << c.map_size;
    EXPECT_EQ(view.origin, box_.ChildOrigin()) << c.map_size;
    EXPECT_EQ(view.clip, box_.ChildClip()) << c.map_size;
  }
}

// The bars are placed again after any change of the box or its children, and only then.
TEST_F(ScrollBoxTest, TheBarsFollowEveryChangeOfTheBoxAndItsChildren) {
  constexpr Rect kBothBars{2, 2, 223, 207};
  constexpr Rect kNoBars{2, 2, 239, 223};
  map_.SetBounds(0, 0, 100, 100);
  ASSERT_EQ(box_.ViewRect(), kNoBars);
  auto marker = std::make_unique<Image>(&box_, "imgGunMarker1");
  marker->SetBounds(10, 10, 20, 17);
  EXPECT_EQ(box_.ViewRect(), kNoBars);
  marker->SetBounds(700, 700, 20, 17);  // moved beyond the view
  EXPECT_EQ(box_.ViewRect(), kBothBars);
  marker->Hide();
  EXPECT_EQ(box_.ViewRect(), kNoBars);
  marker->Show();
  EXPECT_EQ(box_.ViewRect(), kBothBars);
  marker.reset();  // taken away
  EXPECT_EQ(box_.ViewRect(), kNoBars);
  Image late{&box_, "imgLate"};  // added already beyond the view
  late.SetBounds(0, 0, 500, 500);
  EXPECT_EQ(box_.ViewRect(), kBothBars);
  box_.SetBounds(0, 0, 600, 600);  // the box grows around its children
  EXPECT_EQ(box_.ViewRect(), (Rect{2, 2, 598, 598}));
}

}  // namespace
}  // namespace platform_test
