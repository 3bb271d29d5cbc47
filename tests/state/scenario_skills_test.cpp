// Health and the six skills that InitScenario draws for every person in play: the range of each
// skill by type, the ends reached by the lowest and highest draws, the order of the draws, the
// favourite weapons and scenario 2's leaders' administration.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scripted_random.h"
#include "scenario_fixture.h"
#include "state/treasure_effects.h"

namespace {

using scenario_test::Build;
using scenario_test::BuildAtEdge;
using scenario_test::IsRegular;
using scenario_test::Who;

struct Span {
  int lo, hi;
};

constexpr Span kHidden = {-2, -2};  // a combat skill that a person without 武 never gets

Span Pick(int j, Span a, Span b, Span c) { return j == 0 ? a : j == 1 ? b : c; }

// The range of skill k (0 強打 .. 5 外交) of a person with s's type and abilities.
Span SkillRange(const TSyou& s, int k) {
  const int t = s.SyouType, b = s.Bu, i = s.Chi, p = s.Sei;
  if (k >= 3) {
    const int j = k - 3;  // 0 兵法, 1 内政, 2 外交
    if (t >= 9 && t <= 14) return Pick(j, {7 * i, 10 * i + 5}, {6 * p, 10 * p}, {6 * p, 10 * p});
    if (t == 15) return Pick(j, {6 * i, 10 * i}, {7 * p, 10 * p + 5}, {7 * p, 10 * p});
    if (t == 16 || t == 17) return Pick(j, {7 * i, 10 * i + 4}, {7 * p, 10 * p + 4}, {7 * p, 10 * p + 4});
    if (t == 18) return Pick(j, {5 * i, 10 * i + 5}, {8 * p, 10 * p + 7}, {4 * p, 7 * p});
    if (t == 19) return Pick(j, {5 * i, 10 * i + 5}, {4 * p, 7 * p}, {8 * p, 10 * p + 7});
    if (j == 0) return {6 * i, 10 * i + 5};
    return p == 0 ? Span{2 * i, 2 * i + 4} : Span{5 * p, 10 * p + 5};
  }
  if (t <= 3) return {6 * b, 10 * b};
  if (t == 4) return Pick(k, {6 * b, 10 * b + 5}, {6 * b, 10 * b}, {6 * b, 10 * b});
  if (t == 5 || t == 6) return Pick(k, {6 * b, 10 * b + 4}, {6 * b, 10 * b + 7}, {6 * b, 10 * b + 4});
  if (t <= 10) return Pick(k, {6 * b, 10 * b + 4}, {6 * b, 10 * b + 4}, {6 * b, 10 * b + 7});
  return b > 0 ? Span{6 * b, 10 * b} : kHidden;
}

// Scenario 2 raises its leaders' administration to a floor.
int NaiseiFloor(int scenario, int p) {
  if (scenario != 2) return 0;
  if (p == 1) return 30;
  if (p == 9 || p == 61) return 20;
  return 0;
}

// The skill a favourite weapon strengthens, -1 for none.
int WeaponSkill(int weapon) {
  switch (weapon) {
    case 0: case 6: case 7: return 0;
    case 1: case 3: case 4: case 5: return 1;
    case 2: return 2;
    default: return -1;
  }
}

std::uint8_t ClassOfType(int t) {
  if (t <= 10) return ClassBukan;
  if (t <= 19) return ClassBunkan;
  return ClassNone;
}

const char* const kSkillNames[] = {"強打", "牽制", "弓術", "兵法", "内政", "外交"};

class ScenarioSkillsTest : public ::testing::TestWithParam<int> {
 protected:
  void TearDown() override { platform::SetRandomSource(nullptr); }
  int scenario() const { return GetParam(); }

  // Checks every drawn skill of every person in play against `want`(range) and the floor.
  template <typename Want>
  void CheckSkills(Want want) {
    for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
      const TSyou& s = Syou[p];
      if (s.Status < 0) continue;
      SCOPED_TRACE(Who(p) + ", type " + std::to_string(s.SyouType));
      for (int k = 0; k < SkillCount; ++k) {
        if (k == WeaponSkill(s.Weapon)) continue;  // its bonus is checked on its own
        const Span range = SkillRange(s, k);
        int expected = want(range);
        if (k == 4) expected = std::max(expected, NaiseiFloor(scenario(), p));
        EXPECT_EQ(int(s.Skill(k)), expected) << platform::cp932::ToUtf8(kSkillNames[k]);
      }
    }
  }
};

