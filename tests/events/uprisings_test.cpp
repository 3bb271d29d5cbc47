// Uprisings and invasions with scripted draws: the worked defence against the attack for each
// outcome, the officers of a lost city relocated or cleared, a warlord left wandering, who is
// told, and the check over the cities (foreign peoples, rebels with their leader's call, bandits,
// invasions, armies that keep the peace, saved numbers out of range).
#include "events/uprisings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events_fixture.h"

namespace {


constexpr int kAide = 12;
constexpr int kCity = 5;
constexpr int kNeighbour = 6;
constexpr int kP0 = 20;
constexpr int kP1 = 21;

class UprisingsTest : public events_test::EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    for (int w = 1; w <= 3; ++w) Gun[w].Rank = RankRebel;
    Gun[1].Aide = kAide;
    Person(kAide, 1, u8"張昭").Place = PlaceHQ;
    Gun[1].Seat[1] = kAide;
    for (int c = TosiFirst; c <= TosiLast; ++c) Tosi[c].Name = Sjis(u8"城");
    Tosi[kCity].Owner = 1;
    Tosi[kCity].Support = 50;
    Tosi[kCity].Link[1] = kNeighbour;
    Gun[1].TosiCount = 2;
    Tosi[kNeighbour].Owner = 1;
    Garrison(kP0, 0, u8"関羽");
    Garrison(kP1, 1, u8"張飛");
    Syou[SyouRebels].Name = Sjis(u8"黄巾賊");
    Syou[SyouRebels].Bu = 3;
    Syou[SyouRebels].Chi = 2;
    Syou[SyouBandits].Name = Sjis(u8"賊");
    Syou[SyouLocalPower1 + 2].Name = Sjis(u8"南蛮");
    Syou[SyouLocalPower1 + 2].Bu = 3;
    Syou[SyouLocalPower1 + 2].Chi = 2;
    Syou[SyouHermit1].Name = Sjis(u8"于吉");
    Beginner = 0;
    Year = 3;
    Forget();
  }

  // Officer p of the player's city in slot j, skills 10: his part of the defence is worked below.
  static void Garrison(int p, int j, const char8_t* name) {
    TSyou& s = Person(p, 1, name);
    s.SyouClass = 1;
    s.Place = static_cast<std::int8_t>(kCity);
    s.Slot = static_cast<std::int8_t>(j);
    Tosi[kCity].Officer(j) = static_cast<std::uint8_t>(p);
  }

  // The draws of a resolution against both officers: the speaker, the defence's and the attack's
  // luck. With skills 10 the defence is 15 + 10 + 10 + 15 = 50 plus its luck; the rebels' attack
  // is 3 x 9 + 2 x 13 = 53 plus its luck.
  void Fight(int defence_luck, int attack_luck, int speaker = 0) {
    Draw(2, speaker);
    Draw(20, defence_luck);
    Draw(20, attack_luck);
  }
};

// ---- The outcome table ----

struct OutcomeCase {
  const char* name;
  int defence_luck;
  int attack_luck;
  int fame, support, merit;
  int blow_bound, blow;  // the health draw of each officer
  int health;
  std::string status, spoken;
};

TEST_F(UprisingsTest, EachOutcomeRewardsAndWoundsTheOfficersAsItsRowSays) {
  const std::vector<OutcomeCase> cases = {
      // 55 against 55: a tie is a victory.
      {"victory", 5, 2, 5, 60, 14, 5, 4, 80 - 11, U(u8"を撃退しました。"), U(u8"関羽: [黄巾賊]の鎮圧に成功しました。")},
      // 51 against 68: exactly three quarters is a hard victory.
      {"hard victory", 1, 15, 2, 57, 10, 7, 6, 80 - 18, U(u8"を撃退しました。"),
       U(u8"関羽: [黄巾賊]の鎮圧に、....苦戦のすえ、成功しました。")},
  };
  for (const OutcomeCase& oc : cases) {
    SCOPED_TRACE(oc.name);
    Gun[1].Fame = 0;
    Tosi[kCity].Support = 50;
    for (int p : {kP0, kP1}) {
      Syou[p].Merit = 0;
      Syou[p].Health = 80;
    }
    Forget();
    Fight(oc.defence_luck, oc.attack_luck);
    Draw(oc.blow_bound, oc.blow, 2);
    ResolveUprising(0, kCity, SyouRebels);
    EXPECT_EQ(Gun[1].Fame, oc.fame);
    EXPECT_EQ(Tosi[kCity].Support, oc.support);
    for (int p : {kP0, kP1}) {
      EXPECT_EQ(Syou[p].Merit, oc.merit);
      EXPECT_EQ(Syou[p].Health, oc.health);
    }
    EXPECT_EQ(Tosi[kCity].Owner, 1);
    const std::vector<std::string> said = Said();
    ASSERT_EQ(said.size(), 3u);
    EXPECT_NE(said[0].find(U(u8"関羽: ")), std::string::npos) << said[0];
    EXPECT_NE(said[0].find(U(u8"で[黄巾賊]が蜂起しました!!")), std::string::npos) << said[0];
    EXPECT_EQ(said[1].rfind("status: ", 0), 0u);
    EXPECT_NE(said[1].find(oc.status), std::string::npos) << said[1];
    EXPECT_EQ(said[2], oc.spoken);
  }
}

