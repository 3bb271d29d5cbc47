// The city and warlord tables of both scenarios after InitScenario, and the values the roster
// derives from the persons: vassal counts, seats and garrison slots, closed seats, aide,
// administration and income.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "scenario_fixture.h"

namespace {

using scenario_test::Build;
using scenario_test::IsCity;
using scenario_test::IsRegular;
using scenario_test::Who;

// Each test rebuilds the world for its scenario number in SetUp, because the tables are globals
// and would otherwise carry over what an earlier test left in them. Tests declared with plain TEST
// call Build themselves.
class ScenarioWorldTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { Build(GetParam()); }
  int scenario() const { return GetParam(); }
};

// The parameter is the scenario number given to Build; the name generator turns 1 into the suffix
// "Scenario1".
INSTANTIATE_TEST_SUITE_P(BothScenarios, ScenarioWorldTest, ::testing::Values(1, 2),
                         [](const auto& param_info) { return "Scenario" + std::to_string(param_info.param); });

TEST_P(ScenarioWorldTest, LinksAreSymmetricAndEndWithZero) {
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    bool ended = false;
    for (int j = 1; j <= LinkCount; ++j) {
      const int d = Tosi[c].Link[j];
      SCOPED_TRACE("city " + std::to_string(c) + " link " + std::to_string(j));
      // A zero ends the list but not the loop: the remaining slots are still visited, to show that
      // they are zero too and carry no route kind.
      if (d == 0) {
        ended = true;
        EXPECT_EQ(Tosi[c].RouteKind[j], 0);
        continue;
      }
      ASSERT_FALSE(ended) << "a neighbour after the end of the list";
      // These are ASSERTs because d becomes an index into Tosi just below; a bad value has to stop
      // the test before that access.
      ASSERT_TRUE(IsCity(d));
      ASSERT_NE(d, c);
      int back = 0;
      for (int k = 1; k <= LinkCount; ++k) {
        // Slots count from 1, so back == 0 can stand for "not found", and the assertion after the
        // loop keeps it from being used as a slot.
        if (Tosi[d].Link[k] == c) back = k;
      }
      ASSERT_NE(back, 0) << "city " << d << " does not link back";
      EXPECT_EQ(Tosi[d].RouteKind[back], Tosi[c].RouteKind[j]);
      EXPECT_GE(Tosi[c].RouteKind[j], 10);
      EXPECT_LE(Tosi[c].RouteKind[j], 49);
    }
  }
}

TEST_P(ScenarioWorldTest, StaticCityFieldsAreWithinTheirRanges) {
  // City number to name image. A city missing from this map must hold -1, since 0 is a valid
  // image.
  const std::map<int, int> name_images = {{4, 0}, {7, 1}, {9, 2}, {14, 3}, {17, 4}};
  int region_counts[RegionCount + 1] = {};
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const TTosi& t = Tosi[c];
    SCOPED_TRACE("city " + std::to_string(c));
    ++region_counts[t.Region];
    const auto image = name_images.find(c);
    EXPECT_EQ(t.NameImg, image == name_images.end() ? -1 : image->second);
    EXPECT_FALSE(t.Name.Empty());
    // Length counts CP932 bytes, so 4 allows two double-byte characters.
    EXPECT_LE(t.Name.Length(), 4u);
    EXPECT_GE(t.MapX, 0);
    EXPECT_LE(t.MapX, 900 - 96);
    EXPECT_GE(t.MapY, 0);
    EXPECT_LE(t.MapY, 900 - 96);
    EXPECT_TRUE(t.Tribe <= 1 || (t.Tribe >= SyouLocalPower1 && t.Tribe <= SyouLocalPower9));
    EXPECT_LE(t.TradeDir, 4);
    EXPECT_TRUE(t.LocalPower == 0 || (t.LocalPower >= SyouLocalPower1 && t.LocalPower <= SyouBandits));
  }
  // Element 0 is skipped because regions count from 1. The six counts add up to 33, the number of
  // cities, so no city lies outside regions 1 to 6.
  EXPECT_EQ(std::vector<int>(region_counts + 1, region_counts + RegionCount + 1),
            (std::vector<int>{5, 7, 6, 6, 4, 5}));
  // Tosi has an element 0 that is no city; begin() + 1 leaves it out.
  EXPECT_EQ(std::count_if(Tosi.begin() + 1, Tosi.end(), [](const TTosi& t) { return t.Tribe == 1; }), 8);
}

