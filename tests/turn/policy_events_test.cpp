// The events that follow the levy, collection and benevolence policies: who comes forward, the
// dice of the suppressions and bandit fights with worked numbers, the loss of heart and the
// desertions, and the computer's answers. The dice are scripted; the transcript is the oracle of
// what the player was told.
#include "turn/policy_events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "negotiation_fixture.h"
#include "turn/policy_event_steps.h"

namespace turn_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

constexpr int kPlayer = 1;
constexpr int kAi = 2;

class PolicyEventTest : public NegotiationTest {
 protected:
  void SetUp() override {
    NegotiationTest::SetUp();
    MakeGun(kPlayer, u8"曹", u8"曹操", u8"荀彧");
    MakeGun(kAi, u8"袁", u8"袁紹", u8"田豊");
    for (int w : {kPlayer, kAi}) {
      Gun[w].Aide = static_cast<std::uint8_t>(10 * w + 2);
      Gun[w].Food = 100000;
    }
    for (int p : {11, 12, 21, 22}) Syou[p].Health = Syou[p].HealthMax = 100;
  }

  // A vassal of w with loyalty 4, 内政 0, health 100 and every other skill 10.
  static TSyou& Vassal(int p, int w, const char8_t* name, int place = PlaceHQ) {
    TSyou& s = MakeMember(p, w, name, -1);
    s.Naisei = 0;
    s.Health = s.HealthMax = 100;
    s.Place = static_cast<std::int8_t>(place);
    return s;
  }
  // The leaders of w (ruler and aide) pass the zeal test of a levy or report: no volunteers.
  void LeadersStayQuiet(int bound) { Draw(bound, bound - 1, 2); }
};

// ---- The levy ----

// A volunteer's health must be above rnd(10) + luck + 20; a computer warlord accepts the levy of
// one with health above 30.
TEST_F(PolicyEventTest, AComputerVolunteersHealthDecides) {
  struct Case {
    int health;
    bool volunteers;
    bool levies;
  };
  for (const Case& c : {Case{21, false, false}, Case{30, true, false}, Case{31, true, true}}) {
    SetUp();
    ActGun = kAi;
    TSyou& v = Vassal(25, kAi, u8"顔良");
    v.Loyalty = 6;
    v.Health = v.HealthMax = static_cast<std::int8_t>(c.health);
    LeadersStayQuiet(50);
    Draw(50, 0), Draw(10, 0);
    if (c.volunteers) Draw(33, 0), Draw(5, 0);  // no foreign people in city 1; a local levy
    if (c.levies) Draw(70, 0), Draw(40, 0), Draw(8, 0);
    RunLevyEvent();
    // 30 of skill: (0 + 30 + 20) x (100 div 20 + 1 + 40) + 7 x 300 food, a third of it soldiers.
    EXPECT_EQ(Gun[kAi].Troops, c.levies ? 1466 : 0) << c.health;
    EXPECT_EQ(Gun[kAi].Food, c.levies ? 100000 - 4400 : 100000);
    EXPECT_EQ(v.Merit, c.levies ? 7 : 0);
    EXPECT_TRUE(Shown().empty());
  }
}

TEST_F(PolicyEventTest, APlayersVolunteerLeviesAForeignPeople) {
  ActGun = kPlayer;
  TSyou& v = Vassal(15, kPlayer, u8"曹仁");
  v.Loyalty = 6;
  GiveCity(7, kPlayer);
  Tosi[7].Tribe = SyouLocalPower1;
  Tosi[7].Develop = 300;
  Tosi[7].Support = 50;
  Tosi[7].Name = Sjis(u8"北平");
  Tosi[7].NameImg = -1;
  Syou[SyouLocalPower1].Name = Sjis(u8"烏桓");
  LeadersStayQuiet(50);
  Draw(50, 0), Draw(10, 0);
  Draw(33, 6), Draw(20, 0);  // city 7: 0 x 6 + 50 < 300
  Draw(3, 0);
  Draw(40, 0), Draw(8, 2), Draw(6, 0);
  RunLevyEvent();
  // (0 + 30 + 20) x 46 + 2100 + 2500 = 6900 food; 2300 soldiers; the city loses 6900 div 800.
  EXPECT_EQ(Gun[kPlayer].Troops, 2300);
  EXPECT_EQ(Tosi[7].Develop, 292);
  EXPECT_EQ(Tosi[7].Support, 54);
  EXPECT_EQ(v.Health, 88);
  EXPECT_THAT(Shown(), IsSupersetOf({U(u8"status:  [曹仁]が臨時募兵を[2300]行いました。"),
                                     U(u8"曹仁: [2300]の精兵を臨時募兵できました。")}));
}

TEST_F(PolicyEventTest, NoVolunteerOnceTheArmyIsFull) {
  ActGun = kAi;
  Vassal(25, kAi, u8"顔良").Loyalty = 6;
  Gun[kAi].Troops = 998999;
  RunLevyEvent();  // no die is thrown
  EXPECT_EQ(Gun[kAi].Troops, 998999);
}

