// Whole battles: one not shown runs to its outcome inside the call, with as many engagements as
// its route leaves battle turns and nothing drawn on the battle view; a shown one plays one scene
// step per tick of the battle timer, waits for the player's orders, and is pictured as it goes.
#include <gtest/gtest.h>

#include <string>

#include "../ui/patient_answers.h"
#include "../ui/scenario_screen.h"
#include "battle/battle_machine.h"
#include "battle_fixture.h"
#include "platform/application.h"
#include "platform/scripted_random.h"
#include "ui/battle_timer.h"
#include "ui/main_window.h"
#include "ui/person_window.h"

namespace battle_test {
namespace {

class BattleFlowTest : public BattleTest {
 protected:
  // The settlement of a whole battle tells of its results: those lines are answered as a patient
  // player would.
  void SetUp() override {
    BattleTest::SetUp();
    OtherwiseWhenIdle(ui_test::AnswerPatiently);
  }
  // Two computer warlords with even armies; the attacker, a master of tactics, loses few men on
  // the road, and the defender is close enough behind him that neither plays a stratagem. Nobody
  // retreats and nobody is drawn into talks, so every battle turn after the march brings one
  // engagement.
  void SetUpComputerBattle(int route) {
    ActGun = kEnemy;
    SetUpBattle(kEnemy, 3, 0);
    MakeCommander(31, 3, Sjis(u8"張遼"));
    BtlSide[1].Vanguard = 31;
    Syou[11].Heihou = 69;
    Syou[31].Heihou = 60;
    BtlState.RouteKind = static_cast<std::int8_t>(route);
  }
  void Click(platform::SpeedButton& button) {
    platform::App().ClickControl(button, platform::MouseButton::Left, {button.Width() / 2, button.Height() / 2});
  }
  int Interval() const { return OpSpeed * 80 + 220; }
  // Answers the message box showing now with its OK button.
  static void ClickBoxOk() {
    platform::Form* box = platform::App().ActiveModalForm();
    ASSERT_NE(box, nullptr);
    platform::Control* ok = box->FindComponent("OK");
    ASSERT_NE(ok, nullptr);
    platform::App().ClickControl(*ok, platform::MouseButton::Left, {5, 5});
  }
};

struct RouteCase {
  int route;
  int engagements;
};

class RouteTurnsTest : public BattleFlowTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteTurnsTest, ALongRouteCostsABattleTurn) {
  SetUpComputerBattle(GetParam().route);
  StartBtl();
  EXPECT_EQ(StatusCount(Sjis(u8" 交戦中!!")), GetParam().engagements);
  EXPECT_EQ(BtlState.Scene, BtlAtkFailed);  // the turns ran out
  EXPECT_EQ(BtlState.TurnNo, 5);
}

INSTANTIATE_TEST_SUITE_P(Routes, RouteTurnsTest,
                         ::testing::Values(RouteCase{0, 4}, RouteCase{10, 4}, RouteCase{19, 4}, RouteCase{20, 3},
                                           RouteCase{28, 2}, RouteCase{30, 3}),
                         [](const ::testing::TestParamInfo<RouteCase>& param_info) {
                           return "Route" + std::to_string(param_info.param.route);
                         });

// The computer's battle is over when StartBtl returns: no timer, no order awaited (the mode is
// back to 0, as the clock and its save question expect), no drawing on the battle view, and the
// turn goes on uninterrupted.
TEST_F(BattleFlowTest, AComputerBattleEndsBeforeItsStartReturns) {
  SetUpComputerBattle(10);
  TurnStep = TurnWarDone;
  const platform::Bitmap before = main_->imgHaikei.Picture();
  StartBtl();
  EXPECT_EQ(UiMode, UiIdle);
  EXPECT_GE(BtlState.Scene, BtlAtkFailed);
  EXPECT_FALSE(main_->timBtlWait.Enabled());
  EXPECT_EQ(TurnStep, TurnWarDone);
  EXPECT_EQ(StatusCount(Sjis(u8" 作戦行動をどうぞ。")), 0);
  EXPECT_EQ(main_->imgHaikei.Picture(), before);
}

// The player attacks over a road; each order starts a scene that plays at the next tick of the
// battle timer, not earlier, and hands back to the order buttons, until the fifth battle turn
// ends the battle.
TEST_F(BattleFlowTest, AShownBattleStepsOnTheTimerTickByTick) {
  for (const int p : {11, 21}) Syou[p].Heihou = 0;
  StartBtl();
  ASSERT_EQ(UiMode, UiBtlOrder);
  EXPECT_FALSE(main_->timBtlWait.Enabled());
  EXPECT_TRUE(main_->pnlHaikei.Visible());
  ui_test::SaveScreen(main_->Render(), "battle_turn_0.png");
  const platform::Bitmap turn0 = main_->imgHaikei.Picture();

  Click(main_->sbnU2);  // 侵攻
  EXPECT_EQ(UiMode, UiBtlMarch);
  EXPECT_TRUE(main_->timBtlWait.Enabled());
  EXPECT_EQ(main_->timBtlWait.Interval(), Interval());
  EXPECT_FALSE(main_->sbnU2.Enabled());
  Backend().Advance(Interval() - 1);
  EXPECT_EQ(BtlState.SceneStep, 0);
  Backend().Advance(1);
  EXPECT_EQ(BtlState.SceneStep, 1);  // the road's step 0, its picture
  Backend().Advance(3 * Interval());
  EXPECT_EQ(UiMode, UiBtlMarch);
  EXPECT_EQ(BtlState.SceneStep, 4);  // steps 0 to 3 played
  Backend().Advance(Interval());     // the fifth tick ends the scene
  EXPECT_EQ(UiMode, UiBtlOrder);
  EXPECT_EQ(BtlState.TurnNo, 1);
  EXPECT_FALSE(main_->timBtlWait.Enabled());
  EXPECT_NE(main_->imgHaikei.Picture(), turn0);  // the counter reads 1/4
  ui_test::SaveScreen(main_->Render(), "battle_turn_1.png");

  // Each engagement plays on the ticks until the next battle turn waits for its order, or the
  // battle reaches its outcome.
  int last_turn = 1;
  while (UiMode == UiBtlOrder) {
    Click(main_->sbnU1);  // 戦闘
    ASSERT_EQ(UiMode, UiBtlClash);
    for (int tick = 0; tick < 60 && UiMode == UiBtlClash; ++tick) Backend().Advance(Interval());
    if (UiMode == UiBtlOrder) {
      EXPECT_EQ(BtlState.TurnNo, last_turn + 1);
      last_turn = BtlState.TurnNo;
      if (last_turn == 2) ui_test::SaveScreen(main_->Render(), "battle_engagement.png");
    }
  }
  ASSERT_EQ(UiMode, UiBtlEnd);
  EXPECT_GE(BtlState.Scene, BtlAtkFailed);
  EXPECT_TRUE(main_->timBtlWait.Enabled());
  // The outcome scene plays on the ticks, and the settlement follows.
  for (int tick = 0; tick < 60 && main_->timBtlWait.Enabled(); ++tick) Backend().Advance(Interval());
  EXPECT_FALSE(main_->timBtlWait.Enabled());
  EXPECT_NE(UiMode, UiBtlEnd);
  ui_test::SaveScreen(main_->Render(), "battle_over.png");
}

// The player's total retreat: from morale 30 he is asked first, and No keeps the battle going with
// the same buttons; below 30 he retreats at once.
TEST_F(BattleFlowTest, TheTotalRetreatIsAskedFromMorale30) {
  StartBtl();
  StartBtlRound();
  BtlSide[0].Morale = 30;
  AnswerWith(Form2->btnSKNo);
  Click(main_->sbnUOk);
  EXPECT_EQ(UiMode, UiBtlOrder);
  EXPECT_EQ(StatusCount(Sjis(u8" 総退却を中止しました。")), 1);
  EXPECT_TRUE(main_->sbnU1.Enabled());
  EXPECT_FALSE(main_->sbnU2.Enabled());
  BtlSide[0].Morale = 29;
  Click(main_->sbnUOk);
  EXPECT_EQ(StepsLeft(), 0u);
  EXPECT_EQ(StatusCount(Sjis(u8" 退却しました。")), 1);
  EXPECT_EQ(BtlState.Scene, BtlAtkFailed);
  EXPECT_EQ(UiMode, UiBtlEnd);
}

// While a step of a scene shows a line in the person window or a message box, the battle timer
// delivers nothing, however long the player takes; its next tick comes once the line is answered.
TEST_F(BattleFlowTest, NoTickArrivesWhileAStepShowsALine) {
  int ticks = 0;
  main_->timBtlWait.OnTimer = [&ticks](platform::Timer& timer) {
    ++ticks;
    if (ticks == 1) Form2->SWMsg(SWMsgPlain, 11, 0, SWBtnOk, "...");
    if (ticks == 2) {
      platform::App().MessageBox("...", platform::MessageIcon::None, platform::MessageButtons::Ok);
      timer.SetEnabled(false);
    }
  };
  main_->timBtlWait.SetInterval(Interval());
  main_->timBtlWait.SetEnabled(true);
  WhenIdle([&] { Backend().Advance(10 * Interval()); });
  WhenIdle([&] { EXPECT_EQ(ticks, 1); });
  AnswerWith(Form2->btnSKOk);
  WhenIdle([&] { Backend().Advance(10 * Interval()); });
  WhenIdle([&] {
    EXPECT_EQ(ticks, 2);
    ClickBoxOk();
  });
  Backend().Advance(2 * Interval());
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(StepsLeft(), 0u);
}

TEST_F(BattleFlowTest, TheRunnerRefusesAModeWithoutAScene) {
  UiMode = UiBtlOrder;
  WhenIdle([] { ClickBoxOk(); });
  RunBtlTimer();
  const platform::TranscriptEntry& box = LastEntry();
  EXPECT_EQ(box.source, "message box");
  EXPECT_EQ(box.text, "Error 戦闘タイマー動作 520");
  EXPECT_EQ(UiMode, UiBtlOrder);
  EXPECT_FALSE(main_->timBtlWait.Enabled());
}

}  // namespace
}  // namespace battle_test