TEST_F(UprisingsTest, ALostCityGoesToTheAttackerAndItsOfficersFleeToTheNextFreePosts) {
  Tosi[kCity].Garrison = 1000;
  Gun[1].Fame = 10;
  Fight(0, 19, 1);  // 50 against 72: a loss; the second officer speaks
  Draw(9, 2, 2);    // each officer's wound: 17
  ResolveUprising(0, kCity, SyouRebels);

  EXPECT_EQ(Gun[1].Fame, 7);
  EXPECT_EQ(Tosi[kCity].Support, 40);
  EXPECT_EQ(Tosi[kCity].Owner, GunNeutral);
  EXPECT_EQ(Tosi[kCity].Officer0, SyouRebels);
  EXPECT_EQ(Tosi[kCity].Officer1, 0);
  EXPECT_EQ(Tosi[kCity].LocalPower, SyouRebels);
  EXPECT_EQ(Tosi[kCity].Garrison, 3200);
  EXPECT_EQ(Gun[1].TosiCount, 1);
  EXPECT_EQ(Gun[1].Rank, RankRebel);
  // Both fled to the neighbour, first slot first.
  EXPECT_EQ(Syou[kP0].Place, kNeighbour);
  EXPECT_EQ(Syou[kP1].Place, kNeighbour);
  EXPECT_EQ(Tosi[kNeighbour].Officer0, kP0);
  EXPECT_EQ(Tosi[kNeighbour].Officer1, kP1);
  for (int p : {kP0, kP1}) {
    EXPECT_EQ(Syou[p].Merit, 4);
    EXPECT_EQ(Syou[p].Health, 80 - 17);
  }
  const std::vector<std::string> said = Said();
  ASSERT_GE(said.size(), 4u);
  EXPECT_NE(said[1].find(U(u8"で[黄巾賊]に敗れました。")), std::string::npos) << said[1];
  EXPECT_EQ(said[2], U(u8"張飛: .....も、申し訳ございません。"));
  EXPECT_NE(said[3].find(U(u8"を[黄巾賊]に、取られてしまいました.....。")), std::string::npos) << said[3];
}

TEST_F(UprisingsTest, AnOfficerWithNowhereToGoLeavesTheLostCitysSlotEmpty) {
  Tosi[kNeighbour].Owner = 2;
  for (int k = 1; k < SeatCount; ++k) Gun[1].Seat[k] = SyouKanryou;  // every seat closed
  Fight(0, 19, 0);
  Draw(9, 0, 2);
  ResolveUprising(1, kCity, SyouRebels);
  EXPECT_EQ(Tosi[kCity].Officer0, SyouRebels);
  EXPECT_EQ(Tosi[kCity].Officer1, 0);
  for (int p : {kP0, kP1}) {
    EXPECT_NE(Syou[p].SyouGun, 1) << p;
    EXPECT_NE(Syou[p].Place, kCity) << p;
  }
}

TEST_F(UprisingsTest, AnOfficerKilledByHisWoundsIsNotRelocatedAndLeavesHisSlot) {
  Syou[kP1].Health = 10;
  Fight(0, 19, 0);
  Draw(9, 0, 2);  // 15 each: the second dies
  ResolveUprising(0, kCity, SyouRebels);
  EXPECT_EQ(Syou[kP1].Status, StDead);
  EXPECT_EQ(Tosi[kCity].Officer1, 0);
  EXPECT_EQ(Tosi[kNeighbour].Officer1, 0);
  EXPECT_EQ(Tosi[kNeighbour].Officer0, kP0);
}

TEST_F(UprisingsTest, AWarlordLosingItsLastCityWandersRememberingIt) {
  Tosi[kNeighbour].Owner = 2;
  Gun[1].TosiCount = 1;
  Fight(0, 19, 0);
  Draw(9, 0, 2);
  ResolveUprising(0, kCity, SyouRebels);
  EXPECT_EQ(Gun[1].TosiCount, 0);
  EXPECT_EQ(Gun[1].Rank, RankWandering);
  // Without a camp, the army it became stays at the city it remembered.
  EXPECT_EQ(Gun[1].CampTosi, kCity);
}

