// The scale chosen for a screen and the clipping of a window's position to the usable desktop.
#include "platform/sdl/window_fit.h"

#include <gtest/gtest.h>

#include <span>

namespace platform {
namespace {

constexpr Point kGame{632, 425};
constexpr WindowFrame kFrame{4, 32, 4, 4};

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
    std::span<const Rect> placed;
    Rect usable;
    int scale;
  };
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

TEST(WindowFitTest, TheScaleSettingTakesOnlyAWholeNumberInRange) {
  struct Case {
    const char* text;
    int scale;
  };
  const Case cases[] = {{"1", 1}, {"3", 3}, {"8", 8}, {"0", 0}, {"9", 0}, {"-2", 0}, {"2x", 0}, {"", 0}, {"big", 0}};
  for (const Case& c : cases) EXPECT_EQ(ScaleFromText(c.text), c.scale) << '"' << c.text << '"';
  EXPECT_EQ(ScaleFromText(nullptr), 0);
}

}  // namespace
}  // namespace platform
