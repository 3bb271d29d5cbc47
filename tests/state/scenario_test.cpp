// The person tables of both scenarios after InitScenario: who is in play, dead or not yet on the
// board, where everybody serves, and the ranges and counts every person record keeps to.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "scenario_fixture.h"

namespace {

using scenario_test::Build;
using scenario_test::Fields;
using scenario_test::IsCity;
using scenario_test::IsRegular;
using scenario_test::ResetRecord;
using scenario_test::Who;

// Reads the live Gun table, so the answer belongs to the scenario built last. Slots with a
// negative Rank are skipped, so whoever they still name does not count as a leader.
bool IsLeader(int p) {
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    if (Gun[w].Rank >= 0 && (Gun[w].Ruler == p || Gun[w].Chancellor == p)) return true;
  }
  return false;
}

// Warlord 0 means unaffiliated. The independents, under GunNeutral, do count as on the board, so
// tests about warlords' vassals must leave them out themselves.
bool OnBoard(const TSyou& s) { return s.Status >= 0 && s.SyouGun != 0; }

// Person p as the scenario's data writes him, before the set-up derives anything from it.
TSyou DataRow(int scenario, int p) {
  // The scenario routines write straight into Syou, so the live record is set aside and put back
  // below. Without that, a test calling this in the middle of its loop would go on with a
  // half-built world.
  const TSyou kept = Syou[p];
  // Fields the scenario's data does not write must show their reset values, not what the set-up
  // derived earlier.
  ResetSyou(p);
  if (scenario == 1) {
    SetSyouScen1(p);
  } else {
    SetSyouScen2(p);
  }
  const TSyou row = Syou[p];
  Syou[p] = kept;
  return row;
}

// The maps and sets are compared whole, so a warlord without persons must be missing from
// `vassals`, not listed with 0.
struct ScenarioCounts {
  int scenario;
  int in_play;
  int dead;
  std::map<int, int> vassals;  // warlord (8 independent) -> persons on the board
  std::set<int> independent_cities;
  int off_board;
  std::map<int, int> weapons;  // person -> weapon kind
};

// The rows can be checked by adding up. In scenario 1 the board holds 4+4+3+3+6+3+24 = 47 persons,
// and with 59 off the board that makes the 106 in play. In scenario 2 it is 61 + 18 = 79, and the
// 27 dead bring it back to 106.
const ScenarioCounts kCounts[] = {
    {1, 106, 0, {{1, 4}, {2, 4}, {3, 3}, {4, 3}, {5, 6}, {6, 3}, {8, 24}},
     {2, 13, 15, 16, 18, 19, 20, 24, 25, 26, 29, 30, 31}, 59,
     {{1, 1}, {10, 0}, {11, 3}, {12, 5}, {28, 2}, {31, 6}, {35, 4}}},
    {2, 79, 27, {{1, 29}, {2, 15}, {3, 9}, {8, 8}}, {20, 29, 30, 31}, 18,
     {{1, 1}, {10, 0}, {11, 3}, {28, 2}, {31, 6}, {35, 4}}},
};

class ScenarioPersonsTest : public ::testing::TestWithParam<ScenarioCounts> {
 protected:
  // Uses the default seed, so each case starts from the same freshly built world whatever ran
  // before it.
  void SetUp() override { Build(GetParam().scenario); }
  int scenario() const { return GetParam().scenario; }
};

INSTANTIATE_TEST_SUITE_P(BothScenarios, ScenarioPersonsTest, ::testing::ValuesIn(kCounts),
                         [](const auto& param_info) { return "Scenario" + std::to_string(param_info.param.scenario); });

