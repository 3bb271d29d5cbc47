// The scale chosen for a screen and the clipping of a window's position to the usable desktop.
#include "platform/sdl/window_fit.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <vector>

namespace platform {
namespace {

constexpr Point kGame{632, 425};
// 4 pixels at the left, 32 at the top, 4 at the right and 4 at the bottom. The frame does not grow
// with the scale: at 2x the game window takes 2 * 632 + 8 = 1272 by 2 * 425 + 36 = 886 pixels.
constexpr WindowFrame kFrame{4, 32, 4, 4};

// At 2560x1440, 3x needs 1904 by 1311 pixels and fits, while 4x needs 1736 rows and does not. The
// result stays between 1 and kMaxScale, so 1x is given even where the game does not fit.
TEST(WindowFitTest, TheScaleIsTheLargestAtWhichTheFramedGameWindowFits) {
  struct Case {
    const char* screen;
    Rect usable;
    int scale;
  };
  const Case cases[] = {
      {"1920x1080 with a panel", RectAt(0, 27, 1920, 1053), 2},
      {"1920x1080 whole", RectAt(0, 0, 1920, 1080), 2},
      {"1280x1024", RectAt(0, 0, 1280, 1024), 2},
      {"1280x800: 2x is 8 rows too high", RectAt(0, 0, 1280, 800), 1},
      {"2560x1440", RectAt(0, 0, 2560, 1440), 3},
      {"3840x2160 with a panel", RectAt(0, 40, 3840, 2120), 4},
      {"1024x768", RectAt(0, 0, 1024, 768), 1},
      {"smaller than the game", RectAt(0, 0, 600, 400), 1},
      {"a wall of screens", RectAt(0, 0, 20000, 20000), kMaxScale},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleToFit(kGame, kFrame, c.usable), c.scale) << c.screen;
  }
  EXPECT_EQ(ScaleToFit(kGame, WindowFrame{}, RectAt(0, 0, 1264, 850)), 2) << "an exact fit counts";
}

TEST(WindowFitTest, TheScaleLetsTheWindowsAtTheirOwnSpotFitToo) {
  // A window of 248x132 at (335, 344) over the game window, as the person window is; and a wide
  // one at the screen's corner that only fits at 1x.
  const Rect person[] = {RectAt(335, 344, 248, 132)};
  const Rect wide[] = {RectAt(1, 1, 700, 300)};
  struct Case {
    const char* screen;
    // A view of one of the arrays above, which must outlive the cases.
    std::span<const Rect> placed;
    Rect usable;
    int scale;
  };
  // What counts is the framed size, since a window that hangs over an edge can be moved. At 3x the
  // person window's frame ends at 3 * (344 + 132) + 4 = 1432, past 1420, and 3x still stands. The
  // wide window needs 3 * 700 + 8 = 2108 columns, more than 2048, so it brings the scale down to 2
  // although the game window alone would fit at 3x.
  const Case cases[] = {
      {"2560x1440: its bottom at 1428 and the frame's at 1432", person, RectAt(0, 0, 2560, 1440), 3},
      {"2560x1440 with a 40 pixel panel at the top", person, RectAt(0, 40, 2560, 1400), 3},
      {"2560x1440 with a 20 pixel panel at the bottom: moved up above it", person, RectAt(0, 0, 2560, 1420), 3},
      {"1920x1080", person, RectAt(0, 0, 1920, 1080), 2},
      {"1024x768", person, RectAt(0, 0, 1024, 768), 1},
      {"1920x1080: 1400 wide at 2x fits", wide, RectAt(0, 0, 1920, 1080), 2},
      {"1280x1024: 1400 wide at 2x does not fit", wide, RectAt(0, 0, 1280, 1024), 1},
      {"2560x1440: 2100 wide at 3x fits", wide, RectAt(0, 0, 2560, 1440), 3},
      {"2048x1536: 2100 wide at 3x does not", wide, RectAt(0, 0, 2048, 1536), 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleToFit(kGame, c.placed, kFrame, c.usable), c.scale) << c.screen;
  }
}

TEST(WindowFitTest, AWindowIsKeptOnTheUsableArea) {
  struct Case {
    const char* what;
    Point wanted;
    Point size;
    Rect usable;
    Point placed;
  };
  const Rect screen = RectAt(0, 0, 1920, 1080);
  const Rect below_panel = RectAt(0, 27, 1920, 1053);
  // The positions and sizes are those of the client, with the frame around it, so under a panel of
  // 27 rows the smallest y is 27 + 32 = 59. When the window is larger than the area, the left and
  // top edges win, which keeps the title bar in reach.
  const Case cases[] = {
      {"inside stays", Point{640, 200}, Point{632, 425}, screen, Point{640, 200}},
      {"game start, y 0: below the title bar", Point{(1920 - 1280) / 2, 0}, Point{1264, 850}, screen,
       Point{320, 32}},
      {"game start under a top panel", Point{320, 0}, Point{1264, 850}, below_panel, Point{320, 59}},
      {"off the left edge", Point{-20, 100}, Point{632, 425}, screen, Point{4, 100}},
      {"off the right and bottom", Point{1800, 1000}, Point{632, 425}, screen, Point{1920 - 4 - 632, 1080 - 4 - 425}},
      {"larger than the area", Point{50, 50}, Point{2000, 1200}, screen, Point{4, 32}},
      {"a second screen's area", Point{0, 0}, Point{632, 425}, RectAt(1920, 0, 1280, 1024), Point{1924, 32}},
  };
  for (const Case& c : cases) {
    const Point placed = ClipToArea(c.wanted, c.size, kFrame, c.usable);
    EXPECT_EQ(placed, c.placed) << c.what << ": at " << placed.x << ", " << placed.y;
  }
}

// Window managers add an offset of their own to the position asked: the frame's left and top
// edges (the desktop conventions), nothing (herbstluftwm), or the title bar alone (twm, which
// counts its border). Learnt from one move, it puts the client at its spot at the next.
TEST(WindowFitTest, AMoveAsksForThePositionThatPutsTheClientAtItsSpot) {
  const WindowFrame twm{2, 29, 2, 2};
  struct Case {
    const char* what;
    Point asked;
    Point landed;
    std::optional<Point> offset;
  };
  // The offset is landed minus asked, and it counts when it lies between zero and the frame's left
  // and top edges, here 2 and 29. A move that is off by (3, 30) or (-1, 0) teaches nothing.
  const Case cases[] = {
      {"as the frame's", Point{1003, 1001}, Point{1005, 1030}, Point{2, 29}},
      {"as the client's", Point{1005, 1030}, Point{1005, 1030}, Point{0, 0}},
      {"the border counted, not the title bar", Point{1003, 1001}, Point{1003, 1028}, Point{0, 27}},
      {"placed elsewhere by the window manager", Point{1005, 1059}, Point{600, 400}, std::nullopt},
      {"further than the frame reaches", Point{1005, 1059}, Point{1008, 1089}, std::nullopt},
      {"the other way", Point{1005, 1059}, Point{1004, 1059}, std::nullopt},
  };
  const Point spot{1005, 1030};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<Point> offset = OffsetOfMove(c.asked, c.landed, twm);
    EXPECT_EQ(offset, c.offset);
    if (!offset) continue;
    // The offset is taken off beforehand: for (0, 27) the position to ask for is (1005, 1003).
    const Point ask = PositionToAsk(spot, *offset);
    EXPECT_EQ((Point{ask.x + offset->x, ask.y + offset->y}), spot) << "the next move lands at the spot";
  }
  EXPECT_EQ(PositionToAsk(spot, ConventionalOffset(twm)), (Point{1003, 1001}));
}

