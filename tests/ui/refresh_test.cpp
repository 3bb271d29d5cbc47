// Repainting everything, and centring the main map's view.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/application.h"
#include "platform/headless/headless_backend.h"
#include "ui/draw_mmap.h"
#include "ui/draw_ugaku.h"
#include "ui/refresh.h"
#include "ui/unit_geometry.h"
#include "ui_fixture.h"

namespace {

// Checks what repainting leaves on the map picture, the panel and the screen, and where
// ScrollMMapTo puts the map's view. The repaint tests first write city positions and owners into
// the global tables, then draw and read back pixels, frame counts or changed rectangles. To watch
// frames, a test swaps in a backend that records them and puts a plain headless one back at the
// end.
class RefreshTest : public ui_test::MainWindowTest {};

TEST_F(RefreshTest, EveryCityAndThePlayersPanelAreRepaintedInOneBatch) {
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    // Eight cities to a row: city 10 lands at x 100, y 110, and its owner is 10 % 8 + 1 = 3.
    Tosi[c].MapX = (c - 1) % 8 * 100;
    Tosi[c].MapY = (c - 1) / 8 * 110;
    Tosi[c].Owner = static_cast<std::uint8_t>(c % 8 + 1);
  }
  PlayerGun = 4;
  Gun[4].Rank = RankKing;
  // The map and panel start out white, so a colour found later must come from RefreshAll.
  FillMap(platform::clWhite);
  FillPanel(platform::clWhite);
  // Rendering here uses up the pending changes, so the NeedsRender check at the end speaks for
  // RefreshAll alone.
  form->Render();
  RefreshAll(SketchAlways);
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    for (int s = 0; s < 2; ++s) {
      const platform::Point box = TosiSlotBoxPos(c, s);
      EXPECT_EQ(MapPixel({box.x + 18, box.y + 1}), static_cast<platform::Color>(GunColor[Tosi[c].Owner]))
          << "city " << c << " slot " << s;
    }
  }
  EXPECT_TRUE(ui_test::HasColorIn(form->imgUGaku.Picture(), platform::RectAt(89, 141, 12, 25), platform::clYellow));
  EXPECT_TRUE(form->NeedsRender());
}

TEST_F(RefreshTest, ScrollingCentresThePointAndStopsAtTheLastFullView) {
  // The view is 421 x 405 of the 900 x 900 map: positions run 0..479 across and 0..495 down.
  struct Case {
    int x, y, rate, left, top;
  };
  // The rate is a percentage the point is divided by, then half the view (210 across, 202 down) is
  // taken off and the result clamped. At rate 20, x 100 becomes 500 and left 290, while y 50
  // becomes 250 and top 48.
  const Case cases[] = {
      {450, 450, 100, 240, 248}, {890, 880, 100, 479, 495}, {10, 10, 100, 0, 0},
      // Far outside the map, even beyond what x * 100 can hold in an int: the edges.
      {INT32_MAX, INT32_MAX, 1, 479, 495}, {INT32_MIN, INT32_MIN, 1, 0, 0}, {INT32_MAX, 5, 100, 479, 0},
      {100, 50, 20, 290, 48},    {30, 30, 15, 0, 0},        {700, 230, 100, 479, 28},
  };
  for (const Case& c : cases) {
    ScrollMMapTo(c.x, c.y, c.rate);
    EXPECT_EQ(form->slbMMap.HorzPosition(), c.left) << c.x << "," << c.y << " at " << c.rate;
    EXPECT_EQ(form->slbMMap.VertPosition(), c.top) << c.x << "," << c.y << " at " << c.rate;
  }
  // The expected 479 and 28 are what the last case above left behind, so a new case added at the
  // end of that table changes them.
  for (int rate : {0, -20}) {
    ScrollMMapTo(100, 100, rate);
    EXPECT_EQ(form->slbMMap.HorzPosition(), 479) << "rate " << rate << " is ignored";
    EXPECT_EQ(form->slbMMap.VertPosition(), 28) << "rate " << rate << " is ignored";
  }
}

