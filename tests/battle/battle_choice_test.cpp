// The choices between the scenes: the engagement of a battle turn (initiative, castle, talks) and
// the scenes between the march and the first engagement (event stars, march stratagems).
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_machine.h"
#include "battle_fixture.h"
#include "platform/scripted_random.h"
#include "ui/main_window.h"

namespace battle_test {
namespace {

class BattleChoiceTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    BtlState.BtlDisplay = 1;  // a scene that starts waits for the timer
    BtlState.TurnNo = 1;
  }
};

// The defender's night raid with its castle held, drawn again and again: after the cap the
// engagement is fought in the open instead of being drawn forever.
TEST_F(BattleChoiceTest, TheRedrawOfTheEngagementEnds) {
  BtlSide[0].Gunbai = 0;
  BtlSide[1].Gunbai = 20;
  BtlState.ActSide = 1;
  BoundRandom random;
  random.Cycle(30, {0, 0, 29});  // no out-manoeuvring, then the defender's chance of a night raid
  random.Cycle(20, {1, 19});     // the raid, then the castle: 19 + 5 > 20 - 0
  platform::SetRandomSource(&random);
  EngageBtl();
  EXPECT_EQ(BtlState.EngageKind, EngNightRaid);
  EXPECT_EQ(BtlState.ActSide, 1);
  EXPECT_EQ(BtlState.SiegeSide, -1);
  EXPECT_EQ(random.Asked(65), 64);
  EXPECT_EQ(UiMode, UiBtlClash);
  EXPECT_TRUE(main_->timBtlWait.Enabled());
}

struct TalksCase {
  const char* name;
  bool vanguard, staff;  // side 1's posts
  int kind;
  int act_side;
  int scene;
};

class TalksTest : public BattleChoiceTest, public ::testing::WithParamInterface<TalksCase> {};

// Side 1, outnumbered fourfold with eligible commanders of loyalty 0 and fidelity 0, is drawn into
// talks by side 0.
TEST_P(TalksTest, AHopelessSideIsDrawnIntoTalks) {
  const TalksCase& c = GetParam();
  MakeCommander(22, kEnemy, Sjis(u8"孔明"));
  BtlSide[1].Vanguard = c.vanguard ? 21 : 0;
  BtlSide[1].Staff = c.staff ? 22 : 0;
  for (const int p : {21, 22}) {
    Syou[p].Loyalty = 0;
    Syou[p].Fidelity = 0;
  }
  BtlSide[1].CmdStatus[0] = CmdCanTurn;
  BtlSide[1].CmdStatus[1] = CmdCanTurn;
  BtlSide[0].SideTroops = 40000;
  BtlSide[1].SideTroops = 9999;  // 40000 div 10000 - 2 = 2
  BtlSide[0].Morale = 50;
  BtlSide[1].Morale = 50;
  BoundRandom random;  // every draw 0: the attacker's plain assault, and no talks for side 0
  platform::SetRandomSource(&random);
  EngageBtl();
  EXPECT_EQ(BtlState.EngageKind, c.kind);
  EXPECT_EQ(BtlState.ActSide, c.act_side);
  EXPECT_EQ(BtlState.TgtSide, 1 - c.act_side);
  if (c.kind == EngDefection) {
    EXPECT_EQ(BtlState.Scene, c.scene);
  }
}

INSTANTIATE_TEST_SUITE_P(Talks, TalksTest,
                         ::testing::Values(TalksCase{"SurrenderOfBoth", true, true, EngSurrender, 0, 0},
                                           TalksCase{"SurrenderOfTheVanguard", true, false, EngSurrender, 0, 0},
                                           TalksCase{"SurrenderOfTheStaff", false, true, EngSurrender, 0, 0},
                                           TalksCase{"NoCommanderTooFewToGiveUp", false, false, EngAssault, 0, 0}),
                         [](const ::testing::TestParamInfo<TalksCase>& param_info) { return std::string(param_info.param.name); });

struct StratagemCase {
  const char* name;
  int route;
  int turn_after;
};

class MarchStratagemTest : public BattleChoiceTest, public ::testing::WithParamInterface<StratagemCase> {};

// A cunning defender after the march: rnd(80) 0 + luck 3 < 60, 39 + 0 > 0 + 0, rnd(6) 5 > 3 gives
// stratagem 73, which costs a battle turn on a road and none on a long route; its scene starts on
// the timer.
TEST_P(MarchStratagemTest, TheDefendersStratagemAndItsTurn) {
  const StratagemCase& c = GetParam();
  BtlState.RouteKind = static_cast<std::int8_t>(c.route);
  BtlState.Scene = static_cast<std::int8_t>(c.route);
  BtlState.TurnNo = 0;
  BtlSide[1].Gunbai = 60;
  platform::ScriptedRandom script({});
  script.Expect(80, 0);
  script.Expect(40, 39);
  script.Expect(40, 0);
  script.Expect(6, 5);
  platform::SetRandomSource(&script);
  ChooseMarchScene();
  EXPECT_EQ(BtlState.Scene, BtlMarchStrat73);
  EXPECT_EQ(BtlState.ActSide, 1);
  EXPECT_EQ(BtlState.TgtSide, 0);
  EXPECT_EQ(BtlState.TurnNo, c.turn_after);
  EXPECT_EQ(UiMode, UiBtlMarch);
  EXPECT_TRUE(main_->timBtlWait.Enabled());
  EXPECT_EQ(script.Report(), "");
}

INSTANTIATE_TEST_SUITE_P(Stratagems, MarchStratagemTest,
                         ::testing::Values(StratagemCase{"Road", 10, 1}, StratagemCase{"LongMarch", 28, 0}),
                         [](const ::testing::TestParamInfo<StratagemCase>& param_info) { return std::string(param_info.param.name); });

struct StarCase {
  const char* name;
  int star;
  int defence_type;
  int scene;  // the scene that follows the march; 0: the next battle turn opens
};

class StarSceneTest : public BattleChoiceTest, public ::testing::WithParamInterface<StarCase> {};

// The event star over the battlefield strikes after the march; a luck or famine star does not
// while a field army defends.
TEST_P(StarSceneTest, TheStarOverTheBattlefield) {
  const StarCase& c = GetParam();
  Tosi[kTarget].EventStar = static_cast<std::int8_t>(c.star);
  BtlState.DefenceType = static_cast<std::int8_t>(c.defence_type);
  BtlState.Scene = 10;
  BtlState.TurnNo = 0;
  BtlSide[0].Morale = 50;
  BtlSide[1].Morale = 50;
  BoundRandom random;
  random.Cycle(80, {79});  // no stratagem
  platform::SetRandomSource(&random);
  ChooseMarchScene();
  if (c.scene != 0) {
    EXPECT_EQ(BtlState.Scene, c.scene);
    EXPECT_EQ(UiMode, UiBtlMarch);
    EXPECT_EQ(BtlState.ActSide, 0);
  } else {
    EXPECT_EQ(UiMode, UiBtlOrder);
    EXPECT_EQ(BtlState.TurnNo, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Stars, StarSceneTest,
                         ::testing::Values(StarCase{"Misfortune", 2, 0, BtlStarMisfortune},
                                           StarCase{"FamineAgainstAGarrison", 4, 0, BtlStarFamine},
                                           StarCase{"LuckWhileAFieldArmyDefends", 1, 1, 0},
                                           StarCase{"FloodWhileAFieldArmyDefends", 5, 2, BtlStarFlood},
                                           StarCase{"NoStar", 0, 0, 0}),
                         [](const ::testing::TestParamInfo<StarCase>& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace battle_test
