// The computer's picture of strength and its war decisions: strength values, usable troops and city
// defence, route kinds and costs, treaties, the per-city tables, the picks, and the attacks and
// roaming of landed and wandering warlords.
#include <gtest/gtest.h>

#include <utility>

#include "battle/battle_state.h"
#include "battle/campaign.h"
#include "platform/rnd.h"
#include "state/tables.h"
#include "turn/evaluation.h"
#include "turn/routes.h"
#include "turn/treaty.h"
#include "world_fixture.h"

namespace turn_test {
namespace {

// Every draw gives `value` (0 unless a test says otherwise): no selection is noisy.
class FixedRandom final : public platform::RandomSource {
 public:
  int Draw(int n) override { return n <= 0 ? 0 : std::min(value, n - 1); }
  void Seed(std::uint32_t) override {}
  int value = 0;
};

class EvaluationTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ClearBtl();  // no battle of an earlier test is left
    platform::SetRandomSource(&fixed_);
    ActGun = 2;
    YearTick = 60;
    GunLeft = 6;
    for (int w = GunFirst; w <= GunActorLast; ++w) {
      Gun[w].Rank = RankRebel;
      Gun[w].TurnInterval = 4;
    }
  }

  static void City(int c, int owner, std::int32_t garrison, std::int32_t food = 100000) {
    Tosi[c].Owner = static_cast<std::uint8_t>(owner);
    Tosi[c].Garrison = garrison;
    Tosi[c].TosiFood = food;
  }
  static void Link(int a, int b, int kind) {
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
      for (int j = 1; j <= LinkCount; ++j) {
        if (Tosi[from].Link[j] != 0 && Tosi[from].Link[j] != to) continue;
        Tosi[from].Link[j] = static_cast<std::uint8_t>(to);
        Tosi[from].RouteKind[j] = static_cast<std::uint8_t>(kind);
        break;
      }
    }
  }
  // Warlord w's field army of `troops` men and as much food, camped in city c.
  static void Army(int w, int c, std::int32_t troops) {
    Gun[w].CampTosi = static_cast<std::int8_t>(c);
    Tosi[c].CampGun = static_cast<std::int8_t>(w);
    Gun[w].Troops = troops;
    Gun[w].Food = troops;
  }
  // A vassal of w in headquarters seat `seat`, a warrior of 武 bu and 智 chi in full health.
  static void Vassal(int p, int w, int seat, int bu, int chi) {
    TSyou& s = Syou[p];
    s.Name = "p";
    s.Status = StNormal;
    s.SyouGun = static_cast<std::uint8_t>(w);
    s.SyouClass = ClassBukan;
    s.Place = PlaceHQ;
    s.Slot = static_cast<std::int8_t>(seat);
    s.Bu = static_cast<std::int8_t>(bu);
    s.Chi = static_cast<std::int8_t>(chi);
    s.Health = s.HealthMax = 60;
    s.Loyalty = 4;
    for (int k = 0; k < SkillCount; ++k) s.Skill(k) = 30;
    Gun[w].Seat[seat] = static_cast<std::uint8_t>(p);
  }

  FixedRandom fixed_;
};

TEST_F(EvaluationTest, StrengthValues) {
  Syou[1].Bu = 10;
  Syou[2].Chi = 8;
  Syou[3].Bu = 9;
  Syou[4].Chi = 7;
  Syou[5].Bu = 8;
  Syou[5].Chi = 8;
  struct Case {
    std::int32_t men;
    int a, b, value;
  };
  const Case cases[] = {
      {2000, 1, 2, 217},   // base 7, scaled for fewer than 2500 men
      {12000, 3, 4, 256},  // base 22
      {6000, 5, 0, 256},   // a lone commander is his own strategist: base 16 + 96 + 144
      {0, 0, 0, 1},        // nobody at all
      {2499, 0, 0, 9 * 2500 / 2500 + 1},  // scaled, and so one above 2500 men
      {2500, 0, 0, 9},
      {3000, 0, 0, 11},
      {3001, 0, 0, 13},
      {15000, 0, 0, 25},
      {15001, 0, 0, 27},
      {30000, 0, 0, 35},
      {30001, 0, 0, 35},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CalcStrength(c.men, c.a, c.b), c.value) << c.men << " men";
  }
}

