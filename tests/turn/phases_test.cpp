// The seasonal and yearly phases: each formula with worked numbers, the order of the draws the
// phases make (checked by a scripted generator), the messages the player gets, and several years
// of a real scenario played by the clock with every bounded quantity checked.
#include "turn/phases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../state/scenario_fixture.h"
#include "state/roster.h"
#include "turn/camp.h"
#include "turn/rank.h"
#include "started_game.h"
#include "world_checks.h"
#include "world_fixture.h"

namespace {

using turn_test::ExpectWorldInRange;

class PhasesTest : public turn_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Gun[PlayerGun].Rank = RankRebel;
    Gun[PlayerGun].Aide = 12;
    TSyou& aide = MakeVassal(12, PlayerGun);
    aide.Name = Sjis(u8"張昭");
    aide.Health = 30;  // healthy, so that the season's health routine leaves him in his post
    aide.HealthMax = 30;
  }

  // Person p, serving w in city `place` (0 the headquarters), sick or not.
  static TSyou& Person(int p, int w, int place, int health, int health_max) {
    TSyou& s = MakeVassal(p, w);
    s.Place = static_cast<std::int8_t>(place);
    s.Health = static_cast<std::int8_t>(health);
    s.HealthMax = static_cast<std::int8_t>(health_max);
    return s;
  }
};

// ---- Health ----

TEST_F(PhasesTest, HealthRegainedDependsOnWhereThePersonIs) {
  struct Case {
    int place, health_max, gain;
  };
  for (const Case c : {Case{0, 95, 6}, Case{0, 18, 1}, Case{0, 38, 3}, Case{4, 95, 8},
                       Case{4, 13, 2}, Case{PlaceHidden, 28, 4}}) {
    Person(20, 2, c.place, 10, c.health_max);
    EXPECT_EQ(SeasonHealthGain(20), c.gain) << "place " << c.place << " max " << c.health_max;
  }
}

TEST_F(PhasesTest, TheSickLoseStrengthAndDieBelowThirty) {
  Person(20, 3, 5, 5, 30).Status = StSick;  // another warlord's: the player hears of it too
  Person(21, 2, 0, 5, 45).Status = StSick;  // weaker, still alive
  Person(22, 2, 0, 20, 30);                  // well
  Person(23, 0, PlaceNone, 20, 30).Status = StSick;  // serves nobody
  Syou[20].Name = Sjis(u8"華雄");
  RunSeasonHealth();
  EXPECT_EQ(Syou[20].Status, StDead);
  EXPECT_EQ(Syou[20].HealthMax, 29);
  EXPECT_EQ(Syou[21].Status, StSick);
  EXPECT_EQ(Syou[21].HealthMax, 44);
  EXPECT_EQ(Syou[22].HealthMax, 30);
  EXPECT_EQ(Syou[23].HealthMax, 30);
  const auto& entries = platform::GetTranscript().Entries();
  ASSERT_EQ(Shown().size(), 1u) << ::testing::PrintToString(Shown());
  EXPECT_NE(Shown()[0].find(U(u8"は死亡しました。")), std::string::npos) << Shown()[0];
  EXPECT_NE(entries.back().text.find(Sjis(u8"華雄")), std::string::npos);
  EXPECT_EQ(entries.back().speaker, Sjis(u8"張昭"));
}

TEST_F(PhasesTest, ADyingAideIsAnnouncedByThePlaceholderOfficial) {
  Person(12, PlayerGun, 0, 5, 30).Status = StSick;
  Syou[SyouKanryou].Name = Sjis(u8"文官");
  RunSeasonHealth();
  EXPECT_EQ(Syou[12].Status, StDead);
  EXPECT_EQ(Gun[PlayerGun].Aide, SyouKanryou);  // until the roster is rebuilt
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(platform::GetTranscript().Entries().back().speaker, Sjis(u8"文官"));
}

// ---- Treaties and the field armies' food ----