INSTANTIATE_TEST_SUITE_P(BothScenarios, ScenarioSkillsTest, ::testing::Values(1, 2),
                         [](const auto& param_info) { return "Scenario" + std::to_string(param_info.param); });

TEST_P(ScenarioSkillsTest, LowestDrawsGiveTheBottomOfEveryRange) {
  BuildAtEdge(scenario(), false);
  CheckSkills([](Span r) { return r.lo; });
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    if (Syou[p].Status >= 0) {
      EXPECT_EQ(Syou[p].HealthMax, 4 * Syou[p].Bu + 40) << Who(p);
    }
  }
}

TEST_P(ScenarioSkillsTest, HighestDrawsGiveTheTopOfEveryRange) {
  BuildAtEdge(scenario(), true);
  CheckSkills([](Span r) { return r.hi; });
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    if (Syou[p].Status >= 0) {
      EXPECT_EQ(Syou[p].HealthMax, 4 * Syou[p].Bu + 45) << Who(p);
    }
  }
}

TEST_P(ScenarioSkillsTest, SeededSkillsStayInRangeAndClassesFollowTheType) {
  for (std::uint32_t seed : {1u, 77u, 40503u}) {
    Build(scenario(), seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
      const TSyou& s = Syou[p];
      if (s.Status < 0) continue;
      SCOPED_TRACE(Who(p));
      for (int k = 0; k < SkillCount; ++k) {
        const Span r = SkillRange(s, k);
        const int bonus = k == WeaponSkill(s.Weapon) ? 8 : 0;
        const int floor = k == 4 ? NaiseiFloor(scenario(), p) : r.lo;
        EXPECT_GE(int(s.Skill(k)), std::max(r.lo, floor)) << platform::cp932::ToUtf8(kSkillNames[k]);
        EXPECT_LE(int(s.Skill(k)), std::min(std::max(r.hi, floor) + bonus, SkillMax)) << platform::cp932::ToUtf8(kSkillNames[k]);
      }
      EXPECT_GE(s.HealthMax, 4 * s.Bu + 40);
      EXPECT_LE(s.HealthMax, 4 * s.Bu + 45);
      EXPECT_EQ(s.Health, s.HealthMax);
      EXPECT_EQ(s.SyouClass, ClassOfType(s.SyouType));
      EXPECT_EQ(s.Grade, CalcSyouGrade(p));
      EXPECT_EQ(s.TaskCode, -1);
    }
  }
}

// The draws of each person, in the order of the tables: health, then 兵法, 内政, 外交, then 強打,
// 牽制, 弓術, each formula's multiplied draw before its added one.
std::vector<int> ExpectedBounds(const TSyou& s) {
  const int t = s.SyouType;
  std::vector<int> b = {6};
  auto add = [&b](std::initializer_list<int> more) { b.insert(b.end(), more); };
  if (t >= 9 && t <= 14) add({4, 6, 5, 5});
  else if (t == 15) add({5, 4, 6, 4});
  else if (t == 16 || t == 17) add({4, 5, 4, 5, 4, 5});
  else if (t == 18) add({6, 6, 3, 8, 4});
  else if (t == 19) add({6, 6, 4, 3, 8});
  else if (s.Sei == 0) add({5, 6, 5, 5});
  else add({5, 6, 6, 6, 6, 6});
  if (t <= 3) add({5, 5, 5});
  else if (t == 4) add({5, 6, 5, 5});
  else if (t <= 6) add({5, 5, 5, 8, 5, 5});
  else if (t <= 10) add({5, 5, 5, 5, 5, 8});
  else if (s.Bu > 0) add({5, 5, 5});
  return b;
}