TEST_P(ScenarioPersonsTest, CountsOfPersonsInPlayDeadAndOnTheBoard) {
  const ScenarioCounts& want = GetParam();
  int in_play = 0, dead = 0, off_board = 0;
  std::map<int, int> vassals;
  std::set<int> independent_cities, weapons_seen;
  std::map<int, int> weapons;
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    const TSyou& s = Syou[p];
    // Counts exactly StNormal, while the board counts below take any status from 0 up. As the
    // expected numbers add up, a person with another non-negative status would upset one of the
    // totals.
    if (s.Status == StNormal) ++in_play;
    if (s.Status == StDead) ++dead;
    if (OnBoard(s)) ++vassals[s.SyouGun];
    if (s.Status >= 0 && s.SyouGun == 0) ++off_board;
    // A set, because independents can share a city: the 24 of scenario 1 sit in 13 cities.
    if (s.Status >= 0 && s.SyouGun == GunNeutral) independent_cities.insert(s.Place);
    // No test of the status here: a weapon left on a dead person's record would show up as an
    // extra entry.
    if (s.Weapon >= 0) weapons[p] = s.Weapon;
  }
  EXPECT_EQ(in_play, want.in_play);
  EXPECT_EQ(dead, want.dead);
  EXPECT_EQ(vassals, want.vassals);
  EXPECT_EQ(independent_cities, want.independent_cities);
  EXPECT_EQ(off_board, want.off_board);
  EXPECT_EQ(weapons, want.weapons);
}

TEST_P(ScenarioPersonsTest, RulersAndChancellorsLeadFromSeatZero) {
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    if (Gun[w].Rank < 0) continue;
    const int c = Gun[w].Chancellor;
    SCOPED_TRACE("warlord " + std::to_string(w) + ", chancellor " + Who(c));
    EXPECT_EQ(Syou[c].SyouGun, w);
    EXPECT_EQ(Syou[c].Place, PlaceHQ);
    EXPECT_EQ(Syou[c].Slot, 0);
    EXPECT_EQ(Syou[c].Loyalty, LoyaltyLeader);
    EXPECT_EQ(Gun[w].Seat[0], c);
    const int r = Gun[w].Ruler;
    // Two forms of leadership are allowed. Either a regular person rules and is his own
    // chancellor, or the ruler is the warlord's heir placeholder and the chancellor leads for him.
    if (IsRegular(r)) {
      EXPECT_EQ(r, c);
      EXPECT_EQ(Syou[r].Fidelity, 0);
    } else {
      EXPECT_EQ(r, SyouHeirOf(w)) << "only an heir placeholder rules without leading";
    }
  }
  // The other direction: the loop above shows that chancellors carry the leader's loyalty, this
  // one that no other regular person does.
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    if (Syou[p].Loyalty == LoyaltyLeader) {
      EXPECT_TRUE(IsLeader(p)) << Who(p);
    }
  }
}

TEST_P(ScenarioPersonsTest, VassalsServeInTheirHeadquartersOrCities) {
  std::map<int, int> in_city;  // city -> vassals serving there
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    const TSyou& s = Syou[p];
    // Leaders are left out because their loyalty and fidelity follow other rules, and independents
    // because they belong to no headquarters.
    if (!OnBoard(s) || s.SyouGun == GunNeutral || IsLeader(p)) continue;
    SCOPED_TRACE(Who(p));
    const TGun& g = Gun[s.SyouGun];
    ASSERT_GE(g.Rank, 0);
    // Scenario 1 is the stricter case: vassals stand only in the headquarters or the camp city,
    // with one fixed loyalty and fidelity. Scenario 2 spreads them over the cities their warlord
    // owns and allows a range.
    if (scenario() == 1) {
      EXPECT_TRUE(s.Place == PlaceHQ || s.Place == g.CampTosi) << "place " << int(s.Place);
      EXPECT_EQ(s.Loyalty, 4);
      EXPECT_EQ(s.Fidelity, 6);
    } else {
      // IsCity has to come first, since Place also holds values that are not cities and must not
      // index Tosi.
      EXPECT_TRUE(s.Place == PlaceHQ || (IsCity(s.Place) && Tosi[s.Place].Owner == s.SyouGun))
          << "place " << int(s.Place);
      EXPECT_TRUE(s.Loyalty == 3 || s.Loyalty == 4) << "loyalty " << int(s.Loyalty);
      EXPECT_GE(s.Fidelity, 2);
      EXPECT_LE(s.Fidelity, 6);
    }
    if (IsCity(s.Place)) ++in_city[s.Place];
  }
  // Two is what a city can hold: its officer slots are Officer0 and Officer1.
  for (const auto& [city, vassals] : in_city) EXPECT_LE(vassals, 2) << "city " << city;
}