TEST_F(PhasesTest, TreatiesCountDownBySeasons) {
  struct Case {
    int before, after;
  };
  for (const Case c : {Case{506, 406}, Case{106, 0}, Case{100, 0}, Case{1206, 1106},
                       Case{-302, -302}, Case{0, 0}}) {
    Gun[2].Treaty = static_cast<std::int16_t>(c.before);
    RunSeasonUpkeep(2);
    EXPECT_EQ(Gun[2].Treaty, c.after) << c.before;
  }
}

TEST_F(PhasesTest, FieldArmiesEatAndStarve) {
  struct Case {
    const char* name;
    int troops, food, farm_rate, camp;
    std::int8_t rank;
    int food_after, troops_after;
  };
  const std::vector<Case> cases = {
      {"no troops eat nothing", 0, 5000, 0, 1, RankRebel, 5000, 0},
      {"camped army eats a quarter", 40000, 20000, 0, 1, RankRebel, 10000, 40000},
      {"wandering army eats less", 40000, 20000, 0, 1, RankWandering, 11000, 40000},
      {"army without camp eats less", 40000, 20000, 0, 0, RankOfficial, 11000, 40000},
      {"military farms feed half", 40000, 20000, 50, 1, RankRebel, 12500, 40000},
      {"hungry soldiers leave", 40000, 1000, 0, 1, RankRebel, 0, 37750},
      {"half rounds to even down", 10, 100, 0, 1, RankRebel, 98, 10},
      {"half rounds to even up", 14, 100, 0, 1, RankRebel, 96, 14},
  };
  for (const Case& c : cases) {
    TGun& g = Gun[2];
    g.Troops = c.troops;
    g.Food = c.food;
    g.FarmRate = static_cast<std::int8_t>(c.farm_rate);
    g.CampTosi = static_cast<std::int8_t>(c.camp);
    g.Rank = c.rank;
    RunSeasonUpkeep(2);
    EXPECT_EQ(g.Food, c.food_after) << c.name;
    EXPECT_EQ(g.Troops, c.troops_after) << c.name;
  }
}

// Armies with quantities no game reaches (a file or a fault could bring them): the upkeep is
// computed without overflow and leaves both inside their ranges.
TEST_F(PhasesTest, UpkeepOfExtremeArmiesStaysInRange) {
  struct Case {
    std::int32_t troops, food;
  };
  for (const Case c : {Case{1000, INT32_MIN}, Case{1000, -2147483647}, Case{-2147483647, INT32_MAX},
                       Case{INT32_MIN, -2147483647}, Case{INT32_MAX, 0}, Case{INT32_MAX, INT32_MAX}}) {
    TGun& g = Gun[2];
    g.Troops = c.troops;
    g.Food = c.food;
    g.FarmRate = 0;
    g.CampTosi = 1;
    g.Rank = RankRebel;
    RunSeasonUpkeep(2);
    EXPECT_TRUE(g.Food >= 0 && g.Food <= 999999) << c.troops << " / " << c.food << ": food " << g.Food;
    // Hungry soldiers leave through the adder, which brings the troops into their range.
    if (g.Troops != c.troops) {
      EXPECT_TRUE(g.Troops >= 0 && g.Troops <= 999999) << c.troops << " / " << c.food;
    }
  }
}

TEST_F(PhasesTest, GrowthOfExtremeGarrisonsStaysInRange) {
  for (const std::int32_t garrison : {INT32_MAX, INT32_MIN, 999999}) {
    TTosi& t = Tosi[5];
    t.Garrison = garrison;
    t.Develop = 100;
    t.LocalPower = 0;
    Draw(30, 29);
    RunSeasonGrowth(5);
    EXPECT_TRUE(t.Garrison >= 0 && t.Garrison <= 999999) << garrison << ": " << t.Garrison;
  }
}

// ---- The cities' growth ----