// ---- The collection ----

class UprisingTest : public PolicyEventTest {
 protected:
  // City 5 of the player in misery, its commander 曹仁 with valour 4, 兵法 3 and 外交 3: P 1200.
  TSyou& Suppressor() {
    GiveCity(5, kPlayer);
    Tosi[5].Support = 5;
    Tosi[5].Develop = 300;
    Tosi[5].Name = Sjis(u8"陳留");
    Tosi[5].NameImg = -1;
    Tosi[5].Region = 2;
    TSyou& v = Vassal(15, kPlayer, u8"曹仁", 5);
    v.Kyouda = v.Kensei = v.Kyuujutu = 4;
    v.Heihou = v.Gaikou = 3;
    Tosi[5].Officer0 = 15;
    return v;
  }
  // The three dice of the rebels' strength, luck 6: R = (d1 + d2 + d3 + 13 - 12) x 100.
  void Rebels(int d1, int d2, int d3) { Draw(18, d1), Draw(9, d2), Draw(9, d3); }
};

TEST_F(UprisingTest, ASuppressionOf1200Against600IsAClearVictoryOf160Soldiers) {
  ActGun = kPlayer;
  TurnLuck = 6;
  TSyou& v = Suppressor();
  Draw(50, 0), Draw(2, 0);
  Rebels(5, 0, 0);
  Draw(10, 5), Draw(7, 0), Draw(6, 0);
  Draw(60, 59, 2);  // nobody loses heart
  RunCollectEvent();
  EXPECT_EQ(Gun[kPlayer].Troops, 160);
  EXPECT_EQ(Gun[kPlayer].Fame, 96);
  EXPECT_EQ(v.Merit, 9);
  EXPECT_EQ(v.Health, 93);
  EXPECT_THAT(Shown(), ElementsAre(U(u8"status:  中原の陳留 で農民反乱が発生しました。"),
                                   U(u8"曹仁: 中原の陳留 で悪政に怒った農民が蜂起いたしました!!\r\n鎮圧しますか?"),
                                   U(u8"status: 農民反乱を鎮圧しました。"), U(u8"曹仁: 農民反乱を鎮圧しました。"),
                                   U(u8"荀彧: 鎮圧した農民を軍に組み入れ、中央軍の兵が[160]増えました。")));
}

TEST_F(UprisingTest, AHarderFightCostsTheCityAndALostOneTheSuppressor) {
  struct Case {
    int d1, d2;  // R = (d1 + d2 + 1) x 100 against P = 1200
    std::vector<std::pair<int, int>> dice;
    int fame, support, develop, merit, health;
  };
  const Case cases[] = {
      // 1700: 3 x 1200 >= 3400, a hard victory
      {16, 0, {{3, 0}, {15, 0}, {8, 0}, {14, 1}, {6, 0}}, 92, 5, 295 - (295 / 60 + 3), 7, 87},
      // 1900: 3600 < 3800, a defeat
      {17, 1, {{10, 0}, {6, 0}}, 93, 0, 295 - (295 / 40 + 10), 3, 70},
  };
  for (const Case& c : cases) {
    SetUp();
    ActGun = kPlayer;
    TurnLuck = 6;
    TSyou& v = Suppressor();
    Draw(50, 0), Draw(2, 0);
    Rebels(c.d1, c.d2, 0);
    for (const auto& [bound, value] : c.dice) Draw(bound, value);
    Draw(60, 59, 2);
    RunCollectEvent();
    EXPECT_EQ(Gun[kPlayer].Troops, 0) << c.d1;
    EXPECT_EQ(Gun[kPlayer].Fame, c.fame) << c.d1;
    EXPECT_EQ(Tosi[5].Support, c.support) << c.d1;
    EXPECT_EQ(Tosi[5].Develop, c.develop) << c.d1;
    EXPECT_EQ(v.Merit, c.merit) << c.d1;
    EXPECT_EQ(v.Health, c.health) << c.d1;
  }
}

TEST_F(UprisingTest, ARisingLeftAloneSpreads) {
  ActGun = kPlayer;
  Suppressor();
  answers = {platform::mrNo};
  Draw(50, 0), Draw(2, 1), Draw(2, 0);  // slot 1 is empty, slot 0 holds 曹仁
  Draw(2, 1);
  Draw(60, 59, 2);
  RunCollectEvent();
  EXPECT_EQ(Gun[kPlayer].Fame, 95);
  EXPECT_EQ(Tosi[5].Support, 0);
  EXPECT_EQ(Tosi[5].Develop, 295 - (295 / 40 + 10));
  EXPECT_THAT(Shown().back(), U(u8"荀彧: 陳留 で反乱を起こした農民達は、土地を離れ、流民や賊徒になってしまったようです...。"));
}