TEST_P(ScenarioPersonsTest, IndependentOfficersHoldIndependentCities) {
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    const TSyou& s = Syou[p];
    if (s.Status < 0 || s.SyouGun != GunNeutral) continue;
    SCOPED_TRACE(Who(p));
    // Fatal on failure, because the checks below use the place as an index into Tosi.
    ASSERT_TRUE(IsCity(s.Place)) << "place " << int(s.Place);
    EXPECT_EQ(Tosi[s.Place].Owner, GunNeutral);
    EXPECT_EQ(Tosi[s.Place].LocalPower, 0) << "a local power would take his slot";
    EXPECT_GE(s.Loyalty, 1);
    EXPECT_LE(s.Loyalty, 5);
    EXPECT_GE(s.Fidelity, 1);
    EXPECT_LE(s.Fidelity, 5);
  }
}

TEST_P(ScenarioPersonsTest, PersonsNotYetOnTheBoardWaitUnaffiliated) {
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    const TSyou& s = Syou[p];
    // Warlord 0 with a status of 0 or more picks out those alive but not on the board; the dead
    // are skipped.
    if (s.Status < 0 || s.SyouGun != 0) continue;
    SCOPED_TRACE(Who(p));
    EXPECT_EQ(s.Status, StNormal);
    EXPECT_EQ(s.Place, PlaceNone);
    EXPECT_EQ(s.Slot, 0);
    EXPECT_EQ(s.Loyalty, LoyaltyUnaffiliated);
    EXPECT_GE(s.Fidelity, 1);
    EXPECT_LE(s.Fidelity, 5);
  }
}

TEST_P(ScenarioPersonsTest, EveryPlaceHoldsOnePersonAndCommandersAreOfficers) {
  // Cities are negated so that both kinds of place fit one map: seat 1 of warlord 3 is (3, 1),
  // slot 1 of city 3 is (-3, 1).
  std::map<std::pair<int, int>, int> taken;  // (warlord or -city, seat or slot) -> person
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    const TSyou& s = Syou[p];
    if (!OnBoard(s)) continue;
    SCOPED_TRACE(Who(p));
    if (s.Place == PlaceHQ) {
      ASSERT_GE(s.Slot, 0);
      ASSERT_LT(s.Slot, SeatCount);
      // The link is checked from both ends: the person names his seat, and the seat must name him.
      EXPECT_EQ(Gun[s.SyouGun].Seat[s.Slot], p);
      // emplace reports false when the key is already there, which means two persons claim the
      // same seat.
      EXPECT_TRUE(taken.emplace(std::make_pair(int(s.SyouGun), int(s.Slot)), p).second);
    } else {
      ASSERT_TRUE(IsCity(s.Place));
      ASSERT_TRUE(TTosi::IsGarrisonSlot(s.Slot));
      EXPECT_EQ(Tosi[s.Place].Officer(s.Slot), p);
      EXPECT_TRUE(taken.emplace(std::make_pair(-int(s.Place), int(s.Slot)), p).second);
    }
  }
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const int commander = Tosi[c].Officer0;
    // The commander's slot is filled first; a second officer without a commander breaks the rule.
    if (Tosi[c].Officer1 != 0) {
      EXPECT_NE(commander, 0) << "city " << c << " has no commander";
    }
    // Officer0 can be 0 or a special person, and the class rule is only asked of regular ones.
    if (IsRegular(commander)) {
      EXPECT_EQ(Syou[commander].SyouClass, ClassBukan) << Who(commander);
    }
  }
}