// A city before its season: development, support, garrison, owner, local power, the emperor's
// residence and the trade route.
struct GrowthCity {
  int develop, support, garrison, owner, local_power, imperial, trade;
};
// What helps it grow: the garrison officers' 内政 (-1 none), the administration of warlord 2
// camped there (-1 none) and of the court.
struct GrowthHelp {
  int naisei0, naisei1, camp_admin, court_admin;
};
struct GrowthAfter {
  int develop, support, garrison;
};
struct GrowthCase {
  const char* name;
  GrowthCity city;
  GrowthHelp help;
  std::vector<std::pair<int, int>> draws;
  GrowthAfter after;
};

class GrowthTest : public PhasesTest, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(GrowthTest, DevelopsTheCityAndGrowsItsGarrison) {
  const GrowthCase& gc = GetParam();
  const int c = 7;
  TTosi& t = Tosi[c];
  t.Develop = static_cast<std::int16_t>(gc.city.develop);
  t.Support = static_cast<std::int8_t>(gc.city.support);
  t.Garrison = gc.city.garrison;
  t.Owner = static_cast<std::uint8_t>(gc.city.owner);
  t.LocalPower = static_cast<std::uint8_t>(gc.city.local_power);
  t.Imperial = static_cast<std::int8_t>(gc.city.imperial);
  t.TradeDir = static_cast<std::uint8_t>(gc.city.trade);
  if (gc.help.naisei0 >= 0) {
    t.Officer0 = 30;
    MakeVassal(30, gc.city.owner).Naisei = static_cast<std::int8_t>(gc.help.naisei0);
  }
  if (gc.help.naisei1 >= 0) {
    t.Officer1 = 31;
    MakeVassal(31, gc.city.owner).Naisei = static_cast<std::int8_t>(gc.help.naisei1);
  }
  if (gc.help.camp_admin >= 0) {
    t.CampGun = 2;
    Gun[2].CampTosi = c;
    Gun[2].Admin = static_cast<std::int8_t>(gc.help.camp_admin);
  }
  Gun[GunKan].Admin = static_cast<std::int8_t>(gc.help.court_admin);
  for (const auto& [bound, value] : gc.draws) Draw(bound, value);
  RunSeasonGrowth(c);
  EXPECT_EQ(t.Develop, gc.after.develop);
  EXPECT_EQ(t.Support, gc.after.support);
  EXPECT_EQ(t.Garrison, gc.after.garrison);
}

constexpr int Lord = 2;
constexpr int Free = GunNeutral;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    WorkedNumbers, GrowthTest,
    ::testing::Values(
        // (42 + 32 + 20 div 2) div 7 = 12: support + 12 div 2 + 1, development + 8 (capped);
        // garrison (30 + 10) x 8 + 108 x (8/3 + 0.7) = 683.6.
        GrowthCase{"officers_and_camp", {100, 40, 5000, Lord, 0, 0, 0}, {40, 30, 20, 0},
                   {{30, 10}}, {108, 47, 5684}},
        // (7 + 14 div 2) div 7 + 2 = 4 where the emperor lives and development is still 30;
        // support 55 + 2 - 1; garrison 30 x 4 + 34 x (4/3 + 0.7) = 189.1.
        GrowthCase{"emperors_poor_city", {30, 55, 1000, Lord, 0, 1, 0}, {-1, -1, -1, 14},
                   {{30, 0}}, {34, 56, 1189}},
        // Just above 30 the bonus is gone: 14 div 7 = 2.
        GrowthCase{"emperors_city_past_30", {31, 55, 1000, Lord, 0, 1, 0}, {-1, -1, -1, 14},
                   {{30, 0}}, {33, 55, 1105}},
        // An independent city above 270 grows half as fast; its support above 60 gains half.
        GrowthCase{"rich_independent", {300, 70, 10000, Free, 0, 0, 0}, {54, -1, -1, 0},
                   {{30, 29}}, {304, 70, 10854}},
        // A local power's city: rnd(6) = 2 adds 2 and costs twice that in support.
        GrowthCase{"local_power_grows", {50, 30, 0, Free, 111, 0, 0}, {-1, -1, -1, 0},
                   {{6, 2}, {30, 5}}, {52, 26, 141}},
        // rnd(6) above 2 adds nothing; the garrison still grows by 50 x 0.7.
        GrowthCase{"local_power_stands_still", {50, 30, 100, Free, 111, 0, 0}, {-1, -1, -1, 0},
                   {{6, 4}, {30, 5}}, {50, 30, 135}},
        // Above its cap of 27000 the garrison loses a third of the excess: -3000 div 3.
        GrowthCase{"garrison_over_cap", {300, 50, 30000, Lord, 0, 0, 0}, {-1, -1, -1, 0},
                   {{30, 0}}, {300, 50, 29000}},
        // A trade route raises the cap by 8000.
        GrowthCase{"trade_raises_cap", {300, 50, 30000, Lord, 0, 0, 1}, {-1, -1, -1, 0},
                   {{30, 0}}, {300, 50, 30210}},
        // Growth stops at the cap.
        GrowthCase{"growth_stops_at_cap", {100, 50, 8950, Lord, 0, 0, 0}, {-1, -1, -1, 0},
                   {{30, 0}}, {100, 50, 9000}},
        // Development stops at 699: the garrison grows with the 4 points applied, not 8.
        GrowthCase{"development_at_its_top", {695, 50, 0, Lord, 0, 0, 0}, {54, 54, -1, 0},
                   {{30, 0}}, {699, 58, 1541}}),
    [](const ::testing::TestParamInfo<GrowthCase>& param_info) { return std::string(param_info.param.name); });