TEST(ScenarioWorld, StaticCityDataIsTheSameInBothScenarios) {
  Build(1);
  // The copy must be taken before the second Build, which overwrites the same global table. It
  // starts at element 0, so first[c] and Tosi[c] are the same city.
  const std::vector<TTosi> first(Tosi.begin(), Tosi.end());
  Build(2);
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const TTosi& a = first[c];
    const TTosi& b = Tosi[c];
    SCOPED_TRACE("city " + std::to_string(c));
    EXPECT_EQ(a.Name.View(), b.Name.View());
    EXPECT_EQ(std::make_tuple(a.Region, a.NameImg, a.MapX, a.MapY, a.Tribe, a.TradeDir),
              std::make_tuple(b.Region, b.NameImg, b.MapX, b.MapY, b.Tribe, b.TradeDir));
    EXPECT_EQ(a.Link, b.Link);
    EXPECT_EQ(a.RouteKind, b.RouteKind);
  }
}

TEST_P(ScenarioWorldTest, OwnersCampsAndTheEmperorsCity) {
  const bool first = scenario() == 1;
  EXPECT_EQ(Year, first ? 1 : 17);
  EXPECT_EQ(GunLeft, first ? 6 : 3);
  // City to the warlord camped there. The size of each map equals GunLeft: six camps in the first
  // scenario, three in the second.
  const std::map<int, int> camps = first ? std::map<int, int>{{10, 1}, {14, 2}, {8, 3}, {7, 4}, {4, 5}, {11, 6}}
                                         : std::map<int, int>{{4, 1}, {15, 2}, {26, 3}};
  const int imperial = first ? 19 : 18;
  std::map<int, int> owned;
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const TTosi& t = Tosi[c];
    SCOPED_TRACE("city " + std::to_string(c));
    // The map gains a key only for owners that occur, so the comparison with want also shows that
    // no unlisted owner holds a city.
    ++owned[t.Owner];
    const auto camp = camps.find(c);
    EXPECT_EQ(t.CampGun, camp == camps.end() ? 0 : camp->second);
    if (t.CampGun > 0) {
      EXPECT_EQ(Gun[t.CampGun].CampTosi, c);
      EXPECT_EQ(t.Owner, t.CampGun);
    }
    EXPECT_EQ(t.Imperial, c == imperial ? 1 : 0);
    EXPECT_EQ(t.TosiFood, first && (c == 6 || c == 30) ? 1500 : 0);
    // The first element folds a condition into the tuple: where a city has a local power, that
    // person must stand in officer post 0.
    EXPECT_EQ(std::make_tuple(t.Officer0 == t.LocalPower || t.LocalPower == 0, t.StarSyou, t.StarImg,
                              t.EventStar, t.EventState),
              std::make_tuple(true, 0, 0, 0, 0));
    EXPECT_GE(t.Support, 0);
    EXPECT_LE(t.Support, 100);
    EXPECT_GT(t.Garrison, 0);
  }
  const std::map<int, int> want =
      first ? std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {8, 27}}
            : std::map<int, int>{{1, 16}, {2, 6}, {3, 2}, {8, 9}};
  EXPECT_EQ(owned, want);
  // This has to follow the comparison with want: owned[w] inserts a zero for a warlord without
  // cities, such as 4 to 6 in the second scenario, and the extra keys would make the maps differ.
  for (int w = GunFirst; w <= GunActorLast; ++w) EXPECT_EQ(Gun[w].TosiCount, owned[w]) << w;
  // This link runs one way. GunKan names the imperial city as its camp, but that city is not in
  // camps, so its own CampGun stays 0.
  EXPECT_EQ(Gun[GunKan].CampTosi, imperial);
}

// One expected row of the Gun table: scenario is passed to Build and w is the index into Gun.
struct GunExpect {
  int scenario, w;
  const char* name;
  int troops, food, ruler, chancellor, fame, cities, camp, rank, interval, treaty, farm_rate;
};

