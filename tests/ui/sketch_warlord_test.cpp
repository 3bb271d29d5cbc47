// The sketch-map window (its scales, the drawn map, the click that scrolls the main map) and the
// warlord window (its buttons, the right click on a seat), with the window toggles.
#include <gtest/gtest.h>

#include <utility>

#include "command_fixture.h"
#include "scenario_screen.h"
#include "ui/other_windows.h"
#include "ui/picture_sheets.h"
#include "ui/refresh.h"

namespace command_test {
namespace {

using SketchWindowTest = CommandTest;

// Setting FRate alone resizes nothing; DrawSketch applies the scale. The full map is 900 pixels
// square, so index 0 (15%) gives 15 * 900 / 100 = 135 pixels a side.
TEST_F(SketchWindowTest, EachScaleSizesTheWindowAndItsCaption) {
  const int percent[] = {15, 20, 30, 40, 50, 60};
  for (int rate = 0; rate <= 5; ++rate) {
    Form4->FRate = static_cast<std::int8_t>(rate);
    Form4->DrawSketch();
    const int p = percent[rate];
    EXPECT_EQ(Form4->GetRatePercent(), p);
    EXPECT_EQ(Form4->ClientWidth(), p * 900 / 100) << p;
    EXPECT_EQ(Form4->ClientHeight(), p * 900 / 100) << p;
    EXPECT_EQ(Form4->imgSRW.BoundsRect(), platform::RectAt(0, 0, p * 9, p * 9));
    EXPECT_EQ(Form4->Caption(), Sjis(u8"略図小窓  (") + std::to_string(p) + "%)");
  }
  // DrawSketch is not called here: only the lookup is checked, and it falls back to the same 20%
  // that index 1 gives.
  Form4->FRate = 9;
  EXPECT_EQ(Form4->GetRatePercent(), 20) << "an index without a scale of its own";
}

// Until the first DrawSketch the window's size and its scale disagree: 540 pixels is 60% of 900,
// while the percentage already reads 20.
TEST_F(SketchWindowTest, BeforeItIsFirstDrawnTheWindowHoldsTheMapAtItsLargestScale) {
  ASSERT_EQ(Form4->ClientWidth(), 540) << "sized at 60%";
  EXPECT_EQ(Form4->GetRatePercent(), 20) << "at the default scale from then on";
  const platform::Bitmap& sketch = Form4->imgSRW.Picture();
  ASSERT_EQ(sketch.Width(), 540);
  ASSERT_EQ(sketch.Height(), 540);
  platform::Bitmap expected(540, 540, platform::clSilver);
  platform::Canvas(expected).StretchDraw(platform::Rect{0, 0, 540, 540}, std::as_const(main_->imgMMap).Picture());
  EXPECT_TRUE(sketch == expected) << "the map as the main window starts with it, at 60%";
}

TEST_F(SketchWindowTest, TheSketchShowsTheMainMapAndAClickCentresTheMapThere) {
  ui_test::BuildSeededScenario(1);
  RefreshAll(0);
  Busy = 0;
  // Chosen before the window opens, so the sketch comes out at 900 * 20 / 100 = 180 pixels a side.
  Form4->FRate = 1;
  SetUserButtons(221);
  Click(main_->sbnSketchOpen);
  EXPECT_TRUE(Form4->Visible());
  const platform::Bitmap& sketch = Form4->imgSRW.Picture();
  const platform::Bitmap& map = main_->imgMMap.Picture();
  ASSERT_EQ(sketch.Width(), 180);
  // Samples every seventh pixel from 2 to 177, 26 each way. Sketch pixel x stands for map columns
  // x * 5 to x * 5 + 4, so x * 5 + 2 is the middle one. More than 608 of the 676 samples must
  // match, which leaves room for scaling differences.
  int same = 0;
  for (int y = 2; y < 180; y += 7) {
    for (int x = 2; x < 180; x += 7) same += sketch.Pixel(x, y) == map.Pixel(x * 5 + 2, y * 5 + 2) ? 1 : 0;
  }
  EXPECT_GT(same, 26 * 26 * 9 / 10) << "the sketch is the main map at a fifth";
  ui_test::SaveScreen(Form4->Render(), "sketch_scenario1.png");

  // At 20% a sketch point is multiplied by 5, so (100, 50) means map point (500, 250); half the
  // view's width is then taken off to centre it.
  platform::App().ClickControl(Form4->imgSRW, platform::MouseButton::Left, {100, 50});
  const int view_width = main_->slbMMap.Width() - 20;
  EXPECT_EQ(main_->slbMMap.HorzPosition(), 500 - view_width / 2) << "centred on (500, 250)";
  Busy = 1;
  platform::App().ClickControl(Form4->imgSRW, platform::MouseButton::Left, {20, 20});
  EXPECT_EQ(main_->slbMMap.HorzPosition(), 500 - view_width / 2) << "nothing while busy";
  Busy = 0;
  Form4->Close();
  EXPECT_FALSE(main_->sbnSketchOpen.Down()) << "closing the window releases its toggle";
  FreePictureSheets();
}

using WarlordWindowTest = CommandTest;

// Stepping right from 3 passes over 4 to 6, and stepping on from GunKan wraps to 1; left from 1
// wraps back.
TEST_F(WarlordWindowTest, TheButtonsStepAndJumpOnlyWhileTheGameIsIdle) {
  ui_test::BuildSeededScenario(2);
  Busy = 0;
  ShownGun = 3;
  Click(Form5->sbnGunRight);
  EXPECT_EQ(ShownGun, GunKan) << "scenario 2: 4..6 are out of play";
  Click(Form5->sbnGunRight);
  EXPECT_EQ(ShownGun, 1);
  Click(Form5->sbnGunLeft);
  EXPECT_EQ(ShownGun, GunKan);
  Busy = 1;
  Click(Form5->sbnGunLeft);
  EXPECT_EQ(ShownGun, GunKan) << "nothing while busy";
  Busy = 0;
  ShownGun = 1;
  const int camp = Gun[1].CampTosi;
  ASSERT_GT(camp, 0);
  // Scrolled to the left edge first, so any other position afterwards must come from the click.
  main_->slbMMap.SetHorzPosition(0);
  Click(Form5->sbnGunMidle);
  EXPECT_NE(main_->slbMMap.HorzPosition(), 0) << "the map scrolled to the camp";
  FreePictureSheets();
}

TEST_F(WarlordWindowTest, ARightClickOnASeatShowsThePersonsBox) {
  Busy = 0;
  CmdLocked = 0;
  ShownGun = 1;
  UiMode = 0;
  bool shown = false;
  // Queued before both clicks, this step runs once a window waits for input. It notes the box's
  // visibility from inside, because the box is closed again when the click returns.
  WhenIdle([&shown] {
    shown = Form2->Visible();
    Form2->btnSKOk.Click();
  });
  // Seat 0, the chancellor, on the status panel.
  platform::App().ClickControl(Form5->imgUGaku, platform::MouseButton::Left, {22, 196});
  EXPECT_FALSE(Form2->Visible()) << "a left click does nothing";
  platform::App().ClickControl(Form5->imgUGaku, platform::MouseButton::Right, {22, 196});
  EXPECT_TRUE(shown);
  EXPECT_EQ(StepsLeft(), 0u);
}

}  // namespace
}  // namespace command_test
