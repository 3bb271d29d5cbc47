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
