// The opening of a battle turn: the outcome of each end condition, the food upkeep, the retreat
// and its pursuit, and the computer's retreat tests.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_machine.h"
#include "battle_fixture.h"
#include "platform/scripted_random.h"

namespace battle_test {
namespace {

struct OutcomeCase {
  const char* name;
  int turn_before;  // TBtlState.TurnNo before the turn opens
  int atk_morale, def_morale;
  int engaged;
  int kind, strat_result, act_side, scene;
  int outcome;
};

class OutcomeTest : public BattleTest, public ::testing::WithParamInterface<OutcomeCase> {};

// Every end condition is decided before any draw, and the battle goes on to its outcome scene
// (shown, so that it waits there for the battle timer).
TEST_P(OutcomeTest, EndConditionSetsItsOutcome) {
  const OutcomeCase& c = GetParam();
  SetUpBattle(kEnemy, 3, 0);
  BtlState.BtlDisplay = 1;
  BtlState.TurnNo = static_cast<std::int8_t>(c.turn_before);
  BtlSide[0].Morale = static_cast<std::int16_t>(c.atk_morale);
  BtlSide[1].Morale = static_cast<std::int16_t>(c.def_morale);
  BtlState.Engaged = static_cast<std::uint8_t>(c.engaged);
  BtlState.EngageKind = static_cast<std::int8_t>(c.kind);
  BtlState.StratResult = static_cast<std::int8_t>(c.strat_result);
  BtlState.ActSide = static_cast<std::int8_t>(c.act_side);
  BtlState.Scene = static_cast<std::int8_t>(c.scene);
  platform::ScriptedRandom script({});
  platform::SetRandomSource(&script);
  StartBtlRound();
  EXPECT_EQ(BtlState.Scene, c.outcome);
  EXPECT_EQ(UiMode, UiBtlEnd);
  EXPECT_TRUE(main_->timBtlWait.Enabled());
  EXPECT_EQ(script.Report(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, OutcomeTest,
    ::testing::Values(
        OutcomeCase{"DefenderBroken", 1, 40, 0, 1, EngAssault, -1, 0, 0, BtlDefBeaten},
        OutcomeCase{"AttackerBrokenAfterEngaging", 1, 0, 40, 1, EngAssault, -1, 0, 0, BtlAtkBeaten},
        OutcomeCase{"AttackerBrokenBeforeEngaging", 0, 0, 40, 0, EngNone, -1, 0, 10, BtlAtkFailed},
        OutcomeCase{"BothBroken", 2, 0, 0, 1, EngAssault, -1, 0, 0, BtlAtkFailed},
        OutcomeCase{"TurnsRunOutWhileWinning", 4, 90, 10, 1, EngAssault, -1, 0, 0, BtlAtkFailed},
        OutcomeCase{"DemandAcceptedByDefender", 2, 40, 40, 1, EngDemand, 2, 0, 0, BtlTalksAtk},
        OutcomeCase{"SurrenderOfferedToDefender", 2, 40, 40, 1, EngSurrender, 2, 1, 0, BtlTalksDef},
        OutcomeCase{"FloodStar", 0, 40, 40, 0, EngNone, -1, 0, BtlStarFlood, BtlAtkFailed},
        OutcomeCase{"StratagemSeventyThree", 0, 40, 40, 0, EngNone, 2, 1, BtlMarchStrat73, BtlAtkFailed},
        OutcomeCase{"StratagemSeventyFive", 0, 40, 40, 0, EngNone, -1, 1, BtlMarchStrat75, BtlAtkFailed}),
    [](const ::testing::TestParamInfo<OutcomeCase>& param_info) { return std::string(param_info.param.name); });

struct UpkeepCase {
  const char* name;
  int turn_before;
  int troops, food, morale;
  int troops_after, food_after, morale_after;
};

class UpkeepTest : public BattleTest, public ::testing::WithParamInterface<UpkeepCase> {};

// Side 0 of a shown battle eats and starves; its morale loss is 20 + the draw of 5.
TEST_P(UpkeepTest, FoodIsEatenFromTheFirstBattleTurn) {
  const UpkeepCase& c = GetParam();
  BtlState.BtlDisplay = 1;
  BtlState.TurnNo = static_cast<std::int8_t>(c.turn_before);
  BtlState.Engaged = 1;
  TBtlSide& side = BtlSide[0];
  side.SideTroops = c.troops;
  side.SideFood = c.food;
  side.Morale = static_cast<std::int16_t>(c.morale);
  BtlSide[1].Morale = 60;
  BoundRandom random;
  random.Cycle(20, {5});
  platform::SetRandomSource(&random);
  StartBtlRound();
  EXPECT_EQ(side.SideTroops, c.troops_after);
  EXPECT_EQ(side.SideFood, c.food_after);
  EXPECT_EQ(side.Morale, c.morale_after);
}

INSTANTIATE_TEST_SUITE_P(
    Upkeep, UpkeepTest,
    ::testing::Values(UpkeepCase{"NoneInTheDeployment", -1, 10000, 500, 50, 10000, 500, 50},
                      UpkeepCase{"ATenthOfTheTroops", 0, 10000, 5000, 50, 10000, 4000, 50},
                      UpkeepCase{"StarvingLosesAThirdAndMore", 0, 10000, 1000, 50, 6567, 0, 25},
                      UpkeepCase{"MoraleNotBelowZero", 1, 10000, 900, 20, 6567, 0, 0},
                      UpkeepCase{"NoTroopsNoMorale", 2, 100, 5, 60, 0, 0, 0}),
    [](const ::testing::TestParamInfo<UpkeepCase>& param_info) { return std::string(param_info.param.name); });

struct RetreatCase {
  const char* name;
  int side;
  bool shown, engaged;
  int draw;             // rnd(6), when the pursuit is drawn for
  bool chancellor_leads;
  int outcome, mode;
};

class RetreatTest : public BattleTest, public ::testing::WithParamInterface<RetreatCase> {};

// The player's warlord attacks on side 0; its chancellor 11 leads as vanguard when the case says.
TEST_P(RetreatTest, OutcomeByRetreatingSideAndThePursuitOffered) {
  const RetreatCase& c = GetParam();
  Gun[kPlayer].Chancellor = c.chancellor_leads ? 11 : 12;
  BtlState.BtlDisplay = c.shown ? 1 : 0;
  BtlState.Engaged = c.engaged ? 1 : 0;
  platform::ScriptedRandom script({});
  if (c.shown && c.engaged) script.Expect(6, c.draw);
  if (!c.shown) LetTheSettlementRun(script);
  platform::SetRandomSource(&script);
  RetreatBtlSide(c.side);
  EXPECT_EQ(BtlState.Scene, c.outcome);
  if (c.shown) {
    EXPECT_EQ(UiMode, c.mode);
  }
  EXPECT_EQ(script.Report(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Retreats, RetreatTest,
    ::testing::Values(RetreatCase{"InvaderRetreats", 0, true, true, 1, true, BtlAtkFailed, UiBtlEnd},
                      RetreatCase{"DefenderPursued", 1, true, true, 1, true, BtlDefRetreated, UiBtlPursuit},
                      RetreatCase{"DefenderEscapesTheDraw", 1, true, true, 0, true, BtlDefRetreated, UiBtlEnd},
                      RetreatCase{"NoPursuitWithoutTheChancellor", 1, true, true, 1, false, BtlDefRetreated, UiBtlEnd},
                      RetreatCase{"NoPursuitBeforeEngaging", 1, true, false, 0, true, BtlDefRetreated, UiBtlEnd},
                      RetreatCase{"NoPursuitWhenNotShown", 1, false, true, 0, true, BtlDefRetreated, UiBtlEnd}),
    [](const ::testing::TestParamInfo<RetreatCase>& param_info) { return std::string(param_info.param.name); });

// Morale: with side 0 at 10 against 60 in battle turn 1, rnd(6) + 22 - 2 - 2 > 10 and 60 div 11 >= 3.
TEST_F(BattleTest, AComputerSideFarBelowInSpiritRetreats) {
  SetUpBattle(kEnemy, 3, 0);
  BtlState.TurnNo = 0;
  BtlState.Engaged = 1;
  BtlSide[0].Morale = 10;
  BtlSide[1].Morale = 60;
  platform::ScriptedRandom script({});
  script.Expect(6, 0);  // side 1: 0 + 22 - 2 > 60 fails
  script.Expect(6, 0);  // side 0 gives up
  LetTheSettlementRun(script);
  platform::SetRandomSource(&script);
  StartBtlRound();
  EXPECT_EQ(BtlState.Scene, BtlAtkFailed);
  EXPECT_EQ(BtlState.FoodRetreat, 0);
  EXPECT_EQ(script.Report(), "");
}

// In a shown battle only the computer's side 1 is tested, in all three passes, and the battle then
// waits for the player's order.
TEST_F(BattleTest, TheRetreatTestsOfAShownBattleSpareThePlayer) {
  BtlState.BtlDisplay = 1;
  BtlState.TurnNo = 0;
  BtlState.Engaged = 1;
  BtlSide[0].Morale = 1;
  BtlSide[1].Morale = 60;
  platform::ScriptedRandom script({});
  script.Expect(6, 5);     // morale: 5 + 22 - 2 > 60 fails
  script.Expect(8, 7);     // food: plenty, and 7 + 5 > 1 keeps the side in the field
  script.Expect(100, 99);  // troops: 10000 > 199 ...
  script.Expect(8, 7);     // ... and the enemy nearly broken keeps it in the field
  platform::SetRandomSource(&script);
  StartBtlRound();
  EXPECT_EQ(UiMode, UiBtlOrder);
  EXPECT_EQ(script.Report(), "");
}

// Food: a side with food for less than a tenth of its troops, its enemy not nearly broken.
TEST_F(BattleTest, AComputerSideOutOfFoodGoesHome) {
  SetUpBattle(kEnemy, 3, 0);
  BtlState.TurnNo = 1;
  BtlState.Engaged = 1;
  BtlSide[0].Morale = 60;
  BtlSide[1].Morale = 60;
  BtlSide[1].SideFood = 1500;  // 500 after the upkeep: a ratio of 4
  platform::ScriptedRandom script({});
  script.Expect(6, 0);
  script.Expect(6, 0);
  script.Expect(10, 0);  // side 1: 0 + 12 - 4 + 0 - 0 > 4
  LetTheSettlementRun(script);
  platform::SetRandomSource(&script);
  StartBtlRound();
  EXPECT_EQ(BtlState.Scene, BtlDefRetreated);
  EXPECT_EQ(BtlState.FoodRetreat, 1);
  EXPECT_EQ(script.Report(), "");
}

}  // namespace
}  // namespace battle_test