TEST_F(EvaluationTest, UsableTroopsAndCityDefence) {
  City(3, 1, 7, 100);
  City(4, 1, 9000, 9000);
  City(5, 1, 1000, 1000);
  City(6, 1, 1000, 1000);
  City(7, 2, 1000, 500);
  Link(3, 4, 10);
  Link(3, 5, 24);
  Link(3, 6, 34);
  Gun[1].Troops = 20000;
  Gun[1].Food = 15000;
  EXPECT_EQ(GetUsableTroops(1, 0), 15000) << "no more men than the food feeds";
  EXPECT_EQ(GetUsableTroops(0, 7), 500) << "the garrison at most its food";
  EXPECT_EQ(GetUsableTroops(0, 3), 7) << "no camp: the whole garrison";
  EXPECT_EQ(GetUsableTroops(0, 0), 0);
  Army(1, 3, 15000);
  EXPECT_EQ(GetUsableTroops(0, 3), 4) << "the larger half of 7";
  EXPECT_EQ(GetUsableTroops(0, 4), 4500);
  // The court's city is halved too, the court having a camp (the emperor's city).
  City(8, GunKan, 1001);
  Gun[GunKan].CampTosi = 8;
  EXPECT_EQ(GetUsableTroops(0, 8), 501);

  EXPECT_EQ(GetTosiDefence(3), 4) << "the camp city counts its garrison alone";
  EXPECT_EQ(GetTosiDefence(4), 15000) << "a road to the camp brings the army";
  EXPECT_EQ(GetTosiDefence(5), 500) << "no help over an unpaved road";
  EXPECT_EQ(GetTosiDefence(6), 500) << "no help over a plank road";
  Tosi[3].EventStar = 5;
  Tosi[3].EventState = 0;
  EXPECT_EQ(GetTosiDefence(4), 4500) << "a flood on the camp, in any state, keeps the army at home";
}

TEST_F(EvaluationTest, RouteKindsAndCosts) {
  Link(3, 4, 20);
  Link(3, 5, 44);
  Link(3, 6, 10);
  EXPECT_EQ(GetRouteKind(0, 3, 4), 20);
  EXPECT_EQ(GetRouteKind(1, 3, 4), 0) << "an unpaved road is no direct link";
  EXPECT_EQ(GetRouteKind(1, 3, 5), 44);
  EXPECT_EQ(GetRouteKind(2, 3, 6), 0) << "an unknown mode";
  EXPECT_EQ(GetRouteKind(0, 3, 9), 0) << "no link";
  const std::pair<int, int> costs[] = {{10, 100}, {19, 100}, {20, 116}, {24, 132}, {25, 136}, {26, 212},
                                       {28, 240}, {30, 110}, {33, 125}, {34, 154}, {38, 190}, {40, 155},
                                       {44, 199}, {49, 254}, {0, 100},  {50, 100}};
  for (const auto& [kind, cost] : costs) {
    Tosi[3].RouteKind[1] = static_cast<std::uint8_t>(kind);
    EXPECT_EQ(GetRouteCost(3, 1), cost) << "kind " << kind;
  }
  EXPECT_EQ(GetRouteCost(3, 0), 100);
  EXPECT_EQ(GetRouteCost(3, 7), 100);
}

TEST_F(EvaluationTest, TreatySeasons) {
  struct Case {
    std::int16_t code2, code6;
    int seasons;
  };
  const Case cases[] = {{506, 0, 5}, {506, 702, 7}, {-506, 0, 0}, {306, 502, 5}, {0, 0, 0}, {603, 0, 0}};
  for (const Case& c : cases) {
    Gun[2].Treaty = c.code2;
    Gun[6].Treaty = c.code6;
    EXPECT_EQ(GetTreatySeasons(2, 6), c.seasons) << c.code2 << " / " << c.code6;
    EXPECT_EQ(GetTreatySeasons(6, 2), c.seasons) << c.code2 << " / " << c.code6;
  }
  Gun[2].Treaty = 508;
  EXPECT_EQ(GetTreatySeasons(2, 8), 0) << "the independents hold no treaty";
  EXPECT_EQ(GetTreatySeasons(0, 2), 0);
}

