// The march phase's scenes: the attrition of each route with its worked numbers, the stars, the
// defender's stratagems that see through or not, wound or slay, and the scenes' ends.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_machine.h"
#include "battle/march_scenes.h"
#include "battle_fixture.h"
#include "platform/scripted_random.h"

namespace battle_test {
namespace {

// The attacker (side 0, warlord 1's field army from city 4) marches on warlord 3's city 5 with
// 10000 troops, 20000 food, morale 60 and tactics sum 60; its vanguard's tactics are 30 (H div 4
// is 7, H div 6 is 5).
class MarchLossTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Tosi[kTarget].Owner = 3;
    BtlSide[1].SideGun = 3;
    TBtlSide& a = BtlSide[0];
    a.SideFood = 20000;
    a.Morale = 60;
    a.StratSum = 60;
    BtlSide[1].StratSum = 40;
    Syou[11].Heihou = 30;
    Gun[kPlayer].Troops = 0;
    Gun[kPlayer].Food = 0;
  }
  void March(int kind, int second) {
    BtlState.RouteKind = static_cast<std::int8_t>(kind);
    BtlState.Scene = static_cast<std::int8_t>(kind);
    ApplyMarchLoss(second);
  }
};

struct RiverCase {
  const char* name;
  int kind;
  int home_owner;  // owner of the source city
  int troops, morale;
};

class RiverMoraleTest : public MarchLossTest, public ::testing::WithParamInterface<RiverCase> {};