// A vassal who prefers benevolence is touched four times in sixty; at loyalty 1 or less he deserts.
TEST_F(PolicyEventTest, DisheartenedVassalsAndTheDeserters) {
  ActGun = kPlayer;
  Syou[12].FavPolicy = PolBenevolence;
  Syou[12].Loyalty = 2;  // the aide himself
  TSyou& loyal = Vassal(15, kPlayer, u8"曹仁");
  loyal.FavPolicy = PolCollect;  // never
  TSyou& sore = Vassal(16, kPlayer, u8"李典");
  sore.FavPolicy = PolFarming;
  Draw(60, 3), Draw(2, 0), Draw(6, 2);  // the aide: 3 < 4, loyalty 1: he leaves
  Draw(60, 0);                          // 曹仁: 0 < -1 fails
  Draw(60, 1), Draw(2, 1);              // 李典: 1 < 2, loyalty 4 - 2 = 2
  RunCollectEvent();
  EXPECT_NE(Syou[12].SyouGun, kPlayer);
  EXPECT_EQ(Gun[kPlayer].Aide, SyouKanryou);
  EXPECT_EQ(loyal.Loyalty, 4);
  EXPECT_EQ(sore.Loyalty, 2);
  EXPECT_THAT(Shown(), ElementsAre(U(u8"荀彧: もはやこれまでじゃ。\r\nとてもこのご主君と共に歩むことは出来ぬわ...。"),
                                   U(u8"文官: 曹陣営の[荀彧]が出奔し、野に隠れました...。"),
                                   U(u8"文官: [李典]の忠誠が低下しました。\r\n民衆からの略奪行為に、憤りを感じているようです。")));
}

// ---- Benevolence ----

class ReportTest : public PolicyEventTest {
 protected:
  // 曹仁 in the garrison of city 5 (support 0, not by the sea) with valour 10, 兵法 8 and 外交 8:
  // P = 26 x 110 + 100 = 2960.
  TSyou& Reporter(int w) {
    GiveCity(5, w);
    Tosi[5].Support = 0;
    Tosi[5].Develop = 300;
    TSyou& p = Vassal(w * 10 + 5, w, u8"曹仁", 5);
    p.Heihou = p.Gaikou = 8;
    return p;
  }
  // The report's first dice: 曹仁 comes forward, no merchant, the people are not content.
  void Reports() {
    LeadersStayQuiet(40);
    Draw(40, 0), Draw(10, 0);
    Draw(33, 32), Draw(35, 0);
  }
};

// In Year 1 a clear victory over bandits of R 1000 gives k = 5 and 90 x 5 + 90 x 10 = 1350 troops.
TEST_F(ReportTest, BanditsOfTheFirstYearSwellTheArmy) {
  ActGun = kPlayer;
  Year = 1;
  TSyou& p = Reporter(kPlayer);
  Reports();
  Draw(100, 99);             // no famine
  Draw(4, 0), Draw(4, 1);    // 山賊
  Draw(18, 4), Draw(18, 0), Draw(18, 0);
  Draw(7, 0), Draw(10, 1), Draw(6, 0);
  RunBenevolenceEvent();
  EXPECT_EQ(Gun[kPlayer].Troops, 1350);
  EXPECT_EQ(Gun[kPlayer].Fame, 102);
  EXPECT_EQ(Tosi[5].Support, 12);
  EXPECT_EQ(p.Merit, 10);
  EXPECT_THAT(Shown(), ElementsAre(U(u8"曹仁: 周辺を荒らしている山賊がおります。\r\n退治しますか?"),
                                   U(u8"status: 山賊を征伐しました。"), U(u8"曹仁: 山賊を征伐しました。"),
                                   U(u8"荀彧: 討伐した山賊を軍に組み入れ、中央軍の兵が[1350]増えました。"),
                                   U(u8"status:  民心が[+10]上昇しました。\r\n名声が[+2]上昇しました。")));
}

TEST(FightRules, TheWorkedNumbers) {
  EXPECT_EQ(JudgeFight(1200, 600), FightResult::Clear);
  EXPECT_EQ(VictoryFactor(1200, 600), 4);
  EXPECT_EQ(VictoryFactor(3000, 1000), 5);
  EXPECT_EQ(VictoryFactor(2960, 1000), 5);
  EXPECT_EQ(VictoryFactor(9000, 100), 10);
  EXPECT_EQ(JudgeFight(1200, 1800), FightResult::Hard);
  EXPECT_EQ(JudgeFight(1200, 1801), FightResult::Defeat);
}

// A computer warlord whose army has no soldiers relieves the famine: no division by zero.
TEST_F(ReportTest, AComputerWithoutSoldiersRelievesTheFamine) {
  ActGun = kAi;
  TSyou& p = Reporter(kAi);
  Gun[kAi].Troops = 0;
  Gun[kAi].Income = 0;
  Reports();
  Draw(100, 0);               // famine
  Draw(100, 0);               // R = 100 x 50
  Draw(5, 0), Draw(8, 1);
  RunBenevolenceEvent();
  EXPECT_EQ(Gun[kAi].Food, 100000 - 5000);
  EXPECT_EQ(Tosi[5].Support, 2 + 15);
  EXPECT_EQ(p.Loyalty, 5);
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace turn_test