// A small land: warlord 2 camps in city 3 with its second city 4 next to it; warlord 3's city 5 and
// warlord 4's army in city 6 are its neighbours.
class WarTest : public EvaluationTest {
 protected:
  // City c becomes a fortress no army here would attack: a huge garrison under a great commander.
  static void Fortify(int c) {
    Tosi[c].Garrison = 900000;
    Vassal(50, 3, 5, 6, 6);
    Tosi[c].Officer0 = 50;
  }
  void SetUp() override {
    EvaluationTest::SetUp();
    City(3, 2, 2000);
    City(4, 2, 2000);
    City(5, 3, 2000);
    City(6, 4, 2000);
    City(7, 3, 2000);
    Link(3, 4, 10);
    Link(3, 5, 24);
    Link(3, 6, 10);
    Link(5, 7, 10);
    Army(2, 3, 20000);
    Vassal(20, 2, 0, 5, 4);
    Vassal(21, 2, 1, 2, 6);
    Army(4, 6, 6000);
    Vassal(40, 4, 0, 4, 3);
  }
};

TEST_F(WarTest, CityTablesAndScores) {
  CalcTosiPower();
  // Warlord 2's army: 20000 men (base 30) under 20 (武 5) and 21 (智 6).
  const int army2 = CalcStrength(20000, 20, 21);
  EXPECT_EQ(TosiArmyPower[3], army2);
  EXPECT_EQ(TosiArmyPower[6], CalcStrength(6000, 40, 0));
  EXPECT_EQ(TosiArmyPower[5], 0);
  // The camp and its directly linked city of the same owner carry the army's defence.
  EXPECT_EQ(TosiDefPower[3], army2);
  EXPECT_EQ(TosiDefPower[4], army2);
  EXPECT_EQ(TosiDefPower[5], CalcStrength(2000, 0, 0));
  EXPECT_EQ(TosiDefPower[6], CalcStrength(6000, 40, 0));
  EXPECT_EQ(BtlState.TgtTosi, 6) << "left at the camp of the last landed warlord";

  CalcAttackScores(2);
  // Over the unpaved road (cost 132) the army weighs army2 × 100 div 132.
  EXPECT_EQ(TosiAtkScore[5], TosiDefPower[5] + 1000 - army2 * 100 / 132);
  EXPECT_EQ(TosiAtkScore[6], TosiDefPower[6] + 1000 - army2);
  EXPECT_EQ(TosiAtkScore[4], 0) << "its own city";
  EXPECT_EQ(TosiAtkScore[7], 0) << "not next to the camp";
  EXPECT_EQ(TosiThreat[3], TosiDefPower[3] + 1000 - TosiArmyPower[6]);
  EXPECT_EQ(TosiThreat[4], 0) << "no hostile army next to it";

  // A treaty spares the neighbour from the threat, not from the score.
  Gun[2].Treaty = 304;
  Gun[4].Treaty = 302;
  CalcAttackScores(2);
  EXPECT_EQ(TosiThreat[3], 0);
  EXPECT_GT(TosiAtkScore[6], 0);

  // Without a camp a landed warlord scores no target, but its cities still feel the threat.
  Gun[2].Treaty = Gun[4].Treaty = 0;
  Tosi[3].CampGun = 0;
  Gun[2].CampTosi = 0;
  CalcTosiPower();
  CalcAttackScores(2);
  for (int c = TosiFirst; c <= TosiLast; ++c) EXPECT_EQ(TosiAtkScore[c], 0) << "city " << c;
  EXPECT_GT(TosiThreat[3], 0);
}