// Stragglers (T div (400 - 25u)) x (110 - 60 - 3) go home; the morale by the source city's owner.
TEST_P(RiverMoraleTest, RiverMoraleBySourceOwnerAndKind) {
  const RiverCase& c = GetParam();
  Tosi[kSource].Owner = static_cast<std::uint8_t>(c.home_owner);
  platform::ScriptedRandom script({});
  platform::SetRandomSource(&script);
  March(c.kind, 0);
  EXPECT_EQ(BtlSide[0].SideTroops, c.troops);
  EXPECT_EQ(Gun[kPlayer].Troops, 10000 - c.troops);
  EXPECT_EQ(BtlSide[0].Morale, c.morale);
  EXPECT_EQ(script.Report(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Rivers, RiverMoraleTest,
    ::testing::Values(RiverCase{"Kind40Elsewhere", 40, 3, 10000, 60 / 12 * 7 - 2 + 7},
                      RiverCase{"Kind42Elsewhere", 42, 3, 10000 - 28 * 47, 60 / 14 * 7 - 2 + 7},
                      RiverCase{"Kind44FromWarlord1", 44, 1, 10000 - 33 * 47, (60 - 10) / 16 * 7 - 2 + 7},
                      RiverCase{"Kind44FromWarlord2", 44, 2, 10000 - 33 * 47, 60 / 16 * 10 - 2 + 7}),
    [](const ::testing::TestParamInfo<RiverCase>& param_info) { return std::string(param_info.param.name); });

// Across the river into warlord 2's land both sides lose troops: with draws of 0, the attacker
// -(120 - 60) x (12 - 3 + 4) - 8449 div 130, the defender -2 x (105 - 40) - 10000 div 340.
TEST_F(MarchLossTest, ARiverIntoWarlord2sLandCostsBothSides) {
  Tosi[kTarget].Owner = 2;
  Tosi[kSource].Owner = 3;
  platform::ScriptedRandom script({});
  script.Expect(15, 0);
  script.Expect(10, 0);
  platform::SetRandomSource(&script);
  March(44, 0);
  EXPECT_EQ(BtlSide[0].LastDamage, -60 * 13 - 8449 / 130);
  EXPECT_EQ(BtlSide[1].LastDamage, -130 - 10000 / 340);
  EXPECT_EQ(BtlSide[0].SideTroops, 8449 - 844);
  EXPECT_EQ(BtlSide[1].SideTroops, 10000 - 159);
  EXPECT_EQ(script.Report(), "");
}

struct LongMarchCase {
  const char* name;
  int luck;
  bool raided;
};

class LongMarchTest : public MarchLossTest, public ::testing::WithParamInterface<LongMarchCase> {};

// The first half of a long remote march (28): (0 + 70) x 50 soldiers and (0 + 70) x 100 food go
// back to the field army; barbarians raid only when 9 + 4 x (14 - luck) > 60, with luck 1.
TEST_P(LongMarchTest, StragglersGoBackToTheFieldArmy) {
  const LongMarchCase& c = GetParam();
  TurnLuck = static_cast<std::int16_t>(c.luck);
  platform::ScriptedRandom script({});
  script.Expect(15, 0);
  script.Expect(15, 0);
  script.Expect(10, 9);
  if (c.raided) script.Expect(100, 10);
  platform::SetRandomSource(&script);
  March(28, 0);
  EXPECT_EQ(Gun[kPlayer].Troops, 3500);
  EXPECT_EQ(Gun[kPlayer].Food, 7000);
  EXPECT_EQ(BtlSide[0].SideFood, 13000);
  int morale = 60;
  if (c.raided) {
    // -8 x (10 + 6500 div 180) = -368, and 2 x 8 + 8 - 1 morale.
    EXPECT_EQ(BtlSide[0].SideTroops, 6500 - 368);
    EXPECT_EQ(BtlSide[0].LastDamage, -368);
    morale -= 23;
  } else {
    EXPECT_EQ(BtlSide[0].SideTroops, 6500);
  }
  EXPECT_EQ(BtlSide[0].Morale, morale - (8 + 16 - c.luck) + 7);
  EXPECT_EQ(script.Report(), "");
}

INSTANTIATE_TEST_SUITE_P(LongMarches, LongMarchTest,
                         ::testing::Values(LongMarchCase{"Luck1Raided", 1, true}, LongMarchCase{"Luck2", 2, false},
                                           LongMarchCase{"Luck6", 6, false}),
                         [](const ::testing::TestParamInfo<LongMarchCase>& param_info) { return std::string(param_info.param.name); });

// The fight at a pass (30) with draws of 0: the attacker -(150 - 60) x (15 - 3) - 10000 div 210,
// the defender -2 x (105 - 40) - 0.
TEST_F(MarchLossTest, TheFightAtAPass) {
  platform::ScriptedRandom script({});
  script.Expect(20, 0);
  script.Expect(20, 0);
  script.Expect(100, 0);
  platform::SetRandomSource(&script);
  March(30, 1);
  EXPECT_EQ(BtlSide[0].LastDamage, -90 * 12 - 10000 / 210);
  EXPECT_EQ(BtlSide[1].LastDamage, -130);
  EXPECT_EQ(BtlSide[0].Morale, 60 - 15 + 7);
  EXPECT_EQ(script.Report(), "");
}

TEST_F(MarchLossTest, RoadsAndTheHomeCityCostNothing) {
  platform::ScriptedRandom script({});
  platform::SetRandomSource(&script);
  for (const int kind : {0, 10, 19}) {
    March(kind, 0);
    EXPECT_EQ(BtlSide[0].SideTroops, 10000) << kind;
    EXPECT_EQ(BtlSide[0].Morale, 60) << kind;
  }
  EXPECT_EQ(script.Report(), "");
}

class MarchSceneTest : public BattleTest {
 protected:
  // Plays the scene `scene` from step `from` in a battle not shown until it ends.
  int PlayFrom(int scene, int from) {
    BtlState.Scene = static_cast<std::int8_t>(scene);
    BtlState.SceneStep = static_cast<std::int8_t>(from);
    int calls = 1;
    while (StepBtlMarch()) ++calls;
    return calls;
  }
};

// The flood star sweeps the attack away unless the draw is 1.
TEST_F(MarchSceneTest, AFloodEndsTheAttackTwoTimesInThree) {
  SetUpBattle(kEnemy, 3, 0);
  BtlSide[0].Morale = 60;
  BtlSide[1].Morale = 60;
  BtlState.TurnNo = 0;
  platform::ScriptedRandom script({});
  script.Expect(3, 0);
  LetTheSettlementRun(script);
  platform::SetRandomSource(&script);
  EXPECT_EQ(PlayFrom(BtlStarFlood, 0), 18);
  EXPECT_EQ(BtlState.StratResult, -1);
  EXPECT_EQ(BtlSide[0].Morale, 20);
  EXPECT_EQ(BtlSide[1].Morale, 30);
  ChooseMarchScene();
  EXPECT_EQ(BtlState.Scene, BtlAtkFailed);
  EXPECT_EQ(script.Report(), "");
}

TEST_F(MarchSceneTest, ACodeWithoutAScriptEndsAtOnce) {
  for (const int scene : {25, 31, 33, 50}) {
    EXPECT_EQ(PlayFrom(scene, 0), 1) << scene;
    EXPECT_EQ(BtlState.SceneStep, 0) << scene;
  }
}

TEST_F(MarchSceneTest, TheLongMarchsSecondHalfCostsItsTurn) {
  BtlState.RouteKind = 28;
  BtlState.TurnNo = 1;
  BtlSide[0].StratSum = 100;
  BoundRandom random;
  platform::SetRandomSource(&random);
  EXPECT_EQ(PlayFrom(28, 0), 20);
  EXPECT_EQ(BtlState.TurnNo, 2);
}

struct SeeingCase {
  const char* name;
  int staff_heihou;  // 0: no staff officer
  int vanguard_heihou;
  int result;
};

class SeeingThroughTest : public MarchSceneTest, public ::testing::WithParamInterface<SeeingCase> {};

// The defender's surprise attack (71) against side 0 whose tactics are 30: an officer sees through
// it when his tactics less rnd(20) (0 here) exceed 30; the vanguard's finding comes second.
TEST_P(SeeingThroughTest, WhoSeesThroughTheStratagem) {
  const SeeingCase& c = GetParam();
  BtlState.ActSide = 1;
  BtlState.TgtSide = 0;
  BtlSide[1].Gunbai = 30;
  if (c.staff_heihou != 0) {
    MakeCommander(12, kPlayer, Sjis(u8"荀彧"));
    BtlSide[0].Staff = 12;
    Syou[12].Heihou = static_cast<std::int8_t>(c.staff_heihou);
  }
  Syou[11].Heihou = static_cast<std::int8_t>(c.vanguard_heihou);
  BoundRandom random;
  platform::SetRandomSource(&random);
  BtlState.Scene = BtlMarchStrat71;
  BtlState.SceneStep = 1;
  StepBtlMarch();
  EXPECT_EQ(BtlState.StratResult, c.result);
  EXPECT_EQ(BtlState.SceneStep, 2);
}

INSTANTIATE_TEST_SUITE_P(Seeing, SeeingThroughTest,
                         ::testing::Values(SeeingCase{"NobodySees", 0, 30, 2}, SeeingCase{"TheVanguardSees", 0, 31, 0},
                                           SeeingCase{"TheStaffSees", 40, 30, 1},
                                           SeeingCase{"BothSeeTheVanguardWins", 40, 40, 0}),
                         [](const ::testing::TestParamInfo<SeeingCase>& param_info) { return std::string(param_info.param.name); });

// The pitfall (74) that works against a vanguard with one year left: he is slain, his side's
// morale gone, and the scene goes on as the slain commander's from its step 1.
TEST_F(MarchSceneTest, APitfallSlaysAVanguardWithOneYearLeft) {
  BtlState.ActSide = 1;
  BtlState.TgtSide = 0;
  BtlState.StratResult = 2;
  BtlSide[0].Morale = 50;
  Syou[11].Life = 1;
  platform::ScriptedRandom script({});
  script.Expect(6, 5);  // 5 + 2 >= 1: the fall costs 99 health, at most his 60
  platform::SetRandomSource(&script);
  BtlState.Scene = BtlMarchStrat74;
  BtlState.SceneStep = 43;
  StepBtlMarch();
  EXPECT_EQ(Syou[11].Health, 0);
  EXPECT_EQ(BtlSide[0].LastDamage, -60);
  EXPECT_EQ(BtlSide[0].CmdStatus[0], CmdKilled);
  EXPECT_EQ(BtlSide[0].Morale, 0);
  EXPECT_EQ(BtlState.DuelResult, BtlMarchStrat74);
  EXPECT_EQ(BtlState.Scene, BtlCmdSlain);
  EXPECT_EQ(BtlState.SceneStep, 1);
  EXPECT_EQ(PlayFrom(BtlCmdSlain, 1), 9);
  EXPECT_EQ(script.Report(), "");
}

struct OmenCase {
  const char* name;
  std::vector<int> draws;  // rnd(2) draws for the commander hit
  int result;
};

class IllOmenTest : public MarchSceneTest, public ::testing::WithParamInterface<OmenCase> {};

// The ill omen (75) against an attacker with only a vanguard: a draw of the empty staff post is
// drawn again; two empty draws hit nobody.
TEST_P(IllOmenTest, TheAmbushFindsACommanderOrNobody) {
  const OmenCase& c = GetParam();
  BtlState.ActSide = 1;
  BtlState.TgtSide = 0;
  BtlSide[1].Gunbai = 50;
  platform::ScriptedRandom script({});
  script.Expect(40, 0);  // 0 - 0 - 5 < 50: the attacker presses on
  for (const int d : c.draws) script.Expect(2, d);
  platform::SetRandomSource(&script);
  BtlState.Scene = BtlMarchStrat75;
  BtlState.SceneStep = 1;
  StepBtlMarch();
  EXPECT_EQ(BtlState.StratResult, c.result);
  EXPECT_EQ(script.Report(), "");
}

INSTANTIATE_TEST_SUITE_P(Omens, IllOmenTest,
                         ::testing::Values(OmenCase{"VanguardAtOnce", {0}, 0}, OmenCase{"VanguardAtTheSecondDraw", {1, 0}, 0},
                                           OmenCase{"Nobody", {1, 1}, -2}),
                         [](const ::testing::TestParamInfo<OmenCase>& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace battle_test