TEST_P(ScenarioSkillsTest, DrawsComeInTheOrderOfTheTables) {
  Build(scenario());  // the fixed data, to know who is in play
  platform::ScriptedRandom script({});
  int persons = 0;
  for (int p = SyouFirst; p <= SyouSentinel; ++p) {
    if (Syou[p].Status < 0) continue;
    ++persons;
    for (int bound : ExpectedBounds(Syou[p])) script.Expect(bound, bound / 2);
  }
  EXPECT_EQ(persons, scenario() == 1 ? 106 : 79);
  platform::SetRandomSource(&script);
  InitScenario();
  EXPECT_EQ(script.Report(), "");
}

// The weapon's bonus comes after the drawn skills and goes through the treasure routine once.
TEST_P(ScenarioSkillsTest, FavouriteWeaponsAreAppliedOnceOnTopOfTheDrawnSkill) {
  BuildAtEdge(scenario(), false);
  int holders = 0;
  for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
    const TSyou built = Syou[p];
    const int k = WeaponSkill(built.Weapon);
    if (built.Status < 0 || k < 0) continue;
    ++holders;
    SCOPED_TRACE(Who(p));
    TSyou& s = Syou[p];
    s.Skill(k) = static_cast<std::int8_t>(SkillRange(s, k).lo);
    s.KnownSkill[k] = -2;
    ApplyTreasure(false, p, built.Weapon);
    s.KnownSkill = built.KnownSkill;  // what the player knows of him is checked on its own below
    EXPECT_EQ(scenario_test::Fields(s), scenario_test::Fields(built));
  }
  EXPECT_EQ(holders, scenario() == 1 ? 7 : 6);
}

// A new game reveals nothing: the weapon holders' raised skills stay as unknown as all the rest,
// rivals' and the player's own persons alike.
TEST_P(ScenarioSkillsTest, KnownSkillsStayUnknownWeaponHoldersIncluded) {
  Build(scenario());
  int raised = 0;
  for (int p = SyouFirst; p < SyouSentinel; ++p) {
    const TSyou& s = Syou[p];
    const int weapon_skill = WeaponSkill(s.Weapon);
    if (weapon_skill >= 0 && s.Status >= 0 && s.Skill(weapon_skill) >= 8) ++raised;
    for (int k = 0; k < SkillCount; ++k) {
      EXPECT_EQ(s.KnownSkill[k], -2) << Who(p) << " " << platform::cp932::ToUtf8(kSkillNames[k]);
    }
  }
  EXPECT_EQ(raised, scenario() == 1 ? 7 : 6) << "every weapon holder got his bonus";
}

TEST(ScenarioSkills, TheLeadersOfScenarioTwoHaveAnAdministrationFloor) {
  BuildAtEdge(1, false);
  EXPECT_EQ(std::make_tuple(int(Syou[1].Naisei), int(Syou[9].Naisei), int(Syou[61].Naisei)),
            std::make_tuple(18, 8, 12));
  BuildAtEdge(2, false);
  EXPECT_EQ(std::make_tuple(int(Syou[1].Naisei), int(Syou[9].Naisei), int(Syou[61].Naisei)),
            std::make_tuple(30, 20, 20));
}

// An administrator (type 18) with 政 3: administration 24..37, diplomacy 12..21.
TEST(ScenarioSkills, AnAdministratorsRangesReachTheirEnds) {
  for (int scenario : {1, 2}) {
    BuildAtEdge(scenario, false);
    ASSERT_EQ(std::make_tuple(int(Syou[67].SyouType), int(Syou[67].Sei)), std::make_tuple(18, 3));
    EXPECT_EQ(std::make_tuple(int(Syou[67].Naisei), int(Syou[67].Gaikou)), std::make_tuple(24, 12));
    BuildAtEdge(scenario, true);
    EXPECT_EQ(std::make_tuple(int(Syou[67].Naisei), int(Syou[67].Gaikou)), std::make_tuple(37, 21));
  }
}

TEST(ScenarioSkills, TheSameSeedReplaysAGameAndAnotherSeedDiffers) {
  auto skills = [](std::uint32_t seed) {
    Build(1, seed);
    std::vector<int> all;
    for (int p = SyouFirst; p <= SyouRegularLast; ++p) {
      all.push_back(Syou[p].HealthMax);
      for (int k = 0; k < SkillCount; ++k) all.push_back(Syou[p].Skill(k));
    }
    return all;
  };
  EXPECT_EQ(skills(5), skills(5));
  EXPECT_NE(skills(5), skills(6));
}

}  // namespace