// Warlord 8 holds -1 for cities although independent cities exist, 27 of them in the first
// scenario: its count is a marker, not a total. Only warlord 2 of the second scenario has a ruler
// (125) and a chancellor (61) who differ.
const GunExpect kGuns[] = {
    {1, 1, "曹", 25000, 50000, 1, 1, 50, 1, 10, 2, 4, 0, 0},
    {1, 2, "孫", 10000, 20000, 5, 5, 30, 1, 14, 2, 5, 506, 0},
    {1, 3, "劉", 12000, 24000, 9, 9, 40, 1, 8, 2, 5, 0, 0},
    {1, 4, "呂", 10000, 20000, 12, 12, 50, 1, 7, 2, 5, 0, 0},
    {1, 5, "袁A", 35000, 70000, 15, 15, 120, 1, 4, 2, 6, 0, 0},
    {1, 6, "袁B", 33000, 66000, 21, 21, 90, 1, 11, 2, 5, 0, 0},
    {1, 7, "漢", 0, 0, 130, 130, 500, 0, 19, 5, 0, 0, 0},
    {1, 8, "－", -1, -1, 0, 0, -1, -1, 0, -2, 0, -30000, -1},
    {2, 1, "曹", 120000, 240000, 1, 1, 330, 16, 4, 2, 4, 0, 50},
    {2, 2, "孫", 70000, 140000, 125, 61, 300, 6, 15, 1, 6, 0, 0},
    {2, 3, "劉", 22000, 44000, 9, 9, 300, 2, 26, 1, 5, 802, 0},
    {2, 4, "－", 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0},
    {2, 5, "－", 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0},
    {2, 6, "－", 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0},
    {2, 7, "漢", 0, 0, 130, 130, 340, 0, 18, 5, 0, 0, 0},
    {2, 8, "－", -1, -1, 0, 0, -1, -1, 0, -2, 0, -30000, -1},
};

TEST(ScenarioWorld, WarlordRecordsOfBothScenarios) {
  for (const GunExpect& e : kGuns) {
    // The world is built again for every row, so no row depends on the one before it.
    Build(e.scenario);
    const TGun& g = Gun[e.w];
    SCOPED_TRACE("scenario " + std::to_string(e.scenario) + ", warlord " + std::to_string(e.w));
    EXPECT_EQ(g.Name, e.name);
    EXPECT_EQ(std::make_tuple(int(g.Troops), int(g.Food), int(g.Ruler), int(g.Chancellor), int(g.Fame),
                              int(g.TosiCount), int(g.CampTosi), int(g.Rank), int(g.TurnInterval),
                              int(g.Treaty), int(g.FarmRate)),
              std::make_tuple(e.troops, e.food, e.ruler, e.chancellor, e.fame, e.cities, e.camp,
                              e.rank, e.interval, e.treaty, e.farm_rate));
    EXPECT_EQ(std::make_tuple(int(g.Policy), int(g.FameBonus), int(g.PalaceSyou), int(g.WaitTicks),
                              int(g.ArmyPower), int(g.PrevCamp), int(g.PalaceLevel)),
              std::make_tuple(1, 0, 0, 0, 0, 0, 0));
    if (e.w == GunNeutral) {
      EXPECT_EQ(std::make_tuple(int(g.SyouCount), int(g.Income), int(g.Admin)), std::make_tuple(-1, -1, -1));
    }
  }
}

TEST_P(ScenarioWorldTest, VassalCountsSeatsAndSlotsComeFromThePersons) {
  std::map<int, int> counted;
  for (int p = SyouFirst; p <= SyouLast; ++p) {
    const TSyou& s = Syou[p];
    // Persons with a negative status are left out even if they still name a warlord.
    if (s.Status >= 0 && s.SyouGun >= GunFirst && s.SyouGun <= GunKan) ++counted[s.SyouGun];
  }
  for (int w = GunFirst; w <= GunKan; ++w) {
    SCOPED_TRACE("warlord " + std::to_string(w));
    EXPECT_EQ(Gun[w].SyouCount, counted[w]);
    for (int k = 0; k < SeatCount; ++k) {
      const int p = Gun[w].Seat[k];
      // 0 is an empty seat and SyouKanryou fills a closed one; neither has a person's record that
      // points back to the seat.
      if (p == 0 || p == SyouKanryou) continue;
      EXPECT_EQ(std::make_tuple(int(Syou[p].SyouGun), int(Syou[p].Place), int(Syou[p].Slot)),
                std::make_tuple(w, int(PlaceHQ), k))
          << Who(p);
    }
  }
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    for (int slot = 0; slot <= 1; ++slot) {
      const int p = Tosi[c].Officer(slot);
      if (p == 0) continue;
      // A local power is matched with the city's own field only; the continue skips the checks of
      // place, slot and warlord that apply to appointed officers.
      if (slot == 0 && Tosi[c].LocalPower != 0) {
        EXPECT_EQ(p, Tosi[c].LocalPower) << "city " << c;
        continue;
      }
      EXPECT_EQ(std::make_tuple(int(Syou[p].Place), int(Syou[p].Slot)), std::make_tuple(c, slot)) << Who(p);
      EXPECT_EQ(Syou[p].SyouGun, Tosi[c].Owner) << Who(p) << " in city " << c;
    }
  }
}

