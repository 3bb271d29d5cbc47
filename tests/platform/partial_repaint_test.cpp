// Repainting only what changed: a form paints again just the area its controls marked, and that
// frame is the same, pixel for pixel, as painting the whole window anew. Drawing batches reach the
// screen as one frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/scroll_box.h"

namespace platform_test {
namespace {

using platform::Bitmap;
using platform::Rect;

// A headless backend with a screen: it keeps the areas each frame it gets changed.
class ScreenBackend : public platform::HeadlessBackend {
 public:
  bool ShowsFrames() const override { return true; }
  void Present(platform::Form&, const Bitmap&, std::span<const Rect> changed) override {
    changes.emplace_back(changed.begin(), changed.end());
  }
  std::vector<std::vector<Rect>> changes;
};

Bitmap Stripes(int width, int height) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.SetPixel(x, y, (x / 7 + y / 5) % 3 == 0 ? 0x2050A0u : 0x70C040u);
  }
  return picture;
}

// A scroll box that counts how often it paints itself.
class CountingBox : public platform::ScrollBox {
 public:
  using ScrollBox::ScrollBox;
  void Paint(platform::Canvas& canvas) override {
    ++paints;
    ScrollBox::Paint(canvas);
  }
  int paints = 0;
};

// A window like the game's: a scrolled map picture with a marker on it, a panel with a caption, a
// button and a picture of its own.
class Window : public platform::Form {
 public:
  Window() : Form("frmPartial") {
    SetClientSize(300, 200);
    box.SetBounds(0, 0, 180, 160);
    map.SetBounds(0, 0, 400, 400);
    map.SetPicture(Stripes(400, 400));
    marker.SetBounds(80, 40, 20, 17);
    marker.SetPicture(Bitmap(20, 17, platform::clRed));
    box.SetHorzPosition(50);
    panel.SetBounds(190, 10, 100, 60);
    label.SetBounds(5, 5, 80, 14);
    label.SetCaption("西暦193年");
    button.SetBounds(190, 80, 60, 22);
    button.SetCaption("完了");
    status.SetBounds(190, 110, 100, 80);
    status.SetPicture(Stripes(100, 80));
  }
  CountingBox box{this, "box"};
  platform::Image map{&box, "map"};
  platform::Image marker{&box, "marker"};
  platform::Panel panel{this, "panel"};
  platform::Label label{&panel, "label"};
  platform::Button button{this, "button"};
  platform::Image status{this, "status"};
};

class PartialRepaintTest : public HeadlessTest {
 protected:
  PartialRepaintTest() {
    auto backend = std::make_unique<ScreenBackend>();
    screen = backend.get();
    platform::App().SetBackend(std::move(backend));
    window.Show();
    platform::App().Present();
    screen->changes.clear();
  }
  ~PartialRepaintTest() override { window.Hide(); }

  // Draws a blue square on the map's picture, past the frames shown so far, and marks it stale.
  void DrawOnTheMapMarkedStale() {
    platform::Canvas& canvas = window.map.PictureCanvas();
    platform::App().ProcessMessages();
    screen->changes.clear();
    canvas.brush = {platform::clBlue, platform::BrushStyle::Solid};
    canvas.FillRect(platform::RectAt(60, 20, 10, 10));
    window.map.MarkAreaStale(platform::RectAt(60, 20, 10, 10));
  }

  ScreenBackend* screen = nullptr;
  Window window;
};

TEST_F(PartialRepaintTest, AChangeRepaintsItsOwnAreaAndGivesTheWholeWindowsPixels) {
  struct Case {
    const char* change;
    std::function<void(Window&)> apply;
    std::vector<Rect> areas;  // what the frame repaints (none: not looked at)
  };
  const Case cases[] = {
      {"drawing on the status picture", [](Window& w) { w.status.PictureCanvas().SetPixel(3, 3, platform::clBlue); },
       {platform::RectAt(190, 110, 100, 80)}},
      {"a new caption", [](Window& w) { w.label.SetCaption("西暦194年"); }, {}},
      // The box's frame is 2 pixels wide and its view starts 50 pixels into the map.
      {"a caption and a picture far apart",
       [](Window& w) {
         w.label.SetCaption("西暦195年");
         w.map.InvalidateArea(platform::RectAt(60, 10, 8, 8));
       },
       {platform::RectAt(195, 15, 80, 14), platform::RectAt(12, 12, 8, 8)}},
      // Where it was and where it is, apart enough to be repainted each on its own.
      {"the marker moved", [](Window& w) { w.marker.SetBounds(100, 70, 20, 17); },
       {Rect{32, 42, 52, 59}, Rect{52, 72, 72, 89}}},
      {"the marker nudged", [](Window& w) { w.marker.SetBounds(104, 72, 20, 17); }, {Rect{52, 72, 76, 91}}},
      {"the marker hidden", [](Window& w) { w.marker.Hide(); }, {}},
      {"the map scrolled", [](Window& w) { w.box.SetVertPosition(120); }, {platform::RectAt(0, 0, 180, 160)}},
      {"the button disabled", [](Window& w) { w.button.SetEnabled(false); }, {platform::RectAt(190, 80, 60, 22)}},
      {"the part of the map out of view", [](Window& w) { w.map.InvalidateArea(platform::RectAt(300, 300, 50, 50)); },
       {}},
  };
  for (const Case& c : cases) {
    c.apply(window);
    const Bitmap repainted = window.Render();
    if (!c.areas.empty()) {
      EXPECT_EQ(window.LastRendered(), c.areas) << c.change;
    }
    window.MarkDirty();
    EXPECT_TRUE(repainted == window.Render()) << c.change << ": the repainted frame differs from a whole repaint";
  }
}

