// The settlement of a battle: spoils, the fall or defence of the city, the commanders' fate, the
// emperor's city and the end and pursuit scenes.
#include <gtest/gtest.h>

#include "battle/aftermath.h"
#include "battle/battle_machine.h"
#include "battle_world.h"

namespace battle_test {
namespace {

// Warlord 2 attacks city 5 of warlord 3 (two computers, a battle not shown).
class AftermathTest : public BattleWorld {
 protected:
  void SetUp() override {
    BattleWorld::SetUp();
    MakeWarlord(1, 1, u8"甲");
    MakeWarlord(2, 2, u8"乙");
    MakeWarlord(3, 3, u8"丙");
    GiveCity(1, 1);
    GiveCity(2, 2);
    GiveCity(5, 3);
    GiveCity(6, 3);
    Person(20, 2, PlaceHQ, 2);
    Person(10, 3, 5, 0);
    Person(11, 3, 5, 1);
    SetSide(0, 2, 0, 20, 0, 8000);
    SetSide(1, 3, 5, 10, 0, 5000);
    BtlSide[0].Morale = 40;
  }
};

// Prisoners: (valour + tactics + morale + 300 when destroyed) per thousand troops of the beaten
// side plus a share of the rest, bounded by the winner's stock limit and by what the loser has.
TEST_F(AftermathTest, SpoilsFollowTheBeatenArmysStrength) {
  struct Case {
    const char* what;
    bool destroyed;
    int defence_type, winner_troops, loser_troops, prisoners;
  };
  const Case cases[] = {
      {"a beaten garrison", false, 0, 8000, 12345, 50 * 12 + 345 / 3},
      {"a destroyed army", true, 0, 8000, 12345, 350 * 12 + 345 / 2},
      {"a field army near a rich city, more than it has", false, 1, 8000, 500, 500},
      {"the winner at the stock limit", false, 0, 999500, 12345, 499},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Tosi[5].Develop = 300;
    BtlState.DefenceType = static_cast<std::int8_t>(c.defence_type);
    BtlSide[0].SideTroops = c.winner_troops;
    BtlSide[1].SideTroops = c.loser_troops;
    BtlSide[0].SideFood = 1000;
    BtlSide[1].SideFood = 5678;
    BtlSide[0].Gunbai = 30;
    Draw(100, 10);
    TakeBtlSpoils(c.destroyed, 0);
    EXPECT_EQ(BtlSide[0].SideTroops, c.winner_troops + c.prisoners);
    EXPECT_EQ(BtlSide[1].SideTroops, c.loser_troops - c.prisoners);
    // Food: (10 + 30 + 0 + 40 + 170 when destroyed) per thousand plus a share of the rest.
    const int food = c.destroyed ? 250 * 5 + 678 / 2 : 80 * 5 + 678 / 3;
    EXPECT_EQ(BtlSide[0].SideFood, 1000 + food);
    EXPECT_EQ(BtlSide[1].SideFood, 5678 - food);
  }
}

TEST_F(AftermathTest, FallenCityChangesHandsAndItsOfficersFleeOrAreTaken) {
  Gun[2].Fame = 100;
  Gun[3].Fame = 100;
  Tosi[5].Garrison = 50;
  Draw(300, 100);  // losses in flight: 100 + 50 x 12
  Draw(20, 0);     // the vanguard survives
  Draw(80, 0);     // and is not captured: he flees to the neighbour city 6
  Draw(20, 0);     // the second officer survives
  Draw(80, 50);
  Draw(80, 0);
  Draw(80, 79);  // and is captured
  Draw(6, 5);
  Draw(6, 5);    // he accepts service with the victor
  Draw(3, 1);
  Draw(3, 1);
  Draw(100, 0);
  ResolveTosiFall(FallDefBeaten);
  EXPECT_EQ(Tosi[5].Owner, 2);
  EXPECT_EQ(Tosi[5].Garrison, 150);
  EXPECT_EQ(Gun[2].Fame, 104);  // a rebel army gains 5 - (5 div 6 + 1)
  EXPECT_EQ(Gun[3].Fame, 97);
  EXPECT_EQ(Gun[2].TosiCount, 2);
  EXPECT_EQ(Gun[3].TosiCount, 1);
  EXPECT_EQ(Syou[10].Place, 6);
  EXPECT_EQ(Tosi[6].Officer0, 10);
  EXPECT_EQ(Syou[10].Life, 4);
  EXPECT_EQ(Syou[11].SyouGun, 2);  // keeps his post in the city, now the victor's
  EXPECT_EQ(Syou[11].Loyalty, 2);
  EXPECT_EQ(Tosi[5].Officer0, 0);
  EXPECT_EQ(Tosi[5].Officer1, 11);
  EXPECT_TRUE(Said(u8"が捕獲されました。"));
  EXPECT_TRUE(Said(u8"が帰順しました。"));
  ExpectRosterConsistent();
  // 4300 troops left after the flight; prisoners (10 + 0 + 40) x 4 + 300 div 3.
  EXPECT_EQ(BtlSide[1].SideTroops, 4300 - 300);
  EXPECT_EQ(BtlSide[0].SideTroops, 8000 + 300);
  EXPECT_TRUE(Said(u8"に逃走しました。"));
}

TEST_F(AftermathTest, FieldArmyBeatenWithFewTroopsLosesThemAll) {
  BtlState.AtkSide = 1;
  BtlState.DefSide = 0;
  BtlSide[1].SideTosi = 0;
  BtlSide[1].SideTroops = 40;
  Draw(300, 299);
  Draw(20, 0);
  Draw(80, 0);
  Draw(100, 0);
  ResolveTosiFall(HoldAtkBeaten);
  EXPECT_EQ(BtlSide[1].SideTroops, 0);
  EXPECT_EQ(Tosi[5].Owner, 3);
}

// A wandering army that takes a city where another army camps drives that army out: dispersed when
// its warlord keeps another city, moved on otherwise; the wanderer camps in its new city.
TEST_F(AftermathTest, WanderingArmyTakesACampCity) {
  Gun[2].TosiCount = 0;
  Tosi[2].Owner = 0;
  Gun[2].Rank = RankWandering;
  Gun[3].CampTosi = 5;
  Tosi[5].CampGun = 3;
  Tosi[5].Officer0 = 0;
  Tosi[5].Officer1 = 0;
  Syou[10].Place = PlaceHQ;
  Syou[11].Place = PlaceHQ;
  BtlSide[1].Vanguard = 0;
  ResolveTosiFall(FallDefRetreated);
  EXPECT_EQ(Tosi[5].Owner, 2);
  EXPECT_EQ(Gun[3].CampTosi, 0);
  EXPECT_EQ(Gun[2].CampTosi, 5);
  EXPECT_EQ(Tosi[5].CampGun, 2);
  EXPECT_GT(Gun[2].Rank, RankWandering);
}

TEST_F(AftermathTest, TwoVanguardsSlainInOneExchangeBothDie) {
  BtlState.Scene = BtlDefBeaten;
  BtlSide[0].CmdStatus[0] = -4;
  BtlSide[1].CmdStatus[0] = -4;
  Syou[20].Health = 0;
  Syou[10].Health = 0;
  Draw(300, 0);
  Draw(20, 0);  // officer 11 survives
  Draw(80, 0);  // and flees to city 6
  Draw(100, 0);
  SettleBtl();
  EXPECT_EQ(Syou[10].Status, StDead);
  EXPECT_EQ(Syou[20].Status, StDead);
  EXPECT_EQ(Tosi[5].Owner, 2);
  EXPECT_TRUE(Said(u8"陥落しました。"));
  ExpectRosterConsistent();
}

// After every outcome, every person in play holds exactly one post in a city of his own warlord.
TEST_F(AftermathTest, EveryOutcomeLeavesAConsistentRoster) {
  struct Case {
    int outcome;
    std::vector<std::pair<int, int>> draws;
  };
  const Case cases[] = {
      {BtlAtkFailed, {}},
      {BtlDefBeaten, {{300, 0}, {20, 0}, {80, 0}, {20, 0}, {80, 0}, {100, 0}}},
      {BtlDefRetreated, {}},
      {BtlAtkBeaten, {{300, 0}, {20, 0}, {80, 0}, {100, 0}}},
      {BtlTalksAtk, {{3, 0}, {3, 0}, {20, 0}, {80, 0}, {100, 0}}},
      {BtlTalksDef, {{3, 0}, {3, 0}, {100, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    SetUp();
    BtlState.Scene = static_cast<std::int8_t>(c.outcome);
    for (const auto& [bound, value] : c.draws) Draw(bound, value);
    SettleBtl();
    ExpectRosterConsistent();
    EXPECT_EQ(Tosi[5].Owner, c.outcome == BtlDefBeaten || c.outcome == BtlDefRetreated || c.outcome == BtlTalksAtk ? 2 : 3);
    EXPECT_EQ(script_.Report(), "");
  }
}

// The abdication's phase follows the emperor's city: halted when it changes hands, restarted when
// the abdicating king takes it back. The old phase decides, so the change never undoes itself.
TEST_F(AftermathTest, EmperorsCityMovesTheAbdicationPhase) {
  struct Case {
    int phase, rank, outcome, expected;
  };
  for (const Case& c : {Case{PhaseZenjou, RankRebel, BtlDefBeaten, PhaseZenjouHalt},
                        Case{PhaseZenjouHalt, RankAbdicating, BtlDefRetreated, PhaseZenjou},
                        Case{PhaseZenjouHalt, RankRebel, BtlDefRetreated, PhaseZenjouHalt},
                        Case{PhaseZenjou, RankAbdicating, BtlAtkFailed, PhaseZenjou}}) {
    SetUp();
    UseRealRandom();  // the adviser's choice draws for every candidate
    Gun[GunKan].CampTosi = 5;
    Gun[2].Rank = static_cast<std::int8_t>(c.rank);
    GamePhase = static_cast<std::int8_t>(c.phase);
    BtlState.Scene = static_cast<std::int8_t>(c.outcome);
    if (c.outcome == BtlDefRetreated) Tosi[5].Owner = 2;
    EndBtl();
    EXPECT_EQ(GamePhase, c.expected) << "phase " << c.phase << " outcome " << c.outcome;
  }
}

TEST_F(AftermathTest, EmperorThanksThePlayerOnlyForTakingHisCity) {
  for (const int outcome : {BtlDefBeaten, BtlAtkFailed}) {
    SetUp();
    UseRealRandom();
    Syou[SyouTensi].Name = Sjis(u8"帝");
    Syou[SyouTensi].Status = StNormal;
    Gun[GunKan].CampTosi = 5;
    BtlSide[0].SideGun = 1;
    BtlSide[0].Vanguard = 1;
    BtlState.Scene = static_cast<std::int8_t>(outcome);
    EndBtl();
    EXPECT_EQ(Said(u8"すべて臣にお任せ下さい。"), outcome == BtlDefBeaten);
    EXPECT_EQ(Said(u8"帝都を落とせないとは"), outcome == BtlAtkFailed);
  }
}

TEST_F(AftermathTest, EndBtlSendsTheArmiesHomeAndDamagesTheCity) {
  BtlState.Scene = BtlAtkFailed;
  BtlState.TurnNo = 3;
  Tosi[5].Develop = 400;
  Tosi[5].Support = 50;
  Tosi[5].EventStar = 2;
  Gun[2].Troops = 100;
  Tosi[5].Garrison = 0;
  BtlSide[0].SideTroops = 7000;
  BtlSide[1].SideTroops = 4000;
  BtlSide[1].Staff = SyouRebels;
  Syou[SyouRebels].Status = StNormal;
  EndBtl();
  EXPECT_EQ(Gun[2].Troops, 7100);
  EXPECT_EQ(Tosi[5].Garrison, 4000);
  EXPECT_EQ(Tosi[5].Develop, 400 - (10 + 3 + 2));
  EXPECT_EQ(Tosi[5].Support, 50 - 4);
  EXPECT_EQ(Tosi[5].EventState, 1);
  EXPECT_EQ(Syou[SyouRebels].Status, StNotInPlay);
}

// A defector who went over during the battle and stayed in the garrison of the city that held
// leaves it for a post of his new warlord.
TEST_F(AftermathTest, DefectorLeavesTheCityThatHeld) {
  BtlState.Scene = BtlAtkBeaten;
  Syou[11].SyouGun = 2;
  Draw(300, 0);
  Draw(20, 0);
  Draw(80, 0);
  Draw(100, 0);
  SettleBtl();
  EXPECT_EQ(Syou[11].Place, 2);
  ExpectRosterConsistent();
}

TEST_F(AftermathTest, EndSceneUnshownSpeaksNothingAndHandsOver) {
  BtlState.Scene = BtlAtkFailed;
  int steps = 1;
  while (StepBtlEnd()) ++steps;
  EXPECT_EQ(steps, 9);
  EXPECT_EQ(BtlState.SceneStep, 8);
  EXPECT_TRUE(Shown().empty());
}

// A pursuit against an enemy that was ready costs side 0 troops and wounds its commanders, who
// keep at least 1 health; the chancellor then speaks of his narrow escape.
TEST_F(AftermathTest, PursuitOfAReadyEnemyFails) {
  BtlSide[0].SideGun = 1;
  BtlSide[0].Vanguard = 1;
  BtlSide[0].Staff = 0;
  BtlSide[0].SideTroops = 9000;
  BtlSide[1].Gunbai = 40;
  Syou[1].Health = 20;
  BtlState.Scene = BtlDefRetreated;
  AnswerWith({SWAnswerYes});
  Draw(30, 5);   // 0 < 5 + 40: the enemy may be ready
  Draw(30, 10);  // 10 < 40: it was
  Draw(6, 2);    // loss 900 + 400
  Draw(25, 24);  // wound 39
  Draw(2, 1);
  int steps = 1;
  while (StepBtlPursuit()) ++steps;
  EXPECT_EQ(steps, 30);
  EXPECT_EQ(BtlState.StratResult, -1);
  EXPECT_EQ(BtlSide[0].SideTroops, 9000 - 1300);
  EXPECT_EQ(Syou[1].Health, 1);
  EXPECT_TRUE(Said(u8"何とか逃げ切れたか"));
}

}  // namespace
}  // namespace battle_test
