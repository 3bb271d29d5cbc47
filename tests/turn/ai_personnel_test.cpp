// The computer's own government: the city lists of a personnel pass, the rating of exposed cities,
// a pass on a small court and on whole scenarios, the policy choice, the chancellor's interview,
// the camp decision and the answer to a wandering army. Draws are scripted (the script checks
// each bound) or, where a pass makes too many to list, all 0.
#include "turn/ai_personnel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../state/scenario_fixture.h"
#include "platform/rnd.h"
#include "state/roster.h"
#include "state/tables.h"
#include "turn/evaluation.h"
#include "turn/interview.h"
#include "ui/choice_panel.h"
#include "roster_check.h"
#include "world_fixture.h"

namespace {

using turn_test::RosterSound;

constexpr int kAi = 2;
constexpr int kWanderer = 3;
constexpr int kChancellor = 20;
constexpr int kAide = 21;
constexpr int kVassal = 22;
constexpr int kOther = 23;

// Every draw gives 0.
class ZeroRandom final : public platform::RandomSource {
 public:
  int Draw(int) override { return 0; }
  void Seed(std::uint32_t) override {}
};

class AiPersonnelTest : public turn_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ActGun = kAi;
    for (int c = 0; c <= TosiLast; ++c) Tosi[c].Scratch = 0;  // a reset keeps the scratch values
    for (auto* table : {&TosiArmyPower, &TosiDefPower, &TosiAtkScore, &TosiThreat}) table->Fill(0);
    TGun& g = Gun[kAi];
    g.Rank = RankOfficial;
    g.Chancellor = g.Ruler = kChancellor;
    g.Aide = kAide;
    g.TurnInterval = 5;
    Person(kChancellor, ClassBukan, 0, 0);
    Syou[kChancellor].Loyalty = LoyaltyLeader;
    Person(kAide, ClassBunkan, 0, 1);
  }
  void TearDown() override {
    for (auto* table : {&TosiArmyPower, &TosiDefPower, &TosiAtkScore, &TosiThreat}) table->Fill(0);
    WorldTest::TearDown();
  }

  // A vassal of the computer warlord in full health at (place, slot): place 0 a seat.
  static TSyou& Person(int p, int cls, int place, int slot) {
    TSyou& s = MakeVassal(p, kAi);
    s.SyouClass = static_cast<std::uint8_t>(cls);
    s.Bu = s.Chi = s.Sei = 1;
    s.Health = s.HealthMax = 100;
    s.Place = static_cast<std::int8_t>(place);
    s.Slot = static_cast<std::int8_t>(slot);
    if (place == 0) {
      Gun[kAi].Seat[slot] = static_cast<std::uint8_t>(p);
    } else {
      Tosi[place].Officer(slot) = static_cast<std::uint8_t>(p);
    }
    ++Gun[kAi].SyouCount;
    return s;
  }
  static void Own(int c) {
    Tosi[c].Owner = kAi;
    ++Gun[kAi].TosiCount;
  }
};

// ---- The lists and the task codes ----

TEST_F(AiPersonnelTest, SortTakesListedCitiesLowestFirstAndClearsThem) {
  Tosi[5].Scratch = 300;
  Tosi[9].Scratch = 100;
  Tosi[12].Scratch = 100;   // a tie: the lower city first
  Tosi[20].Scratch = 9000;  // beyond the listed range
  Tosi[4].Scratch = -5;
  TosiList list{};
  SortTosiByNeed(list);
  EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + 4), (std::vector<int>{9, 12, 5, 0}));
  EXPECT_EQ(Tosi[9].Scratch, 0);
  EXPECT_EQ(Tosi[5].Scratch, 0);
  EXPECT_EQ(Tosi[20].Scratch, 9000);
  EXPECT_EQ(Tosi[4].Scratch, -5);
}

