// The stratagem and talks scenes played to their end with scripted draws, and the losses they
// bring.
#include <gtest/gtest.h>

#include "battle/clash_scene_steps.h"
#include "battle/stratagem_loss.h"
#include "battle/stratagem_scenes.h"
#include "battle_world.h"

namespace battle_test {
namespace {

// Side 0 (warlord 1) acts against side 1 (warlord 2) in a battle not shown.
class StratagemsTest : public BattleWorld {
 protected:
  void SetUp() override {
    BattleWorld::SetUp();
    MakeWarlord(1, 1, u8"甲");
    MakeWarlord(2, 2, u8"乙");
    Person(20, 1, PlaceHQ, 2);
    Person(40, 2, PlaceHQ, 2);
    SetSide(0, 1, 0, 20, 1, 10000);
    SetSide(1, 2, 0, 40, 0, 10000);
    BtlSide[0].Morale = 50;
    BtlSide[1].Morale = 50;
    BtlState.SiegeSide = -1;
    BtlState.TurnNo = 3;
  }
  // Plays the scene of `kind` from its first step; the number of steps played.
  static int Play(int kind, int k = 0) {
    BtlState.EngageKind = static_cast<std::int8_t>(kind);
    BtlState.SceneStep = 0;
    BtlState.Scene = static_cast<std::int8_t>(k);
    int steps = 1;
    for (;;) {
      const int tile = PlayStratagemClashStep(BtlState.SceneStep);
      if (tile == kClashEnd || tile == kClashStay) return steps;
      ++BtlState.SceneStep;
      ++steps;
    }
  }
};

TEST_F(StratagemsTest, AmbushWithTheFireThatFollows) {
  BtlSide[0].Gunbai = 90;
  Draw(30, 0);  // 0 + 10 is not above 90 div 9 + 30: not seen
  Draw(60, 10);
  Draw(10, 5);  // the ambush: 300 + 10 + 50 troops, 25 morale
  Draw(60, 0);  // 20 < 90: the follow-up stands
  Draw(5, 3);   // fire
  Draw(60, 0);
  Draw(10, 0);
  Draw(6, 1);  // the fire: 289 + 50, then 9640 div 2 + 400
  Play(8);
  EXPECT_EQ(BtlState.StratResult, 2);
  EXPECT_EQ(BtlState.FollowUpTrap, 23);
  EXPECT_EQ(BtlSide[1].SideTroops, 10000 - 360 - 339 - 5220);
  EXPECT_EQ(BtlSide[1].Morale, 0);
  EXPECT_EQ(BtlSide[0].SideTroops, 10000);
  EXPECT_EQ(Syou[1].Merit, 30);  // the staff officer who planned it
}

TEST_F(StratagemsTest, AmbushSeenThroughCostsTheAmbusher) {
  Syou[40].Heihou = 60;
  Draw(30, 0);  // 60 > 0 div 9 + 30: the vanguard sees it
  Draw(60, 40);
  Draw(10, 0);  // the ambusher loses 300 + 40 troops and 20 morale
  EXPECT_EQ(Play(8), 11);
  EXPECT_EQ(BtlState.StratResult, 0);
  EXPECT_EQ(BtlSide[0].SideTroops, 10000 - 340);
  EXPECT_EQ(BtlSide[0].Morale, 30);
  EXPECT_EQ(BtlSide[1].SideTroops, 10000);
}

// A failed march ambush (code 8): an earlier exchange's change of the acting side is not applied
// again; the target strikes back only when one of its commanders saw it.
TEST_F(StratagemsTest, FailedMarchAmbushAppliesNoStaleLoss) {
  for (const int result : {-1, 0}) {
    SetUp();
    BtlSide[0].LastDamage = -500;
    BtlSide[1].LastDamage = -700;
    BtlState.StratResult = static_cast<std::int8_t>(result);
    if (result == 0) {
      Draw(250, 10);
      Draw(250, 20);
    }
    ApplyStratagemLoss(8);
    EXPECT_EQ(BtlSide[0].SideTroops, 10000) << result;
    EXPECT_EQ(BtlSide[1].SideTroops, result == 0 ? 10000 - 330 : 10000) << result;
  }
}

TEST_F(StratagemsTest, SurrenderDemandByTheCommandersLoyalty) {
  struct Case {
    int loyalty, fidelity;
    int result;
  };
  for (const Case& c : {Case{0, 0, 2}, Case{LoyaltyLeader, 3, 0}, Case{5, 5, 0}}) {
    SetUp();
    Syou[40].Loyalty = static_cast<std::int8_t>(c.loyalty);
    Syou[40].Fidelity = static_cast<std::int8_t>(c.fidelity);
    Draw(3, 0);  // t + 2 - 0 against the loyalty
    if (!(2 < c.loyalty)) Draw(3, 0);
    Play(10);
    EXPECT_EQ(BtlState.StratResult, c.result) << "loyalty " << c.loyalty;
  }
}

TEST_F(StratagemsTest, SurrenderDemandToASideWithoutCommanders) {
  for (const int troops : {1900, 3000}) {
    SetUp();
    BtlSide[1].Vanguard = 0;
    BtlSide[1].SideTroops = troops;
    Draw(3, 2);  // the ratio 10001 div (troops + 1) must reach 5
    Play(10);
    EXPECT_EQ(BtlState.StratResult, troops == 1900 ? 2 : -1) << troops;
  }
}

TEST_F(StratagemsTest, BetrayalWinsTheTemptedCommanderOver) {
  BtlSide[1].Staff = 41;
  Person(41, 2, PlaceHQ, 3).Loyalty = 0;
  Syou[41].Fidelity = 0;
  Draw(3, 0);
  Draw(3, 0);  // he does not refuse
  Draw(60, 0);
  Draw(10, 0);
  Draw(3, 0);
  Draw(3, 0);  // his loyalty to his new warlord
  Play(11, 1);
  EXPECT_EQ(BtlState.StratResult, 2);
  EXPECT_EQ(BtlSide[1].CmdStatus[1], -5);
  EXPECT_EQ(BtlSide[1].Morale, 0);
  EXPECT_EQ(Syou[41].SyouGun, 1);
  EXPECT_EQ(BtlSide[1].SideTroops, 10000 - (300 + 50) - 10000 / 9);
}

TEST_F(StratagemsTest, SurrenderOfferAndDefectionFailWhenChanceOutweighsTactics) {
  for (const int kind : {12, 13}) {
    SetUp();
    BtlSide[0].Gunbai = 10;
    Draw(30, 25);
    Draw(30, 5);  // 20 >= 10
    Play(kind);
    EXPECT_EQ(BtlState.StratResult, -1) << kind;
    EXPECT_EQ(BtlSide[1].CmdStatus[0], 0) << kind;
    EXPECT_EQ(Syou[40].SyouGun, 2) << kind;
  }
}

TEST_F(StratagemsTest, ExposedFeignerSlainHandsOverToTheDuelResult) {
  Syou[40].Heihou = 50;
  Syou[20].Health = 30;
  Draw(45, 30);  // 30 + 50 > 76: the vanguard sees through it
  Draw(60, 0);
  Draw(10, 0);   // the feigner's side pays
  Draw(50, 20);  // a wound of 40 against 30 health
  Play(14);
  EXPECT_EQ(BtlState.EngageKind, 4);
  EXPECT_EQ(BtlState.SceneStep, 40);
  EXPECT_EQ(BtlState.DuelResult, 100);
  EXPECT_EQ(Syou[20].Health, 0);
  EXPECT_EQ(BtlSide[0].CmdStatus[0], -4);
  EXPECT_EQ(BtlSide[0].Morale, 0);
}

TEST_F(StratagemsTest, BeautyTrapWithoutALeaderIsResisted) {
  BtlSide[1].Vanguard = 0;
  const TSyou nobody = Syou[0];
  EXPECT_EQ(Play(15), 26);
  EXPECT_EQ(BtlState.StratResult, -1);
  EXPECT_EQ(BtlState.TurnNo, 2);
  EXPECT_EQ(Syou[0].Health, nobody.Health);
  EXPECT_EQ(Syou[0].Fidelity, nobody.Fidelity);
}

TEST_F(StratagemsTest, BeautyTrapEndsInTheAssassination) {
  Syou[40].Fidelity = 0;
  Syou[40].Health = 30;
  Draw(4, 0);  // the leader does not resist
  Draw(60, 0);
  Draw(10, 0);
  Draw(2, 0);   // no retainer shields him
  Draw(50, 30);
  Play(15);
  EXPECT_EQ(BtlState.StratResult, 2);
  EXPECT_EQ(BtlState.DuelResult, 102);
  EXPECT_EQ(BtlState.EngageKind, 4);
  EXPECT_EQ(BtlSide[1].CmdStatus[0], -4);
  EXPECT_EQ(Syou[40].Health, 0);
}

}  // namespace
}  // namespace battle_test