TEST_F(UprisingsTest, ACityWithoutOfficersDefendsWithLuckAloneAndTheAideSpeaks) {
  Tosi[kCity].Officer0 = 0;
  Tosi[kCity].Officer1 = 0;
  Draw(20, 19);
  Draw(20, 0);  // 19 against 53: lost
  ResolveUprising(0, kCity, SyouRebels);
  EXPECT_EQ(Tosi[kCity].Owner, GunNeutral);
  const std::vector<std::string> said = Said();
  ASSERT_EQ(said.size(), 3u);
  EXPECT_EQ(said[0].rfind(U(u8"張昭: "), 0), 0u) << said[0];
  EXPECT_NE(said[2].find(U(u8"を[黄巾賊]に制圧されました。")), std::string::npos) << said[2];
  EXPECT_EQ(said[2].rfind(U(u8"張昭: "), 0), 0u) << said[2];
}

TEST_F(UprisingsTest, ABeginnersAttackersStrikeWithEightTimesTheirMight) {
  Beginner = 1;
  Fight(0, 16);  // 50 against 16 + 24 + 26 = 66: 200 against 198, a hard victory
  Draw(7, 0, 2);
  ResolveUprising(0, kCity, SyouRebels);
  EXPECT_EQ(Tosi[kCity].Owner, 1);
  EXPECT_EQ(Syou[kP0].Merit, 10);
}

TEST_F(UprisingsTest, AnotherWarlordsCityIsNewsFromTheAide) {
  Tosi[kCity].Owner = 2;
  for (int p : {kP0, kP1}) Syou[p].SyouGun = 2;
  Fight(19, 0);
  Draw(5, 0, 2);
  ResolveUprising(0, kCity, SyouRebels);
  const std::vector<std::string> said = Said();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find(U(u8"[黄巾賊]が蜂起したものの、鎮圧されたそうです。")), std::string::npos) << said[0];
  EXPECT_EQ(said[0].rfind(U(u8"張昭: "), 0), 0u) << said[0];
}

TEST_F(UprisingsTest, ALandedArmyKeepsThePeaceAWanderingOneDoesNot) {
  Gun[3].Rank = RankOfficial;
  Tosi[kCity].CampGun = 3;
  ResolveUprising(0, kCity, SyouRebels);  // no draw at all
  EXPECT_EQ(Tosi[kCity].Support, 50);
  EXPECT_TRUE(Said().empty());

  Gun[3].Rank = RankWandering;
  Fight(19, 0);
  Draw(5, 0, 2);
  ResolveUprising(0, kCity, SyouRebels);
  EXPECT_EQ(Tosi[kCity].Support, 60);
}

// ---- The check ----

TEST_F(UprisingsTest, AForeignPeopleRisesUnderItsOwnLocalPowerNeverAsRebels) {
  Tosi[kNeighbour].Owner = 0;
  Tosi[kCity].Tribe = SyouLocalPower1 + 2;
  Tosi[kCity].Support = 74;
  Draw(75, 74);  // not above the support
  Draw(30, 1);   // the one chance in thirty
  Fight(19, 0);
  Draw(5, 0, 2);
  CheckUprising();
  EXPECT_NE(Said()[0].find(U(u8"[南蛮]が蜂起しました!!")), std::string::npos) << Said()[0];

  Forget();
  Draw(75, 0);
  Draw(30, 0);  // quiet: and no draw for rebels
  CheckUprising();
  EXPECT_TRUE(Said().empty());
}

TEST_F(UprisingsTest, TwoOfTheForeignPeoplesRiseAsEitherOfTwoLocalPowers) {
  struct TribeCase {
    int tribe, kin, attacker;
  };
  Tosi[kCity].Officer0 = 0;
  Tosi[kCity].Officer1 = 0;
  Tosi[kNeighbour].Owner = 0;
  for (const TribeCase& tc : {TribeCase{111, 1, 112}, TribeCase{114, 1, 113}, TribeCase{114, 0, 114}}) {
    SCOPED_TRACE(tc.tribe * 10 + tc.kin);
    Tosi[kCity].Owner = 1;
    Tosi[kCity].Officer0 = 0;
    Tosi[kCity].LocalPower = 0;
    Tosi[kCity].Tribe = static_cast<std::uint8_t>(tc.tribe);
    Tosi[kCity].Support = 0;
    Syou[tc.attacker].Name = Sjis(u8"烏丸");
    Syou[tc.attacker].Bu = 6;
    Draw(75, 50);
    Draw(2, tc.kin);
    Draw(20, 0);
    Draw(20, 0);  // 0 against 54: lost
    CheckUprising();
    EXPECT_EQ(Tosi[kCity].LocalPower, tc.attacker);
    Syou[tc.attacker].Name = Sjis(u8"");
  }
}