TEST_F(AiPersonnelTest, ATaskOfTwoOrMoreIsKept) {
  struct Case {
    int p, before, code, after;
  };
  for (const Case c : {Case{30, 0, 12, 12}, Case{30, 1, 12, 12}, Case{30, 3, 12, 3}, Case{30, -1, 12, -1},
                       Case{111, 0, 12, 0}}) {
    Syou[c.p].TaskCode = static_cast<std::int16_t>(c.before);
    SetSyouTask(c.p, c.code);
    EXPECT_EQ(Syou[c.p].TaskCode, c.after) << "person " << c.p << " from " << c.before;
  }
}

// The rating of a city near foreign peoples: the officers' rating x must fall in the band
// rnd(6) + 25 .. rnd(6) + 35.
TEST_F(AiPersonnelTest, RatingFindsOfficersInTheBandAndLeavesTheNeedOtherwise) {
  struct Case {
    const char* name;
    int f_bu, f_chi, s_bu, s_chi;  // -1: no such officer
    std::vector<platform::ScriptedDraw> draws;
    int scratch, f_code, s_code;
  };
  const std::vector<Case> cases = {
      // first officer alone: x = 0 + 10 + 8 + 12 = 30 lies in 25..35
      {"first_in_band", 2, 2, -1, -1, {{6, 0}, {6, 0}, {6, 0}}, 0, TaskAdequate, -1},
      // nobody: x = 13 is too weak, kept as the need
      {"empty_city", -1, -1, -1, -1, {{6, 3}, {6, 0}}, 13, -1, -1},
      // step by step too weak; together x = 26 would do but the second is too strong a warrior
      {"second_too_martial", 1, 1, 3, 2, {{6, 0}, {6, 0}, {6, 0}, {6, 0}, {6, 0}, {6, 0}, {6, 0}}, 26, 0, 0},
      {"together_in_band", 1, 1, 2, 2, {{6, 0}, {6, 0}, {6, 0}, {6, 0}, {6, 0}, {6, 0}, {6, 0}}, 0, TaskAdequate,
       TaskAdequate},
  };
  for (const Case& c : cases) {
    SetUp();
    Own(8);
    if (c.f_bu >= 0) {
      TSyou& f = Person(kVassal, ClassBukan, 8, 0);
      f.Bu = static_cast<std::int8_t>(c.f_bu);
      f.Chi = static_cast<std::int8_t>(c.f_chi);
      f.TaskCode = 0;
    }
    if (c.s_bu >= 0) {
      TSyou& s = Person(kOther, ClassBunkan, 8, 1);
      s.Bu = static_cast<std::int8_t>(c.s_bu);
      s.Chi = static_cast<std::int8_t>(c.s_chi);
      s.TaskCode = 0;
    }
    for (const platform::ScriptedDraw& d : c.draws) Draw(d.bound, d.value);
    RateAiTosiNeed(kAi, 8);
    EXPECT_EQ(Tosi[8].Scratch, c.scratch) << c.name;
    if (c.f_bu >= 0) {
      EXPECT_EQ(Syou[kVassal].TaskCode, c.f_code) << c.name;
    }
    if (c.s_bu >= 0) {
      EXPECT_EQ(Syou[kOther].TaskCode, c.s_code) << c.name;
    }
    EXPECT_EQ(script_.Report(), "") << c.name;
    script_ = platform::ScriptedRandom({});
  }
}

TEST_F(AiPersonnelTest, ACampedOrForeignCityIsNotRated) {
  Own(8);
  Person(kVassal, ClassBukan, 8, 0).TaskCode = 0;
  Tosi[8].CampGun = kAi;
  RateAiTosiNeed(kAi, 8);  // no draw
  EXPECT_EQ(Syou[kVassal].TaskCode, TaskFree);
  Tosi[9].Scratch = 0;
  RateAiTosiNeed(kAi, 9);  // not the warlord's: no draw, nothing
  EXPECT_EQ(Tosi[9].Scratch, 0);
}

// ---- A pass ----