// A headless backend with a screen, counting the frames that reach it and keeping the changed
// parts of the last one.
class CountingScreen : public platform::HeadlessBackend {
 public:
  bool ShowsFrames() const override { return true; }
  void Present(platform::Form&, const platform::Bitmap&, std::span<const platform::Rect> changed) override {
    // Each frame replaces the one before, and the rectangles are copied because a span does not
    // own them.
    last.assign(changed.begin(), changed.end());
  }
  std::vector<platform::Rect> last;
};

TEST_F(RefreshTest, ABatchOfCitiesReachesTheScreenAsOneFrame) {
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    Tosi[c].MapX = (c - 1) % 8 * 100;
    Tosi[c].MapY = (c - 1) / 8 * 110;
    Tosi[c].Owner = static_cast<std::uint8_t>(c % 8 + 1);
  }
  // Markers placed over the map on the way used to show a frame each.
  Tosi[3].Imperial = 1;
  Tosi[9].CampGun = 2;
  // The camp is entered on both sides, city 9 naming warlord 2 and warlord 2 naming city 9.
  Gun[2].CampTosi = 9;
  Gun[2].Rank = RankOfficial;
  platform::App().SetBackend(std::make_unique<CountingScreen>());
  form->Show();
  struct Case {
    const char* batch;
    void (*run)();
    int frames;
  };
  const Case cases[] = {
      {"RefreshAll", [] { RefreshAll(SketchAlways); }, 1},
      {"the turn's redraw of every city, one of them changed",
       [] {
         Tosi[5].Garrison += 20000;
         for (int c = TosiFirst; c <= TosiLast; ++c) DrawMMapTosi(MMapBatch, c);
       },
       1},
      {"one city", [] { DrawMMapTosi(MMapSingle, 2); }, 1},
  };
  for (const Case& c : cases) {
    // Flushes whatever is still pending, so the difference counts only the frames of this batch.
    platform::App().Present();
    const std::int64_t before = platform::App().FramesShown();
    c.run();
    EXPECT_EQ(platform::App().FramesShown() - before, c.frames) << c.batch;
  }
  form->Hide();
  platform::App().SetBackend(std::make_unique<platform::HeadlessBackend>());
}

// A city redrawn alone sends its own area to the screen, not the whole map view.
TEST_F(RefreshTest, OneCitysFrameCoversThatCityOnly) {
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    Tosi[c].MapX = (c - 1) % 8 * 100;
    Tosi[c].MapY = (c - 1) / 8 * 110;
    Tosi[c].Owner = static_cast<std::uint8_t>(c % 8 + 1);
  }
  auto screen = std::make_unique<CountingScreen>();
  // The application takes ownership of the backend below, so this reference is good only until the
  // backend is replaced at the end.
  CountingScreen& shown = *screen;
  platform::App().SetBackend(std::move(screen));
  form->Show();
  // Paints everything first, so that the later frames hold only the change to one city.
  RefreshAll(SketchAlways);
  for (const int c : {2, 10}) {
    Tosi[c].Garrison += 20000;
    DrawMMapTosi(MMapSingle, c);
    const platform::Point at = form->imgMMap.ClientToForm({Tosi[c].MapX, Tosi[c].MapY});
    const platform::Rect area = platform::RectAt(at.x, at.y, kTosiAreaWidth, kTosiAreaHeight);
    // Without this check an empty list would let the loop below pass with nothing tested.
    EXPECT_FALSE(shown.last.empty()) << "city " << c;
    // The union equals the area only when the part lies wholly inside it.
    for (const platform::Rect& part : shown.last) EXPECT_EQ(platform::Union(part, area), area) << "city " << c;
  }
  form->Hide();
  platform::App().SetBackend(std::make_unique<platform::HeadlessBackend>());
}

}  // namespace