TEST_F(UprisingsTest, RebelsInTheFirstYearsCallThePeopleOnceBanditsLater) {
  constexpr int kSecond = 9;
  Tosi[kSecond].Owner = 1;
  Tosi[kSecond].Support = 50;
  Tosi[kNeighbour].Owner = 0;
  Year = 4;
  // City 5: rebels, with the leader's call.
  Draw(60, 59);
  Draw(3, 0);
  Draw(4, 1);
  Fight(19, 0);
  Draw(5, 0, 2);
  // City 9, without officers: rebels again, no second call.
  Draw(60, 59);
  Draw(3, 2);
  Draw(20, 19);
  Draw(20, 19);  // 19 against 72: lost
  CheckUprising();
  EXPECT_EQ(SpecialGuise, 1);
  const std::vector<std::string> said = Said();
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said[0], U(u8"于吉: 蒼天すでに死す、黄天まさに立つべし!!我が信徒達よ、一斉に立ち上がれ!!"));
  int calls = 0;
  for (const std::string& line : said) calls += line.rfind(U(u8"于吉: "), 0) == 0 ? 1 : 0;
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Tosi[kSecond].LocalPower, SyouRebels);

  // From year index 7 bandits rise, and nobody calls.
  Year = 7;
  Forget();
  Tosi[kCity].Support = 59;
  Draw(60, 59);  // a support of 59 holds
  Draw(10, 0);   // city 9 is independent now: its local power stays home
  CheckUprising();
  EXPECT_TRUE(Said().empty());
  EXPECT_EQ(SpecialGuise, 0);

  Tosi[kCity].Support = 0;
  Draw(60, 1);
  Draw(3, 2);  // 2 + 5 is not above 7
  Fight(19, 0);
  Draw(5, 0, 2);
  Draw(10, 0);
  CheckUprising();
  ASSERT_FALSE(Said().empty());
  EXPECT_NE(Said().back().find(U(u8"[賊]の鎮圧に成功しました。")), std::string::npos) << Said().back();
}

TEST_F(UprisingsTest, AnIndependentLocalPowerInvadesAWarlordsNeighbourWithinThreeTries) {
  constexpr int kHome = 4;
  Tosi[kHome].Owner = GunNeutral;
  Tosi[kHome].LocalPower = SyouLocalPower1 + 2;
  Tosi[kHome].Link[1] = 7;      // independent
  Tosi[kHome].Link[2] = kCity;  // the player's
  Tosi[7].Owner = GunNeutral;
  Tosi[kCity].Support = 100;  // does not rise itself
  Tosi[kNeighbour].Support = 100;
  Draw(10, 1);
  Draw(6, 4);  // an empty entry
  Draw(6, 0);  // not a warlord's city
  Draw(6, 1);  // the player's city
  Fight(19, 0);
  Draw(5, 0, 2);
  Draw(60, 0);  // city 5 holds
  Draw(60, 0);  // city 6 holds
  CheckUprising();
  EXPECT_NE(Said()[0].find(U(u8"に[南蛮]が侵入して来ました!!")), std::string::npos) << Said()[0];
  EXPECT_NE(Said().back().find(U(u8"[南蛮]の侵入を阻止しました。")), std::string::npos) << Said().back();
}

TEST_F(UprisingsTest, AnInvasionNeverTargetsACityWhereALandedArmyCamps) {
  constexpr int kHome = 4;
  Tosi[kHome].Owner = GunNeutral;
  Tosi[kHome].LocalPower = SyouLocalPower1 + 2;
  Tosi[kHome].Link[1] = kCity;
  Tosi[kCity].CampGun = 1;  // the player's landed army: the city never rises either
  Tosi[kNeighbour].Support = 100;
  Draw(10, 1);
  Draw(6, 0, 3);
  Draw(60, 0);
  CheckUprising();
  EXPECT_TRUE(Said().empty());
}

TEST_F(UprisingsTest, SavedNumbersOutOfRangeCountAsNone) {
  constexpr int kHome = 4;
  Tosi[kHome].Owner = GunNeutral;
  Tosi[kHome].LocalPower = 200;  // nobody: no invasion, no draw
  Tosi[kHome].Link[1] = kCity;
  Tosi[kCity].CampGun = 100;  // no army: the city may rise
  Tosi[kCity].Support = 100;
  Tosi[kNeighbour].Support = 100;
  Draw(60, 59);
  Draw(60, 59);
  CheckUprising();
  EXPECT_TRUE(Said().empty());
}

}  // namespace