TEST_P(ScenarioPersonsTest, MeritIsWholeHundredsAndTheLeadersAreExperienced) {
  int officers = 0, seasoned = 0;
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    const TSyou& s = Syou[p];
    if (s.Status < 0) continue;
    SCOPED_TRACE(Who(p));
    // The live merit has already been through the set-up, so the raw row is read again to see the
    // -1 that stands for no merit.
    const int written = DataRow(scenario(), p).Merit;
    EXPECT_TRUE(written == -1 || (written % 100 == 0 && written >= 100 && written <= 600))
        << "the data writes no merit as -1 and experience as 100..600, not " << written;
    EXPECT_EQ(s.Merit % 100, 0);
    EXPECT_GE(s.Merit, 0) << "no merit yet is 0 once the scenario is set up";
    EXPECT_LE(s.Merit, 600);
    if (IsLeader(p)) {
      EXPECT_GE(s.Merit, 100);
    }
    if (OnBoard(s) && !IsLeader(p)) {
      ++officers;
      // 200 and 300 count as seasoned; leaders were left out above, but independents are included.
      if (s.Merit == 200 || s.Merit == 300) ++seasoned;
    }
  }
  if (scenario() == 2) {
    // Doubling avoids a division and demands a real majority: of 10 officers 6 must be seasoned,
    // as 2 * 5 = 10 is not above 10.
    EXPECT_GT(2 * seasoned, officers) << seasoned << " of " << officers;
  }
}

TEST_P(ScenarioPersonsTest, AbilitiesFitTheTypeAndAffinitiesAreDigits) {
  int persons = 0, focused = 0;  // focused: one or two of the three abilities above 0
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    const TSyou& s = Syou[p];
    if (s.Status < 0) continue;
    SCOPED_TRACE(Who(p));
    int non_zero = 0;
    for (int a : {int(s.Bu), int(s.Chi), int(s.Sei)}) {
      EXPECT_GE(a, 0);
      EXPECT_LE(a, 6);
      if (a != 0) ++non_zero;
    }
    ++persons;
    if (non_zero == 1 || non_zero == 2) ++focused;
    // Types from 20 up belong to the special persons, such as the rebels (20) and local powers
    // (21).
    ASSERT_LE(s.SyouType, 19) << "regular persons are officers or officials";
    const int main = CalcSyouGrade(p);
    EXPECT_GT(main, 0) << "type " << int(s.SyouType);
    // The grade may exceed the best single ability but never fall below it.
    EXPECT_GE(main, std::max({int(s.Bu), int(s.Chi), int(s.Sei)})) << "type " << int(s.SyouType);
    // Affinity packs three digits, each 0 to 2: 200 reads as 2, 0, 0 and 20 as 0, 2, 0. The first
    // check also limits the whole number, so 222 is the highest that passes.
    EXPECT_LE(s.Affinity / 100, 2);
    EXPECT_LE(s.Affinity / 10 % 10, 2);
    EXPECT_LE(s.Affinity % 10, 2);
  }
  EXPECT_GT(2 * focused, persons) << focused << " of " << persons << " have one or two abilities";
}

TEST_P(ScenarioPersonsTest, LifespansFavourTheFirstGeneration) {
  // Number of the last person with the special lifespan: 1 to 23 have 8 in scenario 1, 1 to 48
  // have 5 in scenario 2, and the others below the sentinel have 7.
  const int last = scenario() == 1 ? 23 : 48;
  const int life = scenario() == 1 ? 8 : 5;
  for (int p = SyouFirst; p < SyouSentinel; ++p) {
    EXPECT_EQ(Syou[p].Life, p <= last ? life : 7) << Who(p);
  }
  EXPECT_EQ(Syou[SyouSentinel].Life, -2);
}

TEST_P(ScenarioPersonsTest, EmptyRecordsHoldNobody) {
  // Taken once before the loop; ResetRecord borrows record 0 and puts it back, so record 0 can
  // itself be among those checked.
  const auto reset = Fields(ResetRecord());
  for (int p : {0, 78, 84, 85, 110, 123, 138, 139}) EXPECT_EQ(Fields(Syou[p]), reset) << "person " << p;
}

