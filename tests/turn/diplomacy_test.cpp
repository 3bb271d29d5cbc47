// The negotiations: the non-aggression pact between computer warlords and with the player asked in
// his scene (at once, argued round, seen through by his aide), the guest-general pact with its food
// and legitimacy, and the missions that are dropped. Dice are scripted; the transcript is the
// oracle of what the player heard.
#include "turn/diplomacy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "negotiation_fixture.h"
#include "ui/choice_panel.h"

namespace turn_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Not;

constexpr int kPlayer = 1;
constexpr int kSender = 2;
constexpr int kPartner = 3;
constexpr int kPlayerEnvoy = 15;
constexpr int kEnvoy = 25;    // of warlord 2
constexpr int kWanderer = 35;  // envoy of warlord 3

class DiplomacyTest : public NegotiationTest {
 protected:
  void SetUp() override {
    NegotiationTest::SetUp();
    MakeGun(kPlayer, u8"曹", u8"曹操", u8"荀彧");
    MakeGun(kSender, u8"袁", u8"袁紹", u8"田豊");
    MakeGun(kPartner, u8"孫", u8"孫堅", u8"張昭");
    for (int w : {kPlayer, kSender, kPartner}) {
      TGun& g = Gun[w];
      g.Aide = static_cast<std::uint8_t>(10 * w + 2);
      g.Rank = RankOfficial;
      g.Food = 100000;
      g.Troops = 10000;
      g.Policy = PolDiplomacy;
    }
    MakeMember(kPlayerEnvoy, kPlayer, u8"満寵", -1);
    MakeMember(kEnvoy, kSender, u8"許攸", -1);
    MakeMember(kWanderer, kPartner, u8"程普", -1);
    for (int p : {11, 12, kPlayerEnvoy, 21, 22, kEnvoy, 31, 32, kWanderer}) Syou[p].Health = Syou[p].HealthMax = 100;
    PlayerCallName = Sjis(u8"我が君");
    PlayerCallSyou = 11;
  }

  // ActGun's pending mission: envoy v to warlord e.
  static void Mission(int a, int v, int e) {
    ActGun = static_cast<std::int8_t>(a);
    Gun[a].Treaty = static_cast<std::int16_t>(-(v * 100 + e));
  }
};

// ---- Between computer warlords ----

TEST_F(DiplomacyTest, AComputerPartnerAcceptsOrRefusesByDice) {
  struct Case {
    std::vector<std::pair<int, int>> dice;
    int treaty;
    int sender_food, partner_food, merit, fame;
  };
  const Case cases[] = {
      {{{30, 0}, {30, 0}, {3, 2}, {2, 1}}, 703, 100000, 110000, 17, 103},
      // 29 + 29 > 20, 60 <= 100000 x 100 div 10001, 16000 < 100000: refused
      {{{30, 29}, {30, 29}, {50, 0}, {10, 0}}, 0, 110000, 100000, 7, 100},
  };
  for (const Case& c : cases) {
    SetUp();
    Mission(kSender, kEnvoy, kPartner);
    for (const auto& [bound, value] : c.dice) Draw(bound, value);
    Draw(6, 0);
    NegotiateTreaty();
    EXPECT_EQ(Gun[kSender].Treaty, c.treaty);
    EXPECT_EQ(Gun[kPartner].Treaty, 0) << "the partner's own code is not touched";
    EXPECT_EQ(Gun[kSender].Food, c.sender_food);
    EXPECT_EQ(Gun[kPartner].Food, c.partner_food);
    EXPECT_EQ(Syou[kEnvoy].Merit, c.merit);
    EXPECT_EQ(Gun[kSender].Fame, c.fame);
    EXPECT_EQ(Syou[kEnvoy].Health, 88);
    EXPECT_EQ(Gun[kSender].Policy, PolRest);
  }
  SetUp();
  Mission(kSender, kEnvoy, kPartner);
  Draw(30, 0), Draw(30, 0), Draw(3, 0), Draw(2, 0), Draw(6, 0);
  NegotiateTreaty();
  EXPECT_THAT(Shown(), ElementsAre(U(u8"status: [袁]陣営と[孫]陣営が不戦同盟を締結しました。"),
                                   U(u8"荀彧: [袁]陣営と[孫]陣営が不戦同盟を締結したようです。")));
}