// With every draw 0: the threatened city's empty posts take the military officer and the
// cleverest free vassal, who is the aide; the chancellor stays.
TEST_F(AiPersonnelTest, AThreatenedCitysEmptyPostsAreFilled) {
  ZeroRandom zero;
  platform::SetRandomSource(&zero);
  Own(5);
  Own(6);
  Syou[kAide].Chi = 5;
  TSyou& warrior = Person(kVassal, ClassBukan, 5, 0);
  warrior.Bu = 4;
  TosiThreat[6] = 500;
  RunAiPersonnel(kAi);
  platform::SetRandomSource(&script_);
  EXPECT_EQ(Tosi[6].Officer0, kVassal);
  EXPECT_EQ(Tosi[6].Officer1, kAide);
  EXPECT_EQ(Syou[kVassal].TaskCode, TaskThreatFirstIn);
  EXPECT_EQ(Syou[kAide].TaskCode, TaskThreatSecondIn);
  EXPECT_EQ(Syou[kChancellor].TaskCode, TaskChancellor);
  EXPECT_EQ(Gun[kAi].Seat[0], kChancellor);
  EXPECT_EQ(Tosi[5].Officer0, 0);
  EXPECT_TRUE(RosterSound());
}

// Whole scenarios with the evaluation's tables filled: every pass keeps the roster sound and
// touches nobody of another warlord.
TEST_F(AiPersonnelTest, PassesOnScenariosKeepTheRosterSound) {
  platform::SetRandomSource(nullptr);
  for (int scenario = 1; scenario <= 2; ++scenario) {
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
      scenario_test::Build(scenario, seed);
      platform::SeedRandom(seed);
      ASSERT_TRUE(RosterSound()) << "scenario " << scenario << " as built";
      for (int w = GunFirst; w <= GunActorLast; ++w) {
        if (Gun[w].Rank < 0) continue;
        // As the evaluation leaves them for w: threats to some of its own cities.
        for (int c = TosiFirst; c <= TosiLast; ++c) {
          const bool own = Tosi[c].Owner == w;
          TosiThreat[c] = static_cast<std::int16_t>(own && c % 3 == 0 ? 900 + c : 0);
          TosiDefPower[c] = static_cast<std::int16_t>(400 + 20 * c);
        }
        std::vector<std::pair<int, int>> others;
        for (int p = SyouFirst; p <= SyouLast; ++p) {
          if (Syou[p].SyouGun != w) others.emplace_back(Syou[p].Place, Syou[p].Slot);
        }
        RunAiPersonnel(w);
        ASSERT_TRUE(RosterSound()) << "scenario " << scenario << " seed " << seed << " warlord " << w;
        std::vector<std::pair<int, int>> after;
        for (int p = SyouFirst; p <= SyouLast; ++p) {
          if (Syou[p].SyouGun != w) after.emplace_back(Syou[p].Place, Syou[p].Slot);
        }
        EXPECT_EQ(after, others) << "scenario " << scenario << " warlord " << w;
        EXPECT_EQ(Gun[w].Seat[0], Gun[w].Chancellor) << "warlord " << w;
      }
    }
  }
  platform::SetRandomSource(&script_);
}

// ---- The policy ----

struct PolicyCase {
  const char* name;
  bool landed;
  int troops, food, chancellor_fav, aide_fav, old;
  std::vector<platform::ScriptedDraw> draws;
  int policy;
};

