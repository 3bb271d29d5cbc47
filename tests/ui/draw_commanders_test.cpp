// The commanders of the battle view.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "ui/draw_commanders.h"
#include "ui/draw_kao.h"
#include "ui_fixture.h"

namespace {

// The tests read pixels of the battle view's background picture, painted plain silver beforehand,
// so silver left at a point means no portrait was drawn there.
class BtlCommandersTest : public ui_test::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ui_test::LoadNumberedKaoSheets();
    form->imgHaikei.SetPicture(platform::Bitmap(425, 409, platform::clSilver));
    BtlState.BtlDisplay = 1;
    BtlSide[0] = TBtlSide{};
    BtlSide[1] = TBtlSide{};
  }
  void TearDown() override {
    FreePictureSheets();
    BtlState = TBtlState{};
    MainWindowTest::TearDown();
  }
  platform::Color At(int x, int y) const { return form->imgHaikei.Picture().Pixel(x, y); }
};

TEST_F(BtlCommandersTest, EachCommanderHasHisPlaceInHisSidesColumn) {
  BtlSide[0].Vanguard = 12;
  BtlSide[0].Staff = 30;
  BtlSide[1].Vanguard = 60;
  BtlSide[1].Staff = 95;
  struct Case {
    int side, slot, person, x, y;
  };
  // Side 0 has its column at x = 309 and side 1 at x = 15; slot 0 is read at y = 15 and slot 1 at
  // y = 270.
  for (const Case& c : {Case{0, 0, 12, 309, 15}, Case{0, 1, 30, 309, 270}, Case{1, 0, 60, 15, 15},
                        Case{1, 1, 95, 15, 270}}) {
    DrawBtlCommanders(c.side, c.slot);
    const KaoCell kao = FindKaoCell(c.person);
    EXPECT_EQ(At(c.x, c.y), ui_test::KaoCellColor(kao.sheet, kao.cell)) << "side " << c.side << " slot " << c.slot;
    // For person 12 this reads (408, 115), still inside the same portrait.
    EXPECT_EQ(At(c.x + 99, c.y + 100), ui_test::KaoCellColor(kao.sheet, kao.cell));
  }
}

// Each call meets a different reason to draw nothing: person 0, slot 2, side 2, and BtlDisplay at
// 0 although side 0 has a vanguard.
TEST_F(BtlCommandersTest, NothingForAnEmptyPostOrABattleNotShown) {
  BtlSide[1].Staff = 0;
  DrawBtlCommanders(1, 1);
  BtlSide[0].Vanguard = 12;
  DrawBtlCommanders(0, 2);
  DrawBtlCommanders(2, 0);
  BtlState.BtlDisplay = 0;
  DrawBtlCommanders(0, 0);
  EXPECT_TRUE(ui_test::IsFilledWith(form->imgHaikei.Picture(), {0, 0, 425, 409}, platform::clSilver));
}

}  // namespace