// What changes under the map's view is composed from the map and what lies on it alone: the box
// around it, whose own painting the map hides there, is not painted at all.
TEST_F(PartialRepaintTest, AChangeOverTheMapLeavesTheBoxAroundItUnpainted) {
  window.box.paints = 0;
  window.marker.SetBounds(84, 44, 20, 17);
  window.map.PictureCanvas().SetPixel(70, 30, platform::clBlue);
  const Bitmap repainted = window.Render();
  EXPECT_EQ(window.box.paints, 0);
  window.MarkDirty();
  EXPECT_TRUE(repainted == window.Render()) << "the repainted frame differs from a whole repaint";
  window.box.paints = 0;
  window.box.InvalidateArea(platform::RectAt(0, 0, 4, 4));
  window.Render();
  EXPECT_EQ(window.box.paints, 1) << "its frame changed";
}

// Drawing marked stale asks for no frame of its own, and whichever frame comes next shows it.
TEST_F(PartialRepaintTest, AStaleAreaShowsWithTheNextFrame) {
  DrawOnTheMapMarkedStale();
  EXPECT_FALSE(window.NeedsRender());
  platform::App().ProcessMessages();
  EXPECT_TRUE(screen->changes.empty()) << "a stale area alone is no frame";
  window.label.SetCaption("西暦197年");
  platform::App().ProcessMessages();
  ASSERT_EQ(screen->changes.size(), 1u);
  // The box's frame is 2 pixels wide and its view starts 50 pixels into the map.
  const Rect drawn_on_screen = platform::RectAt(12, 22, 10, 10);
  EXPECT_NE(std::find_if(screen->changes[0].begin(), screen->changes[0].end(),
                         [&](const Rect& r) { return platform::Intersect(r, drawn_on_screen) == drawn_on_screen; }),
            screen->changes[0].end());
  const Bitmap shown = window.Render();
  window.MarkDirty();
  EXPECT_TRUE(shown == window.Render()) << "the frame differs from a whole repaint";
}

// After a batch of drawing that marked what it drew, the frame asked for shows those parts alone,
// and a batch that drew nothing asks for no frame.
TEST_F(PartialRepaintTest, ShowingTheStalePartsGivesAFrameOfThemOnly) {
  window.ShowStale();
  platform::App().ProcessMessages();
  EXPECT_TRUE(screen->changes.empty()) << "nothing was stale";
  DrawOnTheMapMarkedStale();
  window.ShowStale();
  platform::App().ProcessMessages();
  ASSERT_EQ(screen->changes.size(), 1u);
  EXPECT_EQ(screen->changes[0], std::vector<Rect>{platform::RectAt(12, 22, 10, 10)});
  const Bitmap shown = window.Render();
  window.MarkDirty();
  EXPECT_TRUE(shown == window.Render()) << "the frame differs from a whole repaint";
}

TEST_F(PartialRepaintTest, ReadingAPictureMarksNothing) {
  const platform::Image& status = window.status;
  EXPECT_EQ(status.Picture().Pixel(0, 0), Stripes(1, 1).Pixel(0, 0));
  EXPECT_FALSE(window.NeedsRender());
  const unsigned long long stamp = window.status.PictureStamp();
  window.status.Picture();
  EXPECT_TRUE(window.NeedsRender());
  EXPECT_NE(window.status.PictureStamp(), stamp);
}

TEST_F(PartialRepaintTest, ABatchReachesTheScreenAsOneFrameAtItsEnd) {
  {
    platform::FrameBatch batch;
    for (int i = 0; i < 5; ++i) {
      window.status.PictureCanvas().SetPixel(i, i, platform::clBlue);
      platform::App().ProcessMessages();
    }
    EXPECT_TRUE(screen->changes.empty()) << "nothing reaches the screen while the batch runs";
    EXPECT_TRUE(platform::App().FramesHeld());
  }
  platform::App().ProcessMessages();
  EXPECT_EQ(screen->changes.size(), 1u);
}

TEST_F(PartialRepaintTest, WaitingForThePlayerShowsTheFrameEvenInsideABatch) {
  platform::FrameBatch batch;
  window.label.SetCaption("西暦195年");
  platform::App().Pause(10);
  EXPECT_EQ(screen->changes.size(), 1u) << "a pause shows the frame";
  platform::Form dialogue("frmAsk");
  dialogue.SetClientSize(80, 40);
  screen->SetIdleHandler([&dialogue] {
    dialogue.SetModalResult(platform::mrOk);
    return true;
  });
  window.label.SetCaption("西暦196年");
  dialogue.ShowModal();
  EXPECT_EQ(screen->changes.size(), 3u) << "the main window's new caption and the dialogue, before it waits";
  EXPECT_TRUE(platform::App().FramesHeld()) << "the batch holds again once the dialogue is gone";
}

}  // namespace
}  // namespace platform_test
