// The battle forecast: the troop and route term, the defence type by where the owner's army camps,
// the likely defenders and the commanders' term.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "battle/campaign.h"
#include "battle/forecast.h"
#include "campaign_fixture.h"
#include "platform/rnd.h"

namespace campaign_test {
namespace {

class ForecastTest : public CampaignTest {};

TEST_F(ForecastTest, TermByRouteKindWhateverTheDraws) {
  struct Case {
    int kind;
    int route;  // the route part of the term
  };
  const Case cases[] = {{0, 4},    {10, 2},  {20, 0},   {24, -4},  {28, -15},
                        {30, -2},  {34, -6}, {38, -17}, {40, -11}, {44, -15}};
  platform::SetRandomSource(nullptr);
  for (const std::uint32_t seed : {1u, 77u, 4096u}) {
    platform::SeedRandom(seed);
    for (const Case& c : cases) {
      SCOPED_TRACE("kind " + std::to_string(c.kind) + ", seed " + std::to_string(seed));
      BtlState.RouteKind = static_cast<std::int8_t>(c.kind);
      // Equal armies of 5000: ratio parts +2 and -2, a large attacker +3, a large defender -3.
      EXPECT_EQ(CalcForecastTerm(5000, 5000), c.route);
      // 1000 against nobody: +9, 0, a small attacker -5, and the empty city +50 +15 +7.
      EXPECT_EQ(CalcForecastTerm(1000, 0), 76 + c.route);
    }
  }
}

TEST_F(ForecastTest, SmallArmiesCountAgainstTheirSide) {
  BtlState.RouteKind = 20;
  // With every threshold at its lowest (100, 300, 2000): 50 men are below all three.
  EXPECT_EQ(CalcForecastTerm(50, 5000), 0 - 9 - 50 - 15 - 5 - 3);
  EXPECT_EQ(CalcForecastTerm(5000, 250), 9 - 0 + 3 + 15 + 7);
}

// An army of -1 soldiers (the independents' "unset" value, as a bad file may bring it) counts as
// no army at all, on either side, and divides nothing by zero.
TEST_F(ForecastTest, AnUnsetArmyCountsAsNone) {
  BtlState.RouteKind = 20;
  EXPECT_EQ(CalcForecastTerm(1000, -1), 9 - 0 - 5 + 50 + 15 + 7);
  EXPECT_EQ(CalcForecastTerm(-1, 5000), 0 - 9 - 50 - 15 - 5 - 3);
}

TEST_F(ForecastTest, DefenceTypeByTheOwnersCamp) {
  constexpr int kNeighbour = 7;
  MakeCity(kNeighbour, Sjis(u8"陳留"));
  Tosi[kNeighbour].Owner = 2;
  struct Case {
    const char* what;
    int camp;       // warlord 2's camp city
    int kind;       // route kind from that camp to the target
    bool flooded;   // a flood star on the camp, in state 0
    int expected;
  };
  const Case cases[] = {
      {"no camp", 0, 10, false, DefGarrison},
      {"camped in the target", kTarget, 10, false, DefCampArmy},
      {"next door over a road", kNeighbour, 10, false, DefNearArmy},
      {"next door over a pass", kNeighbour, 30, false, DefNearArmy},
      {"next door over a river", kNeighbour, 44, false, DefNearArmy},
      {"next door over an unpaved road", kNeighbour, 20, false, DefGarrison},
      {"next door over a plank road", kNeighbour, 38, false, DefGarrison},
      {"next door but flooded", kNeighbour, 10, true, DefGarrison},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Unlink(kNeighbour);
    Unlink(kTarget);
    Link(kCamp, kTarget, 10);
    Link(kNeighbour, kTarget, c.kind);
    Gun[2].CampTosi = static_cast<std::int8_t>(c.camp);
    Gun[2].Troops = Gun[2].Food = 8000;
    Tosi[kNeighbour].EventStar = c.flooded ? 5 : 0;
    Tosi[kNeighbour].EventState = 0;
    InitBtl(0, 1, kTarget);
    BtlSide[0].SideTroops = 5000;
    const TBtlForecast f = ForecastBtl();
    EXPECT_EQ(BtlState.DefenceType, c.expected);
    if (c.expected == DefGarrison) {
      EXPECT_EQ(f.armyScore, 0);
    }
  }
}

TEST_F(ForecastTest, LikelyDefendersAndTheCommandersTerm) {
  Tosi[kTarget].Garrison = 5000;
  Seat(20, u8"孫策", 2, 0, 5, 1);
  Seat(21, u8"周瑜", 2, 1, 1, 6);
  Tosi[kTarget].Officer0 = 20;
  Tosi[kTarget].Officer1 = 21;
  Syou[20].Place = Syou[21].Place = kTarget;
  Gun[2].Seat.Fill(0);
  InitBtl(0, 1, kTarget);
  BtlSide[0].SideTroops = 5000;
  BtlSide[0].Vanguard = kChancellor;  // 武 3, 智 3
  BtlSide[0].Staff = kStrategist;     // 智 5
  // The garrison's officers: 4 × (3 − 5) + 4 × (5 − 6) = −12 on top of the even term of a road.
  TBtlForecast f = ForecastBtl();
  EXPECT_EQ(f.vanguard, 20);
  EXPECT_EQ(f.staff, 21);
  EXPECT_EQ(f.score, 2 - 12);

  // A local power holds the city alone.
  Tosi[kTarget].LocalPower = 115;
  Syou[115].Bu = 4;
  Syou[115].Chi = 2;
  f = ForecastBtl();
  EXPECT_EQ(f.vanguard, 115);
  EXPECT_EQ(f.staff, 0);
  EXPECT_EQ(f.score, 2 + 4 * (3 - 4) + 4 * (5 - 2));

  // The same person in both officer posts leads alone.
  Tosi[kTarget].LocalPower = 0;
  Tosi[kTarget].Officer1 = 20;
  f = ForecastBtl();
  EXPECT_EQ(f.vanguard, 20);
  EXPECT_EQ(f.staff, 0);
}

TEST_F(ForecastTest, ArmyInTheCityIsScoredAgainstItsUsableTroops) {
  Gun[2].CampTosi = kTarget;
  Tosi[kTarget].CampGun = 2;
  Tosi[kTarget].Garrison = 5000;
  Gun[2].Troops = 20000;
  Gun[2].Food = 5000;  // the army can field no more men than it can feed
  Seat(20, u8"孫策", 2, 0, 3, 3);
  InitBtl(0, 1, kTarget);
  BtlSide[0].SideTroops = 5000;
  BtlSide[0].Vanguard = kChancellor;
  const TBtlForecast f = ForecastBtl();
  EXPECT_EQ(BtlState.DefenceType, DefCampArmy);
  EXPECT_EQ(f.vanguard, 20);
  EXPECT_EQ(f.staff, 0);  // the same person would hold both posts
  EXPECT_EQ(f.score, 2);
  EXPECT_EQ(f.armyScore, 2);
}

}  // namespace
}  // namespace campaign_test