TEST_F(WarTest, PicksTakeTheLowerScoreWithinTheDraws) {
  TosiAtkScore.Fill(0);
  TosiThreat.Fill(0);
  TosiAtkScore[5] = 990;
  TosiAtkScore[7] = 990;
  struct Case {
    int kept, candidate;  // the draws for city 7: added to the kept score, to the candidate's
    int target;
  };
  const Case cases[] = {{3, 2, 7}, {2, 2, 5}, {0, 5, 5}};
  for (const Case& c : cases) {
    platform::ScriptedRandom draws({{6, 0}, {6, 0}, {6, c.kept}, {6, c.candidate}});
    platform::SetRandomSource(&draws);
    EXPECT_EQ(PickAiTargets().target, c.target);
    EXPECT_EQ(draws.Report(), "");
  }
  platform::SetRandomSource(&fixed_);
  TosiAtkScore[5] = 1005;
  TosiAtkScore[7] = 0;
  EXPECT_EQ(PickAiTargets().target, 0) << "nothing scoring 1005 or more is taken";
}

TEST_F(WarTest, AttacksAWeakNeighbourAndLeavesAStrongOneAlone) {
  // City 6 is weakly held (its army gone); city 5 is a fortress.
  Tosi[6].CampGun = 0;
  Gun[4].CampTosi = 0;
  Fortify(5);
  EXPECT_FALSE(DecideAiAttack());
  EXPECT_EQ(BtlState.TgtTosi, 6);
  EXPECT_EQ(BtlSide[1].SideGun, 2);
  EXPECT_EQ(BtlSide[0].SideGun, 4);
  EXPECT_GT(BtlSide[1].SideTroops, 0);
}

TEST_F(WarTest, LeavesAStrongNeighbourAloneWhenTheWeakOneIsUnderTreaty) {
  Tosi[6].CampGun = 0;
  Gun[4].CampTosi = 0;
  Fortify(5);
  Gun[2].Treaty = 504;
  Gun[4].Treaty = 502;
  EXPECT_FALSE(DecideAiAttack());
  EXPECT_EQ(BtlSide[1].SideGun, 0) << "no campaign was set up";
  EXPECT_EQ(Gun[2].Troops, 20000);
}