TEST_F(DiplomacyTest, ARebelBoundToTheEmperorsCityBecomesOfficial) {
  Gun[kSender].Rank = RankRebel;
  Gun[GunKan].CampTosi = 9;
  GiveCity(9, kPartner);
  GiveCity(4, kSender);
  Mission(kSender, kEnvoy, kPartner);
  Draw(30, 0), Draw(30, 0), Draw(3, 0), Draw(2, 0), Draw(6, 0);
  NegotiateTreaty();
  EXPECT_EQ(Gun[kSender].Rank, RankOfficial);
}

TEST_F(DiplomacyTest, ThePlayersEnvoyReportsHisResult) {
  Mission(kPlayer, kPlayerEnvoy, kPartner);
  Draw(30, 29), Draw(30, 29), Draw(50, 0), Draw(10, 0);
  Draw(2, 1);
  Draw(6, 0), Draw(6, 0);
  NegotiateTreaty();
  EXPECT_THAT(Shown(), ElementsAre(U(u8"満寵: [孫]陣営との外交から、只今帰りました。"),
                                   U(u8"曹操: うむ、ご苦労であった。\r\nして、結果は?"), U(u8"status: 外交に失敗しました。"),
                                   U(u8"満寵: [孫]陣営との外交は失敗いたしました...。")));
  EXPECT_EQ(Gun[kPlayer].Food, 110000) << "the mission's price comes back";
}

// ---- The player asked for a non-aggression pact ----

struct SceneCase {
  const char* what;
  std::vector<int> answers;
  std::vector<std::pair<int, int>> dice;  // after the question
  int aide_gaikou;
  int treaty;
  bool acceptance_spoken;
};

class TreatySceneTest : public DiplomacyTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(TreatySceneTest, ThePlayersAnswerAndTheEnvoysArguments) {
  const SceneCase& c = GetParam();
  Syou[12].Gaikou = static_cast<std::int8_t>(c.aide_gaikou);
  Mission(kSender, kEnvoy, kPlayer);
  answers.assign(c.answers.begin(), c.answers.end());
  for (const auto& [bound, value] : c.dice) Draw(bound, value);
  Draw(6, 0), Draw(6, 0);  // the envoy's health, the skill the player learns
  NegotiateTreaty();
  EXPECT_EQ(Gun[kSender].Treaty, c.treaty) << c.what;
  const std::string acceptance = U(u8"曹操: うむ。\r\n悪くない話だ。\r\n[袁]陣営との同盟を結ぼうではないか。");
  if (c.acceptance_spoken) {
    EXPECT_THAT(Shown(), Contains(acceptance)) << c.what;
  } else {
    EXPECT_THAT(Shown(), Not(Contains(acceptance))) << c.what;
  }
  EXPECT_EQ(Gun[kPlayer].Food, c.treaty > 0 ? 110000 : 100000) << c.what;
  EXPECT_EQ(Gun[kSender].Food, c.treaty > 0 ? 100000 : 110000) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TreatySceneTest,
    ::testing::Values(
        SceneCase{"決 at once: 4 + 2 + 1", {6}, {{2, 0}, {3, 2}, {2, 1}}, 9, 701, true},
        SceneCase{"the envoy gives up", {7}, {{30, 29}}, 9, 0, false},
        // E = 30 + 10 >= F = 0 + 10; the aide, 外交 9, stays silent: 3 + 0 + 0
        SceneCase{"won over", {7}, {{30, 0}, {40, 30}, {30, 0}, {30, 29}, {2, 0}, {3, 0}, {2, 0}}, 9, 301, true},
        // the aide (外交 10) sees nothing: G = 0 + 10 <= E = 40: exactly 3 seasons
        SceneCase{"won over, the aide silent", {7}, {{30, 0}, {40, 30}, {30, 0}, {30, 0}}, 10, 301, false},
        // E = 0 + 10 >= F = 10, but G = 29 + 10 > E: the aide sees through him
        SceneCase{"seen through", {7}, {{30, 0}, {40, 0}, {30, 0}, {30, 29}}, 10, 0, false},
        // E = 10 < F = 29 + 10: dismissed
        SceneCase{"dismissed", {7}, {{30, 0}, {40, 0}, {30, 29}, {30, 0}}, 10, 0, false}));

