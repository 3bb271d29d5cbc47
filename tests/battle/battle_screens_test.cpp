// Balloons and stratagem scenes in the battle view, drawn headless and written as PNG files into
// the build folder (screens/) for a look.
#include <gtest/gtest.h>

#include "../ui/scenario_screen.h"
#include "../ui/ui_fixture.h"
#include "battle/balloons.h"
#include "battle/battle_machine.h"
#include "battle/battle_state.h"
#include "battle/clash_scene_steps.h"
#include "battle/scene_steps.h"
#include "battle/stratagem_scenes.h"
#include "resources/resources.h"
#include "ui/battle_display.h"

namespace {

using platform::Bitmap;

using ui_test::Cut;

// The battle view of a seeded scenario: warlord 1 (side 0) against warlord 2 (side 1).
class BattleScreensTest : public ui_test::MainWindowTest {
 protected:
  // The battle state is filled in before BuildBattleView runs, so the view is built with both
  // sides complete. Side 0 gets 20000 troops and side 1 gets 30000.
  void SetUp() override {
    MainWindowTest::SetUp();
    ui_test::BuildSeededScenario(1);
    ASSERT_TRUE(resources::LoadBitmap("imgBattleImg", sheet_));
    ui_test::ShownBattleOfTheFirstTwoRulers();
    BtlState.SiegeSide = -1;
    for (int s = 0; s <= 1; ++s) {
      TBtlSide& side = BtlSide[s];
      side.SideTroops = 20000 + 10000 * s;
      side.SideFood = 15000;
      side.Morale = 70;
      side.Gunbai = 60;
    }
    BuildBattleView(*form);
  }
  void TearDown() override {
    // The battle state is global, so it goes back to its defaults here; otherwise the next test
    // would begin with this one's scene and step.
    BtlState = TBtlState{};
    FreePictureSheets();
    MainWindowTest::TearDown();
  }
  // Plays the stratagem scene of `kind` up to and including step `last`.
  static void PlayTo(int kind, int last, int k = 0) {
    BtlState.EngageKind = static_cast<std::int8_t>(kind);
    BtlState.Scene = static_cast<std::int8_t>(k);
    BtlState.ActSide = 0;
    BtlState.TgtSide = 1;
    BtlState.SceneStep = 0;
    // Nothing in the loop itself counts the steps: SceneStep moves on only through the calls, and
    // the loop ends once it has passed `last`.
    while (BtlState.SceneStep <= last) {
      const int tile = PlayStratagemClashStep(BtlState.SceneStep);
      // A scene that ends or stays returns before NextBtlStep, so the tests then look at the view
      // as that step left it.
      if (tile == kClashEnd || tile == kClashStay) return;
      NextBtlStep(tile);
    }
  }
  // A balloon may stand above or below the middle picture, so white in either strip is enough.
  bool BalloonShown() const {
    const Bitmap& view = form->imgHaikei.Picture();
    return ui_test::HasColorIn(view, {140, 40, 280, 90}, platform::clWhite) ||
           ui_test::HasColorIn(view, {140, 290, 280, 340}, platform::clWhite);
  }

  Bitmap sheet_;
};

TEST_F(BattleScreensTest, ABalloonWithTheSpeakersName) {
  platform::SetRandomSource(nullptr);
  DrawBtlMsg(2, 1, BtlSide[1].Vanguard);
  const Bitmap& window = form->Render();
  ui_test::SaveScreen(window, "balloon_challenge.png");
  const Bitmap& view = form->imgHaikei.Picture();
  EXPECT_TRUE(ui_test::HasColorIn(view, {134, 35, 242, 47}, platform::clBlack));
  // With text rows 12 pixels high from y = 35, the name is looked for in the first row (35 to 47),
  // while the fourth (71 to 83) must be blank.
  EXPECT_TRUE(ui_test::IsFilledWith(view, {134, 35 + 36, 240, 35 + 48}, platform::clWhite));
}

TEST_F(BattleScreensTest, TheAmbushStrikes) {
  Syou[BtlSide[1].Vanguard].Heihou = 0;
  // Staff 0 means the post is empty; without the test, person 0's record would be changed instead.
  if (BtlSide[1].Staff != 0) Syou[BtlSide[1].Staff].Heihou = 0;
  PlayTo(8, 3);
  const Bitmap& window = form->Render();
  ui_test::SaveScreen(window, "stratagem_ambush.png");
  EXPECT_EQ(BtlState.StratResult, 2);
  EXPECT_TRUE(BalloonShown());
  // The picture cut from the rendered window must equal tile 21 of the separately loaded sheet,
  // which shows that the step chose the right tile.
  EXPECT_EQ(Cut(window, platform::RectAt(140, 148, 161, 119)), Cut(sheet_, BtlImgTileRect(21)));
}

TEST_F(BattleScreensTest, TheBeautyTrapAtNight) {
  BtlSide[0].SideGun = GunNeutral;
  Syou[Gun[2].Ruler].Fidelity = -1;
  PlayTo(15, 20);
  const Bitmap& window = form->Render();
  ui_test::SaveScreen(window, "stratagem_beauty_trap.png");
  EXPECT_EQ(BtlState.StratResult, 2);
  EXPECT_TRUE(BalloonShown());
  EXPECT_EQ(Cut(window, platform::RectAt(140, 148, 161, 119)), Cut(sheet_, BtlImgTileRect(19)));
}

}  // namespace