TEST_P(ScenarioPersonsTest, NamesFitTheUnitBoxAndDifferFromEachOther) {
  std::set<std::string> names;
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    const TSyou& s = Syou[p];
    // The dead stay in the check, since they keep their names and those must be unique too.
    if (s.Status == StNotInPlay) continue;
    SCOPED_TRACE(Who(p));
    const std::string_view name = s.Name.View();
    ASSERT_FALSE(name.empty());
    // Length is in CP932 bytes, where a kanji takes two, so six columns hold three of them.
    EXPECT_LE(name.size(), 6u) << "a unit box shows six columns";
    EXPECT_EQ(platform::cp932::CutToBytes(name, name.size()), name) << "a character is cut";
    EXPECT_NE(name, "－－");
    EXPECT_TRUE(names.insert(std::string(name)).second) << "the name is taken";
    // A name holds 〓 exactly where the font lacks a character, and then it is drawn from the strip.
    const bool geta = std::string(name).find("〓") != std::string::npos;
    // The dead are exempt: their image number is reset while the name stays, so a 〓 in it has no
    // image to match.
    if (s.Status >= 0) {
      EXPECT_EQ(geta, s.NameImg >= 0);
    }
    EXPECT_GE(s.NameImg, -1);
    EXPECT_LE(s.NameImg, 16);
  }
}

// The telling rows: abilities, type, policy, fidelity, affinity, warlord, place, slot, loyalty,
// weapon and merit (after the set-up, so a merit of -1 reads 0).
struct TellingRow {
  int scenario, p;
  int bu, chi, sei, type, policy, fidelity, affinity, gun, place, slot, loyalty, weapon, merit;
};

// A loyalty of -1 marks a leader, so the last row is the one plain vassal: seat 1, loyalty 4, and
// a merit of 0 that the data writes as -1.
const TellingRow kTelling[] = {
    {1, 1, 2, 3, 3, 9, 6, 0, 200, 1, 0, 0, -1, 1, 100},
    {2, 1, 2, 3, 3, 9, 6, 0, 200, 1, 0, 0, -1, 1, 600},
    {1, 5, 4, 0, 0, 4, 6, 0, 20, 2, 0, 0, -1, -1, 100},
    {1, 9, 0, 0, 2, 19, 4, 0, 2, 3, 0, 0, -1, -1, 100},
    {2, 9, 0, 0, 2, 19, 4, 0, 2, 3, 0, 0, -1, -1, 500},
    {1, 12, 6, 0, 0, 0, 3, 0, 222, 4, 0, 0, -1, 5, 200},
    {1, 15, 1, 1, 1, 9, 1, 0, 0, 5, 0, 0, -1, -1, 400},
    {1, 21, 0, 1, 1, 14, 3, 0, 0, 6, 0, 0, -1, -1, 300},
    {2, 61, 0, 4, 2, 12, 6, 5, 20, 2, 0, 0, -1, -1, 400},
    {1, 2, 3, 1, 0, 6, 4, 6, 200, 1, 0, 1, 4, -1, 0},
};

TEST(ScenarioTellingRows, AreExactlyAsGiven) {
  for (const TellingRow& t : kTelling) {
    Build(t.scenario);
    const TSyou& s = Syou[t.p];
    SCOPED_TRACE("scenario " + std::to_string(t.scenario) + ", " + Who(t.p));
    EXPECT_EQ(s.Status, StNormal);
    // The fields are widened to int so that they match the row's types and a failure prints
    // numbers, not characters.
    EXPECT_EQ(std::make_tuple(int(s.Bu), int(s.Chi), int(s.Sei), int(s.SyouType), int(s.FavPolicy),
                              int(s.Fidelity), int(s.Affinity), int(s.SyouGun), int(s.Place),
                              int(s.Slot), int(s.Loyalty), int(s.Weapon), int(s.Merit)),
              std::make_tuple(t.bu, t.chi, t.sei, t.type, t.policy, t.fidelity, t.affinity, t.gun,
                              t.place, t.slot, t.loyalty, t.weapon, t.merit));
  }
}