TEST_F(WarTest, AttackConditions) {
  struct Case {
    const char* what;
    void (*prepare)();
    bool attacks;
  };
  const Case cases[] = {
      {"a road, 2000 men", [] { Army(2, 3, 2000); }, true},
      {"an unpaved road needs 2200", [] { Army(2, 3, 2000); Fortify(6); Tosi[5].Garrison = 10; }, false},
      {"an unpaved road with 2200", [] { Army(2, 3, 2200); Fortify(6); Tosi[5].Garrison = 10; }, true},
      {"short of food", [] { Gun[2].Food = Gun[2].Troops; YearTick = 1; }, false},
      {"the camp flooded this season", [] { Tosi[3].EventStar = 5; Tosi[3].EventState = 1; }, false},
      {"plague in the target", [] { Tosi[6].EventStar = 3; Tosi[6].EventState = 2; }, false},
      {"the plague has passed", [] { Tosi[6].EventStar = 3; Tosi[6].EventState = 0; }, true},
      {"nobody to lead", [] { Syou[20].Status = StNotInPlay; Syou[21].Status = StNotInPlay; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearBtl();
    Army(2, 3, 20000);
    Gun[2].Food = 40000;
    YearTick = 60;
    City(5, 3, 2000);
    City(6, 4, 10);
    Tosi[6].CampGun = 0;
    Gun[4].CampTosi = 0;
    Tosi[3].EventStar = Tosi[6].EventStar = 0;
    Syou[20].Status = Syou[21].Status = StNormal;
    Tosi[6].Officer0 = 0;
    c.prepare();
    DecideAiAttack();
    EXPECT_EQ(BtlSide[1].SideGun == 2, c.attacks);
  }
}

TEST_F(WarTest, WanderingArmyRisesOrRoams) {
  // Warlord 5 wanders, camped in warlord 3's city 5, next to 3 (and 7).
  Gun[5].Rank = RankWandering;
  Army(5, 5, 5000);
  Vassal(60, 5, 0, 5, 5);
  ActGun = 5;
  CalcTosiPower();
  CalcAttackScores(5);
  CalcGunArmyPower(5);
  EXPECT_GT(TosiAtkScore[5], 0) << "its own camp city is scored";
  // Every score is beyond its reach: it roams, not to where it came from.
  Gun[5].ArmyPower = 0;
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    if (TosiAtkScore[c] > 0) TosiAtkScore[c] = 2000;
  }
  Gun[5].PrevCamp = 7;
  // The rising's draw, then three tries: link 3 (empty), link 2 (city 7, where it came from), link 1
  // (city 3, warlord 2's camp).
  platform::ScriptedRandom draws({{40, 0}, {6, 2}, {6, 1}, {6, 0}});
  platform::SetRandomSource(&draws);
  EXPECT_FALSE(DecideAiWander());
  EXPECT_EQ(Gun[5].CampTosi, 5) << "three failed tries move nothing";
  EXPECT_EQ(draws.Report(), "");

  // Within reach it rises in the very city it camps in.
  platform::SetRandomSource(&fixed_);
  ClearBtl();
  CalcTosiPower();
  CalcAttackScores(5);
  TosiAtkScore[3] = TosiAtkScore[7] = 2000;
  TosiAtkScore[5] = 900;
  Gun[5].ArmyPower = 100;
  DecideAiWander();
  EXPECT_EQ(BtlState.TgtTosi, 5);
  EXPECT_EQ(BtlState.RouteKind, 0);
  EXPECT_EQ(BtlSide[1].SideGun, 5);

  // A flood in its camp this season: neither rising nor roaming.
  ClearBtl();
  Army(5, 5, 5000);
  Tosi[5].EventStar = 5;
  Tosi[5].EventState = 2;
  EXPECT_FALSE(DecideAiWander());
  EXPECT_EQ(BtlSide[1].SideGun, 0);
  EXPECT_EQ(Gun[5].CampTosi, 5);
}

TEST_F(WarTest, DeadEndLeadsToItsOneNeighbour) {
  City(9, 3, 2000);
  Link(9, 7, 10);
  Gun[5].Rank = RankWandering;
  Army(5, 9, 500);  // too few men to rise
  Gun[5].PrevCamp = 7;
  ActGun = 5;
  CalcTosiPower();
  CalcAttackScores(5);
  EXPECT_FALSE(DecideAiWander());
  EXPECT_EQ(Gun[5].CampTosi, 7) << "even back where it came from";
}

TEST_F(EvaluationTest, DiplomacyPartner) {
  Gun[2].Food = 20000;
  Gun[2].Rank = RankRebel;
  ActGun = 2;
  EXPECT_EQ(ChooseDiplomacyTarget(), 1) << "the first draw, rnd(6) + 1 = 1";
  Gun[2].Food = 9999;
  EXPECT_EQ(ChooseDiplomacyTarget(), -1) << "no food for an embassy";
  Gun[2].Food = 20000;
  Gun[2].Treaty = 301;
  EXPECT_EQ(ChooseDiplomacyTarget(), -1) << "a treaty in force";
  Gun[2].Treaty = 0;
  GunLeft = 2;
  EXPECT_EQ(ChooseDiplomacyTarget(), -1) << "only two warlords left";
  GunLeft = 6;
  // A wandering warlord courts the lord of its land, who has food to spare.
  Gun[2].Rank = RankWandering;
  City(3, 4, 1000);
  Army(2, 3, 1000);
  City(6, 4, 1000);
  Army(4, 6, 10000);
  Gun[4].Food = 22000;
  EXPECT_EQ(ChooseDiplomacyTarget(), 4);
  Gun[4].Food = 20000;
  EXPECT_EQ(ChooseDiplomacyTarget(), -1) << "(20000 − 10000) × 100 div 10001 is not above 110";
}

}  // namespace
}  // namespace turn_test