// Seats 8 - m .. 7 are closed, m = min((49 - administration) div 10, 4), for the chancellor's
// administration skill; nobody had to stay in a seat that closes.
TEST_P(ScenarioWorldTest, AWeakChancellorClosesTheLastSeats) {
  for (int w = GunFirst; w <= GunKan; ++w) {
    // Warlords out of play have a negative rank, as 4 to 6 do in the second scenario, and no
    // chancellor to judge by.
    if (Gun[w].Rank < 0) continue;
    const int naisei = Syou[Gun[w].Chancellor].Naisei;
    // Skill 39 gives 10 / 10 = 1 closed seat and 9 gives 4. Skill 70 gives -21 / 10 = -2, which
    // the clamp raises to 0; skill 0 stops at 4 as well.
    const int m = std::clamp((49 - naisei) / 10, 0, 4);
    SCOPED_TRACE("warlord " + std::to_string(w) + ", administration " + std::to_string(naisei));
    for (int k = 1; k < SeatCount; ++k) {
      if (k >= SeatCount - m) {
        EXPECT_EQ(Gun[w].Seat[k], SyouKanryou) << "seat " << k;
      } else {
        EXPECT_NE(Gun[w].Seat[k], SyouKanryou) << "seat " << k;
      }
    }
    // With at most four seats closed, the lowest that can close is 4, so seat 1 holds SyouKanryou
    // in no case above. The aide falls back to that value only when seat 1 is empty.
    EXPECT_EQ(Gun[w].Aide, Gun[w].Seat[1] != 0 ? Gun[w].Seat[1] : SyouKanryou);
  }
  // Here ruler and chancellor are different persons, so the loop above tells a rule based on the
  // chancellor's skill from one based on the ruler's.
  if (scenario() == 2) {
    EXPECT_EQ(Gun[2].Chancellor, 61);
    EXPECT_EQ(Gun[2].Ruler, 125);
  }
}

TEST_P(ScenarioWorldTest, AdministrationIsTheSeatsSkillLessTheLand) {
  for (int w = GunFirst; w <= GunKan; ++w) {
    if (Gun[w].Rank < 0) continue;
    int sum = 0;
    for (int k = 0; k < SeatCount; ++k) {
      const int p = Gun[w].Seat[k];
      // IsRegular comes first so that empty and closed seats add nothing to the sum.
      if (IsRegular(p) && Syou[p].Status >= 0) sum += Syou[p].Naisei;
    }
    // Multiplying before halving matters: 3 cities cost 27 / 2 = 13, where 9 / 2 taken first would
    // give 12. Sixteen cities cost 72, and the clamp keeps the result from going below 0.
    const int want = std::clamp(sum - Gun[w].TosiCount * 9 / 2, 0, 49);
    EXPECT_EQ(Gun[w].Admin, want) << "warlord " << w;
  }
}

// Income is the development of the warlord's cities, in tens, at least 10 for a landed warlord.
TEST_P(ScenarioWorldTest, IncomeFollowsTheDevelopmentOfTheLand) {
  // Warlords 1 to 6 in order. The zeros belong to warlords without land, to whom the minimum of 10
  // does not apply.
  const std::vector<int> want = scenario() == 1 ? std::vector<int>{33, 10, 21, 27, 35, 30}
                                                : std::vector<int>{388, 105, 37, 0, 0, 0};
  std::vector<int> income;
  for (int w = GunFirst; w <= GunActorLast; ++w) income.push_back(Gun[w].Income);
  EXPECT_EQ(income, want);
}

}  // namespace
