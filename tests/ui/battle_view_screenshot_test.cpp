// The battle view, an event picture over the map and all forty tiles of the picture sheet, drawn
// headless and written as PNG files into the build folder (screens/) for a look.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_machine.h"
#include "battle/battle_state.h"
#include "resources/resources.h"
#include "ui/battle_display.h"
#include "ui/picture_sheets.h"
#include "scenario_screen.h"
#include "ui_fixture.h"

namespace {

using platform::Bitmap;
using platform::Color;

using ui_test::Cut;

class BattleViewScreenTest : public ui_test::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ui_test::BuildSeededScenario(1);
    ASSERT_TRUE(resources::LoadBitmap("imgBattleImg", sheet_));
  }
  void TearDown() override {
    BtlState = TBtlState{};
    FreePictureSheets();
    MainWindowTest::TearDown();
  }

  Bitmap sheet_;
};

TEST_F(BattleViewScreenTest, TheBattleViewAsABattleOpens) {
  ui_test::ShownBattleOfTheFirstTwoRulers();
  BtlSide[0].SideTroops = 52000;
  BtlSide[0].SideFood = 30000;
  BtlSide[0].Morale = 85;
  BtlSide[0].LastDamage = -1250;
  BtlSide[1].SideTroops = 18400;
  BtlSide[1].SideFood = 9000;
  BtlSide[1].Morale = 60;
  BtlSide[1].LastDamage = -3420;
  // The screen a shown battle builds, with the last exchange's damage.
  BuildBattleView(*form);
  ShowBtlDamage(2);
  const Bitmap& window = form->Render();
  ui_test::SaveScreen(window, "battle_view.png");
  EXPECT_EQ(Cut(window, platform::RectAt(140, 148, 161, 119)), Cut(sheet_, BtlImgTileRect(8)));
  EXPECT_TRUE(form->lblDamage_0.Visible() && form->lblDamage_1.Visible());
}

// Each side's panel: the olive outer line, the band in the side's colour and the black inner line
// stay whole where the camp emblem stands on them, and painting both panels again over the view
// changes no pixel of the window.
TEST_F(BattleViewScreenTest, TheSidePanelsKeepTheirFramesUnderTheEmblemAndRepaintTheSame) {
  ui_test::ShownBattleOfTheFirstTwoRulers();
  BtlSide[0].SideTroops = 52000;
  BtlSide[0].Morale = 85;
  BtlSide[1].SideTroops = 18400;
  BtlSide[1].Morale = 60;
  BuildBattleView(*form);
  const Bitmap built = form->Render();
  ui_test::SaveScreen(built, "battle_panels.png");
  DrawBtlSideStatus(0, 0);
  DrawBtlSideStatus(0, 1);
  const Bitmap& repainted = form->Render();
  EXPECT_TRUE(repainted == built) << "a repaint of the panels changed the window";

  const Bitmap& view = form->imgHaikei.Picture();
  const Color band[] = {platform::clMaroon, platform::clNavy};  // side 0 invades, side 1 intercepts
  for (int side = 0; side <= 1; ++side) {
    const int x = BtlSideStatusX(side);
    for (int column = x - 14; column <= x + 85; ++column) {
      EXPECT_EQ(view.Pixel(column, 151), platform::clOlive) << "side " << side << " column " << column;
    }
    for (int column = x - 13; column <= x + 84; ++column) {
      EXPECT_EQ(view.Pixel(column, 152), band[side]) << "side " << side << " column " << column;
    }
    for (int column = x - 12; column <= x + 83; ++column) {
      EXPECT_EQ(view.Pixel(column, 153), platform::clBlack) << "side " << side << " column " << column;
    }
    for (int row = 153; row <= 224; ++row) {
      EXPECT_EQ(view.Pixel(x - 12, row), platform::clBlack) << "side " << side << " row " << row;
    }
    EXPECT_TRUE(ui_test::HasColorIn(view, platform::RectAt(x - 4, 154, 22, 21), static_cast<Color>(GunColor[side + 1])))
        << "the emblem of side " << side;
  }
}

TEST_F(BattleViewScreenTest, ANegotiationPictureWithItsScoresOverTheMap) {
  ShowEventImg(32);
  DrawBtlImgNum(1, 57);
  DrawBtlImgNum(2, 43);
  DrawBtlImgNum(3, 61);
  const Bitmap& window = form->Render();
  ui_test::SaveScreen(window, "event_picture.png");
  // The picture stands 5 pixels inside the panel, which stands at (135, 143) of the window.
  EXPECT_EQ(Cut(window, platform::RectAt(140, 148, 161, 119)), Cut(form->imgBattleImg.Picture(), BtlImgTileRect(0)));
}

TEST_F(BattleViewScreenTest, AllFortyTilesOfThePictureSheet) {
  // Each tile shown in turn as an event picture, gathered on one sheet with a gap between them.
  constexpr int kGap = 6;
  Bitmap contact(kBtlImgColumns * (kBtlImgWidth + kGap) + kGap, 10 * (kBtlImgHeight + kGap) + kGap,
                 platform::clGray);
  platform::Canvas sheet(contact);
  for (int n = 1; n < kBtlImgTiles; ++n) {
    ShowEventImg(n);
    const Bitmap shown = Cut(form->imgBattleImg.Picture(), BtlImgTileRect(0));
    EXPECT_EQ(shown, Cut(sheet_, BtlImgTileRect(n))) << "tile " << n;
    sheet.Draw(kGap + n % kBtlImgColumns * (kBtlImgWidth + kGap), kGap + n / kBtlImgColumns * (kBtlImgHeight + kGap),
               shown);
  }
  ui_test::SaveScreen(contact, "battle_tiles.png");
}

}  // namespace
