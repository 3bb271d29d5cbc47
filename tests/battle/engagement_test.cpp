// The engagement scenes with worked numbers: the exchanges of a duel (who takes which blow, a
// capture, a kill, both fallen), the melee ratio and the siege's cap, the ground of the melee and
// its label, the routs; and pictures of a duel and of a siege as a shown battle plays them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/scenario_screen.h"
#include "../ui/ui_fixture.h"
#include "battle/battle_machine.h"
#include "battle/engagement.h"
#include "battle_fixture.h"
#include "platform/color.h"
#include "platform/scripted_random.h"
#include "ui/main_window.h"

namespace battle_test {
namespace {

struct ExchangeCase {
  const char* name;
  int health0, health1;
  std::vector<platform::ScriptedDraw> draws;  // after the two rolls of 30
  int roll0, roll1;                           // the draws of the rolls (skills are 30)
  int bonus0;
  int health0_after, health1_after;
  int result;  // TBtlState.DuelResult
};

class DuelExchangeTest : public BattleTest, public ::testing::WithParamInterface<ExchangeCase> {};

// A strike (technique 1) between vanguards 11 (side 0) and 21 (side 1), both of strike 30.
TEST_P(DuelExchangeTest, WhoTakesWhichBlow) {
  const ExchangeCase& c = GetParam();
  Syou[11].Health = static_cast<std::int8_t>(c.health0);
  Syou[21].Health = static_cast<std::int8_t>(c.health1);
  BtlSide[0].Morale = 50;
  BtlSide[1].Morale = 50;
  BtlState.EngageKind = EngDuel;
  BtlState.DuelState = 1;
  BtlState.DuelResult = -1;
  BtlState.SceneStep = 9;
  platform::ScriptedRandom script({{30, c.roll0}, {30, c.roll1}});
  for (const platform::ScriptedDraw& d : c.draws) script.Expect(d.bound, d.value);
  platform::SetRandomSource(&script);
  Ikkiuti_2(c.bonus0, 0);
  EXPECT_EQ(Syou[11].Health, c.health0_after);
  EXPECT_EQ(Syou[21].Health, c.health1_after);
  EXPECT_EQ(BtlState.DuelResult, c.result);
  EXPECT_EQ(Syou[11].KnownSkill[0], 30);
  EXPECT_EQ(Syou[21].KnownSkill[0], 30);
  // The developer's line: kind, result, the sides in flight and in chase, the two rolls.
  const int r0 = c.bonus0 > 0 ? 0 : c.roll0 + 30;
  const int r1 = c.bonus0 > 0 ? 0 : c.roll1 + 30;
  EXPECT_EQ(main_->lblMpMsg.Caption(), "Ikkiuti_2:(" + std::to_string(BtlState.EngageKind) + ")(" +
                                           std::to_string(c.result) + ") " + std::to_string(BtlState.DuelFlee) +
                                           ", " + std::to_string(BtlState.DuelChase) + "  (" + std::to_string(r0) +
                                           ", " + std::to_string(r1) + ")");
  if (c.result >= 0) {
    EXPECT_EQ(BtlState.EngageKind, EngDuelEnd);
    EXPECT_EQ(BtlState.SceneStep, 40);
  } else {
    EXPECT_EQ(BtlState.EngageKind, EngDuel);
  }
  EXPECT_EQ(script.Report(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Exchanges, DuelExchangeTest,
    ::testing::Values(
        // 40 against 30: side 0 takes 3, side 1 takes 30 - 40 - 3.
        ExchangeCase{"SideZeroWins", 60, 60, {{6, 0}, {6, 0}}, 10, 0, 0, 57, 47, -1},
        ExchangeCase{"SideOneWins", 60, 60, {{6, 0}, {6, 0}}, 0, 10, 0, 47, 57, -1},
        ExchangeCase{"EvenBlows", 60, 60, {{6, 0}, {6, 0}}, 5, 5, 0, 54, 54, -1},
        // 59 against 30: a blow of 32 takes 10 below -12 while the winner stands: captured.
        ExchangeCase{"CapturedAtLowHealth", 60, 10, {{6, 0}, {6, 0}}, 29, 0, 0, 57, 10, 3},
        ExchangeCase{"KilledAtModerateHealth", 60, 25, {{6, 0}, {6, 0}}, 29, 0, 0, 57, 0, 4},
        // The same blow against a winner of health 20 (20 - 32 is not positive) kills instead.
        ExchangeCase{"AWeakWinnerKillsInstead", 20, 10, {{6, 0}, {6, 0}}, 29, 0, 0, 17, 0, 4},
        ExchangeCase{"BothFall", 6, 6, {{6, 0}, {6, 0}}, 5, 5, 0, 0, 0, 5},
        // A bonus throw of 0 makes both rolls 0: no blow, and side 1 loses side 0's bonus.
        ExchangeCase{"BonusThrowOfNothing", 60, 60, {{3, 0}}, 20, 10, 15, 60, 60, -1}),
    [](const ::testing::TestParamInfo<ExchangeCase>& param_info) { return std::string(param_info.param.name); });

TEST_F(BattleTest, ABonusThrowOfNothingCostsTheOtherSidesMorale) {
  BtlSide[0].Morale = 50;
  BtlSide[1].Morale = 50;
  BtlState.DuelState = 1;
  BtlState.DuelResult = -1;
  platform::ScriptedRandom script({{30, 0}, {30, 0}, {3, 0}});
  platform::SetRandomSource(&script);
  Ikkiuti_2(0, 15);
  EXPECT_EQ(BtlSide[0].Morale, 35);
  EXPECT_EQ(BtlSide[1].Morale, 50);
  EXPECT_EQ(script.Report(), "");
}

struct RatioCase {
  int power, other, ratio;
};

class MeleeRatioTest : public ::testing::TestWithParam<RatioCase> {};

TEST_P(MeleeRatioTest, RoundsHalvesToEvenWithinZeroToSix) {
  EXPECT_EQ(MeleeRatio(GetParam().power, GetParam().other), GetParam().ratio);
}

INSTANTIATE_TEST_SUITE_P(Ratios, MeleeRatioTest,
                         ::testing::Values(RatioCase{5, 2, 2}, RatioCase{7, 2, 4}, RatioCase{1, 2, 0}, RatioCase{3, 2, 2},
                                           RatioCase{13, 2, 6}, RatioCase{60000, 1, 6}, RatioCase{2000, 2000, 1},
                                           RatioCase{1, 60000, 0}));

// Under siege both powers are capped at 2000, so 10000 troops fight as 2000; with draws of 0
// and 2 the close fight costs each side 10 x 31 + 30, the besieged half of it, the stormers three
// times the city's development more; the city loses development 100 div 80 + 1 and support 2.
TEST_F(BattleTest, TheSiegeCapsThePowersAndSparesTheBesieged) {
  BtlState.SiegeSide = 1;
  Tosi[kTarget].Develop = 100;
  Tosi[kTarget].Support = 50;
  BtlSide[0].Morale = 50;
  BtlSide[1].Morale = 50;
  EXPECT_EQ(ChooseBtlTerrain(0), 10);
  EXPECT_EQ(BtlState.BtlScale, 2000);
  platform::ScriptedRandom script({{6, 2}, {4, 0}, {4, 0}, {6, 0}, {6, 0}, {30, 0}, {30, 0}});
  platform::SetRandomSource(&script);
  ResolveMelee();
  EXPECT_EQ(BtlSide[0].LastDamage, -340 - 300);
  EXPECT_EQ(BtlSide[1].LastDamage, -170);
  EXPECT_EQ(BtlSide[0].SideTroops, 10000 - 640);
  EXPECT_EQ(BtlSide[1].SideTroops, 10000 - 170);
  EXPECT_EQ(BtlSide[0].Morale, 43);
  EXPECT_EQ(Tosi[kTarget].Develop, 98);
  EXPECT_EQ(Tosi[kTarget].Support, 48);
  EXPECT_EQ(script.Report(), "");
}

struct GroundCase {
  const char* name;
  int atk_troops, def_troops;
  std::vector<platform::ScriptedDraw> draws;
  int scale, tile;
};

class GroundTest : public BattleTest, public ::testing::WithParamInterface<GroundCase> {};

// The attacker wins the choice of ground with 29 + 0 > 0 + 0 + 20; valour 30 is worth 4500.
TEST_P(GroundTest, TheGroundAndItsLabel) {
  const GroundCase& c = GetParam();
  BtlState.BtlDisplay = 1;
  BtlState.SiegeSide = -1;
  BtlSide[0].SideTroops = c.atk_troops;
  BtlSide[1].SideTroops = c.def_troops;
  platform::Canvas& canvas = main_->imgHaikei.PictureCanvas();
  canvas.brush = {platform::clSilver, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, main_->imgHaikei.Width(), main_->imgHaikei.Height()});
  platform::ScriptedRandom script(c.draws);
  platform::SetRandomSource(&script);
  EXPECT_EQ(ChooseBtlTerrain(0), c.tile);
  EXPECT_EQ(BtlState.BtlScale, c.scale);
  const platform::Bitmap& picture = main_->imgHaikei.Picture();
  EXPECT_TRUE(ui_test::HasColorIn(picture, {175, 123, 175 + 12 * 6, 123 + 12}, platform::clBlack));
  EXPECT_TRUE(ui_test::IsFilledWith(picture, {0, 0, 175, 123}, platform::clSilver));
  EXPECT_EQ(script.Report(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Grounds, GroundTest,
    ::testing::Values(GroundCase{"PlainForTheStronger", 30000, 10000, {{30, 29}, {30, 0}, {30, 0}, {30, 29}}, 60000, 15},
                      GroundCase{"ValleyForTheWeaker", 10000, 30000, {{30, 29}, {30, 0}, {30, 0}, {30, 29}}, 5000, 13},
                      GroundCase{"HillsWithoutAWinner", 30000, 10000, {{30, 0}, {30, 0}, {30, 0}, {30, 29}}, 30000, 14}),
    [](const ::testing::TestParamInfo<GroundCase>& param_info) { return std::string(param_info.param.name); });

TEST_F(BattleTest, TheRoutsOfTheOutdone) {
  BtlState.SiegeSide = -1;
  BtlSide[0].Gunbai = 60;
  BtlSide[1].Gunbai = 10;
  BtlSide[0].Morale = 50;
  BtlSide[1].Morale = 70;
  // By tactics: 60 - 0 > 10 + 15; the loser loses 30 x 50 + 50 and 50 morale.
  platform::ScriptedRandom tactics({{50, 0}, {50, 0}, {8, 0}, {50, 0}});
  platform::SetRandomSource(&tactics);
  RoutByTactics();
  EXPECT_EQ(BtlState.StratResult, 0);
  EXPECT_EQ(BtlState.Scene, 31);
  EXPECT_EQ(BtlSide[1].LastDamage, -1550);
  EXPECT_EQ(BtlSide[1].Morale, 20);
  EXPECT_EQ(tactics.Report(), "");
  // By valour, 60 against 30: the loser loses 10 x 30 + 50; its morale falls by 30 div 2 and then
  // rises by 5.
  for (int k = 0; k < 3; ++k) Syou[11].Skill(k) = 60;
  platform::ScriptedRandom valour({{70, 0}, {70, 0}, {4, 0}, {50, 0}});
  platform::SetRandomSource(&valour);
  RoutByValour();
  EXPECT_EQ(BtlState.StratResult, 0);
  EXPECT_EQ(BtlState.Scene, 32);
  EXPECT_EQ(BtlSide[1].LastDamage, -350);
  EXPECT_EQ(BtlSide[1].Morale, 20 - 15 + 5);
  EXPECT_EQ(valour.Report(), "");
  // In a siege neither test does anything but clear the result.
  BtlState.SiegeSide = 1;
  BtlState.Scene = 0;
  platform::ScriptedRandom siege({});
  platform::SetRandomSource(&siege);
  RoutByTactics();
  RoutByValour();
  EXPECT_EQ(BtlState.StratResult, -1);
  EXPECT_EQ(BtlState.Scene, 0);
  EXPECT_EQ(siege.Report(), "");
}

// A held wall jumps from step 12 to step 27: no melee is fought.
TEST_F(BattleTest, AHeldWallShowsNoMelee) {
  BtlState.EngageKind = EngStorm;
  BtlState.ActSide = 0;
  BtlState.TgtSide = 1;
  BtlState.SiegeSide = 1;
  BtlState.StratResult = 1;
  BtlState.SceneStep = 12;
  platform::ScriptedRandom script({});
  platform::SetRandomSource(&script);
  int calls = 1;
  while (StepBtlClash()) ++calls;
  EXPECT_EQ(calls, 1 + 30 - 27 + 1);
  EXPECT_EQ(BtlSide[0].SideTroops, 10000);
  EXPECT_EQ(script.Report(), "");
}

class ShownEngagementTest : public BattleTest {
 protected:
  // A shown battle at the engagement of its first battle turn, played on the timer to step `until`.
  void PlayShown(int kind, int siege_side, int until, const std::string& screen) {
    StartBtl();
    UiMode = UiBtlClash;
    BtlState.EngageKind = static_cast<std::int8_t>(kind);
    BtlState.ActSide = 0;
    BtlState.TgtSide = 1;
    BtlState.SiegeSide = static_cast<std::int8_t>(siege_side);
    RunBtlTimer();
    const int interval = OpSpeed * 80 + 220;
    for (int tick = 0; tick < 60 && BtlState.SceneStep < until && UiMode == UiBtlClash; ++tick) {
      Backend().Advance(interval);
    }
    ui_test::SaveScreen(main_->Render(), screen);
  }
};

TEST_F(ShownEngagementTest, ADuelPictured) {
  PlayShown(EngDuel, -1, 10, "battle_duel.png");
  EXPECT_EQ(BtlState.SceneStep, 10);
  EXPECT_EQ(BtlState.EngageKind, EngDuel);
  EXPECT_LT(Syou[11].Health + Syou[21].Health, 2 * 53);  // one exchange fought
}

TEST_F(ShownEngagementTest, ASiegePictured) {
  Tosi[kTarget].Develop = 100;
  PlayShown(EngAssault, 1, 3, "battle_siege.png");
  EXPECT_EQ(BtlState.BtlScale, 2000);
  EXPECT_LT(BtlSide[0].SideTroops, 10000);
  EXPECT_LT(BtlSide[1].SideTroops, 10000);
}

}  // namespace
}  // namespace battle_test
