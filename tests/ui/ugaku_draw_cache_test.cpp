// The status panel's repaints left out: a repaint from the same state over an untouched panel is
// not drawn again, and what is left out is exactly what drawing it again would give, the pixels
// and the canvas state both; any change of what a part shows draws it again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "state/tables.h"
#include "ui/draw_ugaku.h"
#include "ui/draw_units.h"
#include "ui/ugaku_draw_cache.h"
#include "ui_fixture.h"

namespace {

class UGakuCacheTest : public ui_test::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ui_test::LoadNumberedKaoSheets();
    FillPanel(platform::clTeal);
    Gun[1].Name = "曹";
    Gun[1].Ruler = 3;
    Gun[1].Troops = 12000;
    Gun[1].Food = 30000;
    Gun[1].Rank = RankOfficial;
    Gun[1].Seat[0] = 3;
    Gun[1].Seat[1] = 4;
    for (const int p : {3, 4}) {
      Syou[p].Name = p == 3 ? "曹操" : "荀彧";
      Syou[p].NameImg = -1;
      Syou[p].SyouGun = 1;
      Syou[p].Place = PlaceHQ;
      Syou[p].Health = 100;
      Syou[p].HealthMax = 100;
    }
  }

  // The panel as RefreshAll paints it: the seats, then the status.
  static void PaintPanel() {
    DrawUGakuSeats(UGakuMain, 1);
    DrawUGaku(UGakuMain, 1);
  }
  // Anything drawn on the panel: the next repaint of each part is drawn in full.
  void Touch() { (void)form->imgUGaku.PictureCanvas(); }

  struct Result {
    platform::Bitmap pixels;
    CanvasState state;
  };
  Result Now() const {
    const platform::Image& panel = form->imgUGaku;
    return {panel.Picture(), CanvasState(panel.PictureCanvas())};
  }

  static void ExpectSame(const Result& drawn, const Result& kept, const std::string& what) {
    EXPECT_TRUE(drawn.pixels == kept.pixels) << what << ": the pixels";
    EXPECT_TRUE(drawn.state == kept.state) << what << ": the canvas state";
  }
};

TEST_F(UGakuCacheTest, ARepaintOfAnUntouchedPanelFromTheSameStateIsLeftOut) {
  // Each part learns the canvas states it is repainted from: after the other part, after itself.
  PaintPanel();
  PaintPanel();
  DrawUGaku(UGakuMain, 1);
  const unsigned long long stamp = form->imgUGaku.PictureStamp();
  PaintPanel();
  DrawUGaku(UGakuMain, 1);
  PaintPanel();
  EXPECT_EQ(form->imgUGaku.PictureStamp(), stamp) << "nothing was drawn on the panel";
  Touch();
  const unsigned long long touched = form->imgUGaku.PictureStamp();
  PaintPanel();
  EXPECT_NE(form->imgUGaku.PictureStamp(), touched) << "a panel drawn on is painted again";
}

// Whatever the order of the repaints, leaving them out gives what drawing each of them gives.
TEST_F(UGakuCacheTest, WhatIsLeftOutIsWhatDrawingGives) {
  const std::vector<std::function<void()>> steps = {
      PaintPanel, PaintPanel, [] { DrawUGaku(UGakuMain, 1); }, PaintPanel,
      [] { DrawUGakuSeats(UGakuMain, 1); }, [] { DrawUGakuSeats(UGakuMain, 1); }, PaintPanel};
  const CanvasState start(std::as_const(form->imgUGaku).PictureCanvas());
  std::vector<Result> drawn;
  for (const auto& step : steps) {
    Touch();
    step();
    drawn.push_back(Now());
  }
  // The panel and its canvas as the first drawing found them.
  FillPanel(platform::clTeal);
  start.ApplyTo(form->imgUGaku.PictureCanvas());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i]();
    ExpectSame(drawn[i], Now(), "step " + std::to_string(i));
  }
}

TEST_F(UGakuCacheTest, AChangeOfWhatAPartShowsDrawsItAgain) {
  struct Case {
    std::string what;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"troops", [] { Gun[1].Troops = 45000; }},
      {"food", [] { Gun[1].Food = 10; }},
      {"fame", [] { Gun[1].FameBonus = 77; }},
      {"rank", [] { Gun[1].Rank = RankKing; }},
      {"policy", [] { Gun[1].Policy = 3; }},
      {"ruler", [] { Gun[1].Ruler = 4; }},
      {"a seat's person", [] { Gun[1].Seat[2] = 4; }},
      {"a seated person's health", [] { Syou[4].Health = 30; }},
      {"a seated person's weapon", [] { Syou[3].Weapon = 2; }},
      {"a seated person leaving", [] { Syou[4].Place = -1; }},
  };
  // One change after the other, each from the panel the one before left.
  for (const Case& c : cases) {
    PaintPanel();
    PaintPanel();
    c.change();
    PaintPanel();
    const Result kept = Now();
    Touch();
    PaintPanel();
    ExpectSame(Now(), kept, c.what);
  }
}

}  // namespace