TEST_F(DiplomacyTest, TheSceneAtOnceInFull) {
  Mission(kSender, kEnvoy, kPlayer);
  Draw(2, 0), Draw(3, 0), Draw(2, 0), Draw(6, 0), Draw(6, 0);
  NegotiateTreaty();
  EXPECT_THAT(Shown(),
              ElementsAre(U(u8"文官: 我が君。\r\n[袁]陣営から外交の使者が来ました。"),
                          U(u8"許攸: この度は、我が[袁]陣営と不戦同盟を結んで頂きたく、参上いたしました。"),
                          U(u8"曹操: ほう。\r\n我らと[袁]陣営との不戦同盟......。\r\n\r\n(どうしようか?)"),
                          U(u8"曹操: うむ。\r\n悪くない話だ。\r\n[袁]陣営との同盟を結ぼうではないか。"),
                          U(u8"許攸: この同盟で両国は、ますます栄えて行く事でありましょう。\r\n"),
                          U(u8"status: [袁]陣営と不戦同盟を締結しました。"),
                          U(u8"荀彧: [袁]陣営と不戦同盟を締結しました。")));
  EXPECT_EQ(Gun[kSender].Treaty, 401);
}

// ---- Missions that cannot go ----

// A partner out of play drops the mission silently, and a landed sender gets its price back; a code
// or an envoy out of range is dropped before any table is read.
TEST_F(DiplomacyTest, AMissionThatCannotGoIsDropped) {
  struct Case {
    const char* what;
    int envoy, partner;
    int food;
  };
  const Case cases[] = {
      {"a destroyed partner", kEnvoy, kPartner, 110000},
      {"no such partner", kEnvoy, 9, 100000},
      {"no such envoy", 111, kPartner, 100000},
      {"another's envoy", kPlayerEnvoy, kPartner, 100000},
  };
  for (const Case& c : cases) {
    SetUp();
    Gun[kPartner].Rank = RankDestroyed;
    Mission(kSender, c.envoy, c.partner);
    NegotiateTreaty();
    EXPECT_EQ(Gun[kSender].Treaty, 0) << c.what;
    EXPECT_EQ(Gun[kSender].Policy, PolRest) << c.what;
    EXPECT_EQ(Gun[kSender].Food, c.food) << c.what;
    EXPECT_TRUE(Shown().empty()) << c.what;
  }
}

// ---- The guest-general pact ----

class GuestTest : public DiplomacyTest {
 protected:
  void SetUp() override {
    DiplomacyTest::SetUp();
    Gun[kPartner].Rank = RankWandering;
    Gun[kPartner].Food = 20000;
  }
  // Wandering warlord 3 asks warlord 2 through 程普; 2 accepts at once, 3 + 1 + 1 seasons.
  void PleaAccepted() {
    Mission(kPartner, kWanderer, kSender);
    Draw(30, 0), Draw(30, 0), Draw(2, 1), Draw(2, 1), Draw(6, 0);
  }
};