class AiPolicyTest : public AiPersonnelTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(AiPolicyTest, ThreeTriesAtADrawnPolicy) {
  const PolicyCase& c = GetParam();
  TGun& g = Gun[kAi];
  g.Rank = c.landed ? RankOfficial : RankWandering;
  g.Troops = c.troops;
  g.Food = c.food;
  g.Income = 40;
  g.Policy = static_cast<std::uint8_t>(c.old);
  g.SyouCount = 10;
  g.TosiCount = 2;
  Syou[kChancellor].FavPolicy = static_cast<std::uint8_t>(c.chancellor_fav);
  Syou[kAide].FavPolicy = static_cast<std::uint8_t>(c.aide_fav);
  Syou[kChancellor].Health = 50;  // tired enough to skip the interview after three failures
  for (const platform::ScriptedDraw& d : c.draws) Draw(d.bound, d.value);
  if (c.landed) {
    ChooseAiPolicy();
  } else {
    ChooseAiWanderPolicy();
  }
  EXPECT_EQ(g.Policy, c.policy);
  EXPECT_EQ(g.Food, c.food) << "no mission was paid for";
  EXPECT_EQ(g.PalaceSyou, 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Policies, AiPolicyTest, ::testing::Values(
    PolicyCase{"chancellors_favourite", true, 1000, 1000, PolCollect, 0, PolRest, {{8, 2}, {2, 1}}, PolCollect},
    PolicyCase{"aides_favourite_after_the_chancellor_passes", true, 1000, 1000, PolCollect, PolCollect, PolRest,
               {{8, 2}, {2, 0}, {4, 1}}, PolCollect},
    // food 9 % of the troops: rnd(40) + 10 + 20 = 30 > 9
    PolicyCase{"collect_when_food_runs_short", true, 10000, 1000, 0, 0, PolRest, {{8, 2}, {40, 0}}, PolCollect},
    // troops 0 % of food, 1000 div 41 = 24 below 576, 130000 above 1000
    PolicyCase{"levy_with_food_to_spare", true, 1000, 100000, 0, 0, PolRest, {{8, 1}, {40, 0}, {10, 0}}, PolLevy},
    // neither the chancellor's 50 health nor the aide's 100 is below 20 + 19; then the interview
    PolicyCase{"no_rest_when_both_are_fit", true, 1000, 1000, 0, 0, PolCollect,
               {{8, 0}, {20, 19}, {20, 19}, {8, 0}, {20, 19}, {20, 19}, {8, 0}, {20, 19}, {20, 19}, {20, 19}},
               PolCollect},
    // the talent policy twice in a row never passes; without a partner no mission sets out; the
    // policy stays and the interview's health test (79 > 50 %) stops it
    PolicyCase{"three_failures_keep_the_policy", true, 10000, 900000, 0, 0, PolTalent,
               {{8, 5}, {8, 4}, {8, 5}, {20, 19}}, PolTalent},
    // 799999 food is not above 799999: the palace only as the chancellor's favourite
    PolicyCase{"palace_as_favourite", true, 1000, 799999, PolPalace, 0, PolRest, {{8, 7}, {2, 1}}, PolPalace},
    PolicyCase{"palace_needs_more_food", true, 1000, 799999, 0, 0, PolRest,
               {{8, 7}, {8, 7}, {8, 7}, {20, 19}}, PolRest},
    // a wandering warlord draws among six: rnd(30) + 20 + 40 = 60 > 9
    PolicyCase{"wandering_collect", false, 10000, 1000, 0, 0, PolRest, {{6, 2}, {30, 0}}, PolCollect}),
    [](const ::testing::TestParamInfo<PolicyCase>& param_info) { return std::string(param_info.param.name); });
// clang-format on

// ---- The chancellor's interview ----

TEST_F(AiPersonnelTest, TheInterviewMeetsTheVassalMostInNeedUnderTheCeiling) {
  TGun& g = Gun[kAi];
  g.SyouCount = 10;  // k = 2
  TSyou& low = Person(kVassal, ClassBukan, 0, 2);
  low.Loyalty = 1;  // 3 x 5 + 3 = 18
  TSyou& able = Person(kOther, ClassBukan, 0, 3);
  able.Loyalty = 2;
  able.Bu = able.Chi = able.Sei = 6;  // 3 x 4 + 18 = 30
  able.Merit = 0;
  TSyou& beyond = Person(24, ClassBukan, 0, 4);
  beyond.Loyalty = 3;  // above the ceiling 2
  beyond.Bu = beyond.Chi = beyond.Sei = 6;
  Draw(20, 0);  // 56 is not above the chancellor's 100 %
  Draw(2, 1);
  Draw(5, 1);   // ceiling 2
  Draw(6, 5);   // one round (fame 0): 5 and 2 both reach loyalty 2
  Draw(6, 2);
  RunAiInterview();
  EXPECT_EQ(able.Loyalty, 3);
  EXPECT_EQ(able.Merit, 2);
  EXPECT_EQ(able.Health, 97);
  EXPECT_EQ(Syou[kChancellor].Health, 98);
  EXPECT_EQ(low.Loyalty, 1);
}

// The chancellor holds an interview only when his health in percent reaches the draw + 60, less
// 2 for every five vassals up to thirty; one percent less and nobody is met.
TEST_F(AiPersonnelTest, TheInterviewWaitsForAChancellorHealthyEnoughForTheCourtsSize) {
  struct Case {
    int vassals;  // TGun.SyouCount
    int draw;     // rnd(20)
    int health;   // the chancellor's health, of 100
    bool held;
  };
  const Case cases[] = {
      {4, 0, 60, true},   {4, 0, 59, false},  {5, 0, 58, true},   {5, 0, 57, false},
      {9, 0, 57, false},  {10, 0, 56, true},  {10, 0, 55, false}, {29, 0, 49, false},
      {30, 0, 48, true},  {30, 0, 47, false}, {40, 0, 47, false}, {0, 19, 79, true},
      {0, 19, 78, false},
  };
  for (const Case& c : cases) {
    SetUp();
    SCOPED_TRACE(std::to_string(c.vassals) + " vassals, draw " + std::to_string(c.draw) + ", health " +
                 std::to_string(c.health));
    Syou[kAide].Loyalty = 6;  // above any ceiling
    TSyou& v = Person(kVassal, ClassBukan, 0, 2);
    v.Loyalty = 1;
    v.Merit = 0;
    Gun[kAi].SyouCount = static_cast<std::int16_t>(c.vassals);
    Syou[kChancellor].Health = static_cast<std::int8_t>(c.health);
    Draw(20, c.draw);
    if (c.held) {
      Draw(2, 0);
      Draw(3, 0);  // ceiling 1
      Draw(6, 5);  // one round: both throws reach 1
      Draw(6, 5);
    }
    RunAiInterview();
    EXPECT_EQ(v.Merit, c.held ? 2 : 0);
    EXPECT_EQ(v.Loyalty, c.held ? 2 : 1);
    EXPECT_EQ(Syou[kChancellor].Health, c.held ? c.health - 2 : c.health);
    EXPECT_EQ(script_.Report(), "");
    script_ = platform::ScriptedRandom({});
  }
}

TEST_F(AiPersonnelTest, MeetingRoundsGrowWithFame) {
  struct Case {
    int fame, loyalty;
    std::vector<platform::ScriptedDraw> draws;
    int gain;
  };
  for (const Case& c : {Case{199, 2, {{6, 2}, {6, 2}}, 1}, Case{200, 2, {{6, 3}, {6, 3}, {6, 2}}, 1},
                        Case{200, 2, {{6, 5}, {6, 5}, {6, 5}, {6, 5}}, 2}, Case{900, 6, {{6, 5}}, 0}}) {
    SetUp();
    Gun[kAi].Fame = static_cast<std::int16_t>(c.fame - 100);
    Gun[kAi].FameBonus = 100;
    TSyou& v = Person(kVassal, ClassBukan, 0, 2);
    v.Loyalty = static_cast<std::int8_t>(c.loyalty);
    for (const platform::ScriptedDraw& d : c.draws) Draw(d.bound, d.value);
    if (c.fame == 900) {
      for (int i = 1; i < 5; ++i) Draw(6, 5);  // five rounds, each stopped by its first throw
    }
    EXPECT_EQ(MeetSyou(kVassal), c.gain) << "fame " << c.fame;
    EXPECT_EQ(v.Loyalty, c.loyalty + c.gain);
    EXPECT_EQ(script_.Report(), "") << "fame " << c.fame;
    script_ = platform::ScriptedRandom({});
  }
}

// ---- The camp ----

TEST_F(AiPersonnelTest, CampDecisions) {
  // No camp, food to spare: the city next to a weak foreign neighbour scores
  // 1000 - (300 - 100) = 800 and x = 200 + 700 = 900 beats it.
  Own(5);
  Tosi[5].Link[1] = 6;
  Tosi[6].Owner = kWanderer;
  TosiDefPower[6] = 100;
  TGun& g = Gun[kAi];
  g.Troops = 1000;
  g.Food = 3000;
  g.ArmyPower = 200;
  Draw(40, 0);
  Draw(10, 0);
  Draw(20, 0);
  EXPECT_EQ(DecideAiCamp(0, 0), 1);
  EXPECT_EQ(g.CampTosi, 5);
  EXPECT_EQ(script_.Report(), "");

  // The camp stands, but supplies are short: withdrawn, and the later tests run against no camp.
  g.Food = 0;
  g.TosiCount = 2;
  Draw(40, 0);
  Draw(40, 0);  // 990 is not below 0 - 0 + 200: the decision ends
  EXPECT_EQ(DecideAiCamp(0, 0), 2);
  EXPECT_EQ(g.CampTosi, 0);
  EXPECT_EQ(script_.Report(), "");

  // Every city struck by a blocking star: neither choice has a candidate.
  g.Food = 3000;
  Tosi[5].EventStar = 3;
  Tosi[5].EventState = 1;
  Draw(40, 0);
  Draw(10, 0);
  Draw(20, 0);
  Draw(10, 0);
  Draw(15, 0);
  EXPECT_EQ(DecideAiCamp(0, 0), 0);
  EXPECT_EQ(g.CampTosi, 0);

  // A wandering warlord decides nothing.
  g.Rank = RankWandering;
  EXPECT_EQ(DecideAiCamp(0, 0), 0);
}

// A field army of -1 soldiers (the independents' "unset" value, as a bad file may bring it) has its
// camp reviewed without a division by zero: its supplies count as plenty.
TEST_F(AiPersonnelTest, ACampOfAnUnsetArmyIsReviewedWithoutDividingByZero) {
  Own(5);
  TGun& g = Gun[kAi];
  g.CampTosi = 5;
  Tosi[5].CampGun = kAi;
  g.Troops = -1;
  g.Food = 3000;
  Draw(40, 0);  // 55 is below the supplies: they hold
  Draw(40, 0);  // no threat to face: the camp is withdrawn and the decision ends
  EXPECT_EQ(DecideAiCamp(0, 0), 2);
  EXPECT_EQ(g.CampTosi, 0);
  EXPECT_EQ(script_.Report(), "");
}

// ---- A wandering army in the land ----

TEST_F(AiPersonnelTest, AWandererInTheLandIsPursuedByTheBestCommander) {
  Own(5);
  TGun& g = Gun[kAi];
  g.Fame = 500;
  g.TosiCount = 13;
  g.SyouCount = 5;
  Tosi[5].CampGun = kWanderer;
  Gun[kWanderer].TosiCount = 0;
  TSyou& commander = Person(kVassal, ClassBukan, 0, 2);
  commander.Bu = commander.Chi = 3;
  Draw(40, 0);  // food to spare or not: pursuit comes first
  Draw(8, 0);   // 120 < 500
  Draw(8, 0);   // 12 < 13
  Draw(6, 0);   // 10 > 5
  // mode 15 over the chancellor (2), the aide (2, no better: no health test) and the commander (6)
  Draw(4, 0);
  Draw(4, 0);
  Draw(10, 0);
  Draw(4, 0);
  Draw(4, 0);
  Draw(4, 0);
  Draw(4, 0);
  Draw(10, 0);
  Draw(6, 0);  // 7 > 0
  EXPECT_EQ(DecideAiWanderResponse(), kWanderer);
  EXPECT_EQ(SelIdx, 0);
  EXPECT_EQ(SelValue[0], 100 + kWanderer);
  EXPECT_EQ(SelSyou[0], kVassal);
}

TEST_F(AiPersonnelTest, NoWandererNoAnswer) {
  Own(5);
  Tosi[5].CampGun = kWanderer;
  Gun[kWanderer].TosiCount = 2;  // a landed army is no wanderer
  EXPECT_EQ(DecideAiWanderResponse(), 0);
}

}  // namespace