TEST(ScenarioTellingRows, TheStrongestAdministratorDebutsOnlyInScenarioTwo) {
  for (int scenario : {1, 2}) {
    Build(scenario);
    const TSyou& s = Syou[90];
    SCOPED_TRACE("scenario " + std::to_string(scenario));
    EXPECT_EQ(std::make_tuple(int(s.Bu), int(s.Chi), int(s.Sei), int(s.SyouType), int(s.FavPolicy),
                              int(s.Fidelity), int(s.Affinity)),
              std::make_tuple(0, 6, 6, 15, 4, 5, 2));
    EXPECT_EQ(s.Status, StNormal);
    if (scenario == 1) {
      EXPECT_EQ(s.SyouGun, 0);
      EXPECT_EQ(s.Place, PlaceNone);
    } else {
      EXPECT_EQ(s.SyouGun, 3);
      EXPECT_EQ(s.Place, PlaceHQ);
      EXPECT_EQ(s.Slot, 1);
      // The aide is stored twice, as seat 1 and in Aide, and the two must agree.
      EXPECT_EQ(Gun[3].Aide, 90);
    }
  }
}

TEST(ScenarioAcrossScenarios, TheDeadOfScenarioTwoKeepOnlyTheirNames) {
  Build(1);
  std::vector<std::string> names(SyouRegularLast + 1);
  // Copied now, because the next Build overwrites the whole table.
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) names[p] = Syou[p].Name.Str();
  Build(2);
  TSyou reset = ResetRecord();
  int dead = 0;
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    if (Syou[p].Status != StDead) continue;
    ++dead;
    SCOPED_TRACE(Who(p));
    EXPECT_EQ(Syou[p].Name.Str(), names[p]);
    reset.Name = Syou[p].Name;
    reset.Status = StDead;
    // The set-up gives lifespans to the dead as well, by number, so this field differs from a
    // reset record along with name and status.
    reset.Life = p <= 48 ? 5 : 7;
    EXPECT_EQ(Fields(Syou[p]), Fields(reset)) << "health -1 and skills -2 like a reset record";
  }
  // Also keeps the test from passing with an empty loop if nobody were marked dead.
  EXPECT_EQ(dead, 27);
}

// A load rebuilds names, name images and favourite policies from scenario 1. Scenario 2 has the same
// persons sixteen years on: who lives in both keeps his abilities and his type.
TEST(ScenarioAcrossScenarios, NamesImagesPoliciesAbilitiesAndTypesAgreeForEveryoneInPlay) {
  Build(1);
  std::vector<TSyou> first(Syou.begin(), Syou.end());
  Build(2);
  for (int p = SyouFirst; p <= SyouLast; ++p) {
    const TSyou& s = Syou[p];
    const TSyou& f = first[p];
    SCOPED_TRACE(Who(p));
    if (s.Status >= 0) {
      // Needed for loading: someone who appeared only in scenario 2 would have no scenario 1 row
      // to take his name, image and policy from.
      EXPECT_GE(f.Status, 0) << "in play in scenario 2 only";
    }
    // Only regular persons who died in between are skipped. Special persons and empty records have
    // no such excuse and must agree in both scenarios.
    if (s.Status < 0 && IsRegular(p) && f.Status >= 0) continue;  // died before scenario 2
    EXPECT_EQ(s.Name.View(), f.Name.View());
    EXPECT_EQ(s.NameImg, f.NameImg);
    EXPECT_EQ(s.FavPolicy, f.FavPolicy);
    EXPECT_EQ(std::make_tuple(int(s.Bu), int(s.Chi), int(s.Sei), int(s.SyouType)),
              std::make_tuple(int(f.Bu), int(f.Chi), int(f.Sei), int(f.SyouType)))
        << "abilities and type in scenario 2 against scenario 1";
  }
}