TEST_F(GuestTest, AHostSupportsItsGuestWithWhatCanBeMoved) {
  struct Case {
    int host_food, guest_food;
    int host_after, guest_after;
  };
  for (const Case& c : {Case{5000, 0, 0, 5000}, Case{100000, 995000, 100000 - 4999, 999999},
                        Case{100000, 20000, 90000, 30000}}) {
    SetUp();
    Gun[kSender].Food = c.host_food;
    Gun[kPartner].Food = c.guest_food;
    PleaAccepted();
    NegotiateKyakusyou(0);
    EXPECT_EQ(Gun[kPartner].Treaty, 502);
    EXPECT_EQ(Gun[kSender].Treaty, 0) << "the host's own code is not touched";
    EXPECT_EQ(Gun[kSender].Food, c.host_after);
    EXPECT_EQ(Gun[kPartner].Food, c.guest_after);
    EXPECT_EQ(Gun[kSender].Fame, 100 + 9);  // (100 + 0) div 25 + 5
    EXPECT_EQ(Syou[kWanderer].Merit, 16);
    EXPECT_EQ(Gun[kPartner].Policy, PolRest);
  }
  EXPECT_THAT(Shown(), ElementsAre(U(u8"status: [袁]陣営と[孫]陣営が客将同盟を締結しました。"),
                                   U(u8"荀彧: [袁]陣営と[孫]陣営が客将同盟を締結したようです。")));
}

// The host of the emperor's city lends legitimacy, never beyond 999 with the guest's fame.
TEST_F(GuestTest, AGuestOfTheEmperorsCityGainsLegitimacyWithinTheCap) {
  for (int fame : {500, 980}) {
    SetUp();
    Gun[GunKan].CampTosi = 9;
    GiveCity(9, kSender);
    Gun[kPartner].Fame = static_cast<std::int16_t>(fame);
    PleaAccepted();
    NegotiateKyakusyou(0);
    EXPECT_EQ(Gun[kPartner].FameBonus, fame == 500 ? 50 : 19);
    EXPECT_EQ(Gun[kPartner].Fame, fame);
  }
}

TEST_F(GuestTest, AFamousHostRefusesAnUnconvincingEnvoy) {
  Mission(kPartner, kWanderer, kSender);
  Draw(30, 29), Draw(30, 29), Draw(10, 9), Draw(6, 0);  // 45 < fame 100
  NegotiateKyakusyou(0);
  EXPECT_EQ(Gun[kPartner].Treaty, 0);
  EXPECT_EQ(Gun[kPartner].Food, 20000);
  EXPECT_EQ(Syou[kWanderer].Merit, 6);
}

TEST_F(GuestTest, ABoundWandererDeclinesAnotherHostWithoutBeingAsked) {
  Gun[kPlayer].Rank = RankWandering;
  Gun[kPlayer].Treaty = 303;  // guest of warlord 3 for three more seasons
  Gun[kPartner].Rank = RankOfficial;
  ActGun = kSender;
  ClearChoicePanel(0);
  OfferChoice(0, 201, kEnvoy);
  SelIdx = 0;
  Draw(6, 0), Draw(6, 0);
  NegotiateKyakusyou(kPlayer);
  EXPECT_EQ(Gun[kPlayer].Treaty, 303);
  EXPECT_THAT(Shown(), IsSupersetOf({U(u8"曹操: いやあ!!これは申し訳ない。\r\n既に[孫]陣営の客将になっておりまして...。"),
                                     U(u8"status:  交渉を断りました。"), U(u8"荀彧: [袁]陣営の交渉を断りました。")}));
}

TEST_F(GuestTest, AMisaddressedPleaShowsTheErrorBoxOrIsDropped) {
  Mission(kPartner, kEnvoy, kSender);  // another warlord's envoy
  NegotiateKyakusyou(0);
  EXPECT_THAT(ShownBy("message box"), ElementsAre(U(u8"Error!!客将交渉 孫 [25]:2->3")));
  EXPECT_EQ(Gun[kPartner].Treaty, -2502);

  Gun[kSender].Rank = RankDestroyed;  // the host is gone: dropped without a word
  Mission(kPartner, kWanderer, kSender);
  NegotiateKyakusyou(0);
  EXPECT_EQ(Gun[kPartner].Treaty, 0);
  EXPECT_EQ(Gun[kPartner].Policy, PolRest);
  EXPECT_EQ(ShownBy("message box").size(), 1u);
}

}  // namespace
}  // namespace turn_test