// clang-format on

// ---- The yearly tax ----

TEST_F(PhasesTest, FoodTaxFollowsCitiesAdministrationAndIncome) {
  struct Case {
    const char* name;
    std::int8_t rank;
    int cities, admin, develop_each, tax;
  };
  const std::vector<Case> cases = {
      {"the worked example", RankRebel, 1, 10, 300, 30900},  // (1000 + 30) x 30
      {"three cities", RankOfficial, 3, 0, 100, 22255},      // (1000 - 235 ln 3) x 30
      {"wandering army pays nothing", RankWandering, 1, 10, 300, 0},
      {"no cities, no tax", RankRebel, 0, 10, 300, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    ResetWorld();  // nobody whose loyalty would drift
    TGun& g = Gun[2];
    g.Rank = c.rank;
    g.TosiCount = static_cast<std::int16_t>(c.cities);
    g.Admin = static_cast<std::int8_t>(c.admin);
    g.Food = 1000;
    for (int k = 0; k < std::max(c.cities, 1); ++k) {
      Tosi[10 + k].Owner = 2;
      Tosi[10 + k].Develop = static_cast<std::int16_t>(c.develop_each);
    }
    Draw(4, 0);  // no lament
    Draw(6, 5);  // the early uprising check runs: each city of warlord 2, at support 0, holds
    Draw(60, 0, std::max(c.cities, 1));
    RunYearTaxPhase();
    EXPECT_EQ(g.Food, 1000 + c.tax) << c.name;
    EXPECT_EQ(script_.Report(), "") << c.name;
    script_ = platform::ScriptedRandom({});
  }
}

// ---- Harvests ----

struct HarvestCase {
  const char* name;
  std::int8_t phase;
  int owner, local_power, trade, star;
  std::vector<std::pair<int, int>> draws;
  int city_food, army_food;  // afterwards; the owner's army had 20000
  const char8_t* told;       // the player's aide says, nullptr nothing
};

class HarvestTest : public PhasesTest, public ::testing::WithParamInterface<HarvestCase> {};

// City 5: development 100, support 20, warlords 1 (the player) and 3 in play.
TEST_P(HarvestTest, YieldTradeAndStars) {
  const HarvestCase& hc = GetParam();
  GamePhase = hc.phase;
  Gun[3].Rank = RankRebel;
  for (int w : {1, 3}) Gun[w].Food = 20000;
  TTosi& t = Tosi[5];
  t.Name = Sjis(u8"呉");
  t.Develop = 100;
  t.Support = 20;
  t.TosiFood = 555;
  t.Owner = static_cast<std::uint8_t>(hc.owner);
  t.LocalPower = static_cast<std::uint8_t>(hc.local_power);
  t.TradeDir = static_cast<std::uint8_t>(hc.trade);
  t.EventStar = static_cast<std::int8_t>(hc.star);
  for (const auto& [bound, value] : hc.draws) Draw(bound, value);
  HarvestTosi(5);
  EXPECT_EQ(t.TosiFood, hc.city_food);
  if (hc.owner == 1 || hc.owner == 3) {
    EXPECT_EQ(Gun[hc.owner].Food, hc.army_food);
  }
  const std::vector<std::string> shown = Shown();
  if (hc.told == nullptr) {
    EXPECT_TRUE(shown.empty()) << shown.front();
  } else {
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(U(hc.told)), std::string::npos) << shown[0];
    EXPECT_EQ(platform::GetTranscript().Entries().back().speaker, Sjis(u8"張昭"));
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cities, HarvestTest,
    ::testing::Values(
        HarvestCase{"yield_replaces_food", PhaseGame, 3, 0, 0, 0, {}, 7000, 20000, nullptr},
        HarvestCase{"local_power_yield", PhaseGame, Free, 111, 0, 0, {}, 19000, 0, nullptr},
        HarvestCase{"trade_at_game_start", PhaseSettings, 1, 0, 2, 0, {}, 17000, 20000, nullptr},
        HarvestCase{"trade_feeds_the_player", PhaseGame, 1, 0, 2, 0, {}, 17000, 30000,
                    u8"の東方貿易により[10000]兵糧増加しました。"},
        HarvestCase{"trade_feeds_another_lord", PhaseGame, 3, 0, 4, 0, {}, 17000, 30000, nullptr},
        HarvestCase{"trade_of_an_independent", PhaseGame, Free, 0, 1, 0, {}, 17000, 0, nullptr},
        HarvestCase{"famine_halves_the_yield", PhaseGame, 3, 0, 0, 4, {{3, 0}}, 3500, 20000, nullptr},
        HarvestCase{"famine_hits_the_tax", PhaseGame, 3, 0, 0, 4, {{3, 1}}, 3500, 11000, nullptr},
        HarvestCase{"luck_fills_the_treasury", PhaseGame, 1, 0, 0, 1, {{3, 1}}, 10500, 33000,
                    u8"の豊作で国庫が潤っております。"},
        HarvestCase{"flood_hits_the_tax", PhaseGame, 1, 0, 0, 5, {{3, 1}}, 5600, 15000,
                    u8"の長期に渡る豪雨のため、収税に影響が出ました。"},
        HarvestCase{"misfortune_does_nothing", PhaseGame, 1, 0, 0, 2, {}, 7000, 20000, nullptr},
        HarvestCase{"star_on_an_independent", PhaseGame, Free, 0, 0, 1, {}, 10500, 0, nullptr}),
    [](const ::testing::TestParamInfo<HarvestCase>& param_info) { return std::string(param_info.param.name); });
// clang-format on

TEST_F(PhasesTest, ATradeRouteNamesItsDirection) {
  Tosi[5].TradeDir = 3;
  Tosi[5].Owner = GunNeutral;
  HarvestTosi(5);
  EXPECT_EQ(MsgText, Sjis(u8"西方"));
}

// ---- Loyalty and merit ----

struct DriftCase {
  const char* name;
  int lord;  // 1..8
  int fame, lord_food;
  int loyalty, fidelity, fav, chancellor_fav;
  std::vector<std::pair<int, int>> draws;
  int loyalty_after;
};

class DriftTest : public PhasesTest, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(DriftTest, LoyaltyDriftsAndMeritGrows) {
  const DriftCase& dc = GetParam();
  ResetWorld();  // the aide of the fixture would draw too
  TGun& g = Gun[dc.lord];
  g.Fame = static_cast<std::int16_t>(dc.fame);
  g.Food = dc.lord_food;
  g.Chancellor = 40;
  MakeVassal(40, dc.lord, LoyaltyLeader).FavPolicy = static_cast<std::uint8_t>(dc.chancellor_fav);
  TSyou& p = MakeVassal(41, dc.lord, dc.loyalty, 250);
  p.Fidelity = static_cast<std::int8_t>(dc.fidelity);
  p.FavPolicy = static_cast<std::uint8_t>(dc.fav);
  for (const auto& [bound, value] : dc.draws) Draw(bound, value);
  Draw(4, 0);  // no lament
  Draw(6, 0);  // the early uprising check closes the phase
  RunYearTaxPhase();
  EXPECT_EQ(p.Loyalty, dc.loyalty_after);
  EXPECT_EQ(p.Merit, 260);
  EXPECT_EQ(Syou[40].Merit, 10) << "a leader gains merit without drifting";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Vassals, DriftTest,
    ::testing::Values(
        // A famous lord: only the pull towards the middle acts (two draws above 3).
        DriftCase{"famous_lord", 2, 900, 1000, 3, 3, PolNone, PolNone,
                  {{10, 9}, {6, 5}, {6, 5}}, 4},
        // A little-known, starving lord whose chancellor favours collection, to a benevolent
        // vassal of fidelity 3: three losses, and no pull back from 0.
        DriftCase{"little_known_and_hungry", 2, 100, 0, 3, 3, PolBenevolence, PolCollect,
                  {{10, 5}, {6, 4}, {6, 3}, {6, 2}, {6, 0}}, 0},
        // Fidelity 6 and a shared favourite policy: +2, applied up to 6.
        DriftCase{"faithful_and_agreeing", 3, 100, 1000, 5, 6, PolFarming, PolFarming,
                  {{10, 0}, {3, 0}, {6, 5}, {3, 0}}, 6},
        // The court's vassals drift too.
        DriftCase{"court_vassal", GunKan, 500, 1000, 2, 4, PolNone, PolNone,
                  {{10, 4}, {6, 3}, {6, 0}}, 2}),
    [](const ::testing::TestParamInfo<DriftCase>& param_info) { return std::string(param_info.param.name); });
// clang-format on

TEST_F(PhasesTest, IndependentsGainMeritAndTheUnaffiliatedNothing) {
  ResetWorld();
  MakeVassal(41, GunNeutral, 3, 0);
  MakeVassal(42, 0, LoyaltyUnaffiliated, 50);
  Draw(4, 0);  // no lament
  Draw(6, 0);
  RunYearTaxPhase();
  EXPECT_EQ(Syou[41].Merit, 10);
  EXPECT_EQ(Syou[41].Loyalty, 3);
  EXPECT_EQ(Syou[42].Merit, 50);
}

TEST_F(PhasesTest, TheEarlyUprisingCheckEndsAndTheAbdicationStopsIt) {
  ResetWorld();
  Year = 7;  // rnd(6) + 2 never exceeds 7: the draw is made, the check never runs
  Draw(4, 0);  // no lament
  Draw(6, 5);
  RunYearTaxPhase();
  EXPECT_EQ(script_.Report(), "");
  GamePhase = PhaseZenjou;
  RunYearTaxPhase();  // no draw at all
}

// ---- The season's draws ----

// A blank world: each city draws its recruits, the five roaming stars their move (with no star on
// the map, each drift places its star) and their strike; then the visitor and court rolls.
class SeasonRollTest : public PhasesTest {
 protected:
  // The cities' growth, the event stars, the talents (none vanishes or wanders, each newcomer
  // drawn is beyond the year's range, the debut of years 2 and 3 has no camp city to go to) and
  // the aide's mood in the revolt test (calm: no revolt).
  void ExpectDrawsBeforeTheVisitors() {
    Draw(30, 0, TosiLast);
    for (const int city : {1, 2, 11, 4, 5}) {  // each kind on a city it may stand on
      Draw(6, 1);
      Draw(33, city - 1);
    }
    for (const int odds : {2, 3, 4, 5, 4}) Draw(odds, 0);  // none strikes
    Draw(3, 0);
    Draw(7, 0);
    Draw(110, 109, 3);
    if (Year == 2 || Year == 3) Draw(3, 0);
    Draw(6, 0);
  }
};

TEST_F(SeasonRollTest, VisitorsAndCourtEventsFollowTheRollTable) {
  struct Case {
    int year, b;
    bool needs_city;      // the doctor and the hermit go to a random city
    bool needs_warlord = false;  // the Director's appointment draws a warlord (a wandering one here)
  };
  for (const Case c :
       {Case{3, 0, false}, Case{3, 2, false}, Case{3, 8, false}, Case{3, 14, true},
        Case{3, 24, true}, Case{3, 32, false}, Case{12, 39, false, true}, Case{12, 25, false}}) {
    SetUp();
    Year = static_cast<std::int16_t>(c.year);
    ExpectDrawsBeforeTheVisitors();
    Draw(std::min(c.year, 10) + 30, c.b);
    if (c.needs_city) Draw(33, 4);
    if (c.b >= 1 && c.b <= 4) {  // the judge: his delight, three slots that find nobody, no warning
      Draw(3, 0);
      Draw(110, 109, 30);
      Draw(20, 0);
    }
    if (c.b >= 21 && c.b <= 24) Draw(2, 0);  // which hermit; the city has no owner to tell
    if (c.needs_warlord) {
      Gun[1].Rank = RankWandering;
      Draw(6, 0);
    }
    Draw(6, 0);  // volunteers
    Draw(4, 0);  // the emperor's move
    Draw(6, 0);  // the summons: first draw
    Draw(6, 0);  // second draw
    RunSeasonPhase();
    EXPECT_EQ(script_.Report(), "") << "b " << c.b;
    script_ = platform::ScriptedRandom({});
  }
}

TEST_F(SeasonRollTest, APlayerHoldingTheEmperorsCityIsSummonedOnTheFirstDraw) {
  Gun[GunKan].CampTosi = 9;
  Tosi[9].Owner = static_cast<std::uint8_t>(PlayerGun);
  Gun[PlayerGun].TosiCount = 4;  // more cities than years
  ExpectDrawsBeforeTheVisitors();
  Draw(33, 0);
  Draw(6, 0);
  Draw(4, 0);
  Draw(6, 1);  // summoned: no second draw
  RunSeasonPhase();
}

TEST_F(SeasonRollTest, NoVisitorIsRolledOnceTheAbdicationHasBegun) {
  GamePhase = PhaseZenjou1;
  ExpectDrawsBeforeTheVisitors();
  RunSeasonPhase();
}

// ---- Several years of a real scenario ----

TEST_F(PhasesTest, SeveralYearsOfPlayKeepEveryQuantityInItsRange) {
  ComputerWarlordsPass();
  for (const auto& [scenario, seed] : {std::pair{1, 1234u}, std::pair{2, 77u}}) {
    platform::SetRandomSource(nullptr);
    turn_test::StartScenarioGame(scenario, seed);
    ExpectWorldInRange("start of scenario " + std::to_string(scenario));
    const int first_year = Year;
    int develop_before = 0;
    for (int c = TosiFirst; c <= TosiLast; ++c) develop_before += Tosi[c].Develop;
    int runs = 0;
    while (Year < first_year + 6 && runs < 1000) {
      ProceedTime();
      ++runs;
      if (YearTick == 1) ExpectWorldInRange("year " + std::to_string(Year + YearBase));
    }
    EXPECT_EQ(Year, first_year + 6) << "the clock ran " << runs << " times";
    ExpectWorldInRange("end of scenario " + std::to_string(scenario));
    // The seasons have really run: the land developed.
    int develop_after = 0;
    for (int c = TosiFirst; c <= TosiLast; ++c) develop_after += Tosi[c].Develop;
    EXPECT_GT(develop_after, develop_before + 33) << "scenario " << scenario;
  }
}

}  // namespace