TEST(WindowFitTest, TheUsableAreaIsTheScreenLessThePanelsStruts) {
  const Point root{3840, 1080};  // two monitors of 1920x1080 side by side
  const Rect left = RectAt(0, 0, 1920, 1080);
  const Rect right = RectAt(1920, 0, 1920, 1080);
  // A panel along the top of the left monitor only, and one along the bottom of the whole screen.
  const Strut top_left{.top = 24, .top_from = 0, .top_to = 1919};
  const Strut bottom{.bottom = 30, .bottom_from = 0, .bottom_to = 3839};
  // Struts are measured from the edges of the root and not of a monitor: 48 from the right puts
  // the limit at 3840 - 48 = 3792.
  const Strut dock_right{.right = 48, .right_from = 100, .right_to = 900};
  struct Case {
    const char* what;
    Rect screen;
    std::vector<Strut> struts;
    Rect usable;
  };
  // A strut counts for a monitor that its band touches. It then takes the whole edge, however
  // short its span, because the area stays one rectangle: 40 rows go for a panel that spans 0 to
  // 99. Bands that would together leave nothing, such as 600 + 600 of 1080 rows, are set aside and
  // the full monitor is given.
  const Case cases[] = {
      {"no panel", left, {}, left},
      {"a top panel", left, {top_left}, Rect{0, 24, 1920, 1080}},
      {"a top panel on the other monitor", right, {top_left}, right},
      {"top and bottom", left, {top_left, bottom}, Rect{0, 24, 1920, 1050}},
      {"a dock at the right edge of the whole screen", right, {dock_right}, Rect{1920, 0, 3792, 1080}},
      {"that dock beside the other monitor", left, {dock_right}, left},
      {"the widest of two panels on one edge", left, {top_left, Strut{.top = 40, .top_from = 0, .top_to = 99}},
       Rect{0, 40, 1920, 1080}},
      {"an empty span keeps nothing", left, {Strut{.top = 40, .top_from = 5, .top_to = 4}}, left},
      {"a band of the whole screen keeps nothing", left, {Strut{.left = 3840, .left_from = 0, .left_to = 1079}}, left},
      {"bands that leave nothing keep nothing", left,
       {Strut{.top = 600, .top_from = 0, .top_to = 3839}, Strut{.bottom = 600, .bottom_from = 0, .bottom_to = 3839}}, left},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AreaBesideStruts(c.screen, root, c.struts), c.usable) << c.what;
  }
}

TEST(WindowFitTest, TheScaleSettingTakesOnlyAWholeNumberInRange) {
  struct Case {
    const char* text;
    int scale;
  };
  // 0 stands for no valid setting. Text behind the number spoils it, and 8 is the last value
  // taken.
  const Case cases[] = {{"1", 1}, {"3", 3}, {"8", 8}, {"0", 0}, {"9", 0}, {"-2", 0}, {"2x", 0}, {"", 0}, {"big", 0}};
  for (const Case& c : cases) EXPECT_EQ(ScaleFromText(c.text), c.scale) << '"' << c.text << '"';
  // A null pointer is what getenv gives for a variable that is not set.
  EXPECT_EQ(ScaleFromText(nullptr), 0);
}

}  // namespace
}  // namespace platform