TEST(ScenarioSpecialPersons, HoldTheirRolesInBothScenarios) {
  // Both arrays are indexed by the local power's number counted from SyouLocalPower1.
  const int bu[] = {2, 2, 3, 2, 3, 3, 3, 2, 3};
  const int chi[] = {0, 1, 0, 1, 0, 0, 0, 0, 0};
  for (int scenario : {1, 2}) {
    Build(scenario);
    SCOPED_TRACE("scenario " + std::to_string(scenario));
    for (int p = SyouLocalPower1; p <= SyouLocalPower9; ++p) {
      EXPECT_EQ(Syou[p].SyouType, 21) << p;
      EXPECT_EQ(Syou[p].Bu, bu[p - SyouLocalPower1]) << p;
      EXPECT_EQ(Syou[p].Chi, chi[p - SyouLocalPower1]) << p;
      EXPECT_EQ(Syou[p].Grade, Syou[p].Bu) << p;
    }
    EXPECT_EQ(Syou[SyouRebels].Name, "黄巾賊");
    EXPECT_EQ(std::make_tuple(int(Syou[SyouRebels].SyouType), int(Syou[SyouRebels].Bu)), std::make_tuple(20, 2));
    EXPECT_EQ(Syou[SyouBandits].Name, "賊");
    EXPECT_EQ(std::make_tuple(int(Syou[SyouBandits].SyouType), int(Syou[SyouBandits].Bu)), std::make_tuple(22, 1));
    EXPECT_EQ(Syou[SyouCitySoldiers].Name, "城兵");
    EXPECT_EQ(Syou[SyouCourtier].Name, "朝臣");
    EXPECT_EQ(Syou[SyouKanryou].Name, "文官");
    // Apart from names, types and attack strengths they all keep their reset values.
    for (int p = SyouLocalPower1; p <= SyouLast; ++p) {
      TSyou want = ResetRecord();
      want.Name = Syou[p].Name;
      want.SyouType = Syou[p].SyouType;
      want.Bu = Syou[p].Bu;
      want.Chi = Syou[p].Chi;
      // The set-up grades special persons too, so the expected grade is computed from the live
      // record instead of staying at its reset value.
      want.Grade = static_cast<std::int8_t>(CalcSyouGrade(p));
      EXPECT_EQ(Fields(Syou[p]), Fields(want)) << p;
      EXPECT_FALSE(Syou[p].Name.Empty()) << p;
      // Person 123 and those from 138 up are left out, because empty records keep the reset name.
      if (p != 123 && p < 138) {
        EXPECT_NE(Syou[p].Name, "－－") << p;
      }
      EXPECT_LE(Syou[p].Name.Length(), 6u) << p;
    }
  }
}

TEST(ScenarioSpecialPersons, TheSentinelSortsLast) {
  Build(1);
  const TSyou& s = Syou[SyouSentinel];
  // Several sort keys lie just outside the range of real persons: type 23 after 22, affinity 223
  // after 222, warlord 9 after the independents' 8, and abilities of -1 below 0.
  EXPECT_EQ(std::make_tuple(int(s.Bu), int(s.Chi), int(s.Sei), int(s.SyouType), int(s.Fidelity),
                            int(s.Life), int(s.Affinity), int(s.SyouGun), int(s.Place),
                            int(s.Status), int(s.Loyalty), int(s.Weapon), int(s.Merit),
                            int(s.Health), int(s.HealthMax), int(s.TaskCode)),
            std::make_tuple(-1, -1, -1, 23, -2, -2, 223, 9, -2, -1, -3, -1, -2, -2, -2, -2));
  for (int k = 0; k < SkillCount; ++k) {
    EXPECT_EQ(s.Skill(k), -2);
    // One below the -2 that ordinary persons have for a skill still unknown.
    EXPECT_EQ(s.KnownSkill[k], -3);
  }
  // The set-up grades everybody by type, the sentinel's type 23 included.
  EXPECT_EQ(s.Grade, 0);
}

}  // namespace
