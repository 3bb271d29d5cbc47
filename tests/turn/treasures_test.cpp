// Treasures: what each kind does for its holder and takes back with a weapon, a computer warlord's
// choice of who gets one (scripted dice), the player's gift from the store room with its refusals,
// the list on the choice panel, and the treasure maps.
#include "turn/treasures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ending_fixture.h"
#include "state/treasure_store.h"
#include "ui/choice_panel.h"

namespace turn_test {
namespace {

using ::testing::ElementsAre;

constexpr int kPlayer = 1;
constexpr int kRival = 3;

class TreasureTest : public EndingTest {
 protected:
  void SetUp() override {
    EndingTest::SetUp();
    MakeGun(kPlayer, u8"曹", u8"曹操", u8"荀彧");
    MakeGun(kRival, u8"孫", u8"孫権", u8"張昭");
    for (int w : {kPlayer, kRival}) Gun[w].Aide = static_cast<std::uint8_t>(10 * w + 2);
    TreasureStore.Fill(TreasureSlotEmpty);
    TreasureCount = 0;
  }

  // A vassal of w with the given class, loyalty and abilities, every skill 10.
  static TSyou& Vassal(int p, int w, const char8_t* name, int syou_class, int loyalty, int bu = 3, int chi = 3,
                       int sei = 3) {
    TSyou& s = MakeMember(p, w, name, -1);
    s.SyouClass = static_cast<std::uint8_t>(syou_class);
    s.Loyalty = static_cast<std::int8_t>(loyalty);
    s.Bu = static_cast<std::int8_t>(bu);
    s.Chi = static_cast<std::int8_t>(chi);
    s.Sei = static_cast<std::int8_t>(sei);
    s.Weapon = -1;
    s.Life = 5;
    s.HealthMax = 50;
    for (int k = 0; k < SkillCount; ++k) s.KnownSkill[k] = -2;
    return s;
  }
};

// ---- The effect of each kind ----

struct EffectCase {
  int kind;
  bool gift;
  int syou_class;
  int skill;      // the skill raised, -1 none
  int bonus;
  int life;       // life afterwards (from 5)
  int health_max; // from 50
  int loyalty;    // from 3
  int weapon;
};

class TreasureEffectTest : public TreasureTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(TreasureEffectTest, RaisesItsSkillAndAGiftBringsLoyalty) {
  const EffectCase& k = GetParam();
  TSyou& s = Vassal(20, kPlayer, u8"甲", k.syou_class, 3);
  ApplyTreasure(k.gift, 20, k.kind);
  for (int i = 0; i < SkillCount; ++i) {
    EXPECT_EQ(s.Skill(i), i == k.skill ? 10 + k.bonus : 10) << "kind " << k.kind << " skill " << i;
    EXPECT_EQ(s.KnownSkill[i], i == k.skill ? 10 + k.bonus : -2) << "the player sees the new value";
  }
  EXPECT_EQ(s.Life, k.life);
  EXPECT_EQ(s.HealthMax, k.health_max);
  EXPECT_EQ(s.Loyalty, k.loyalty);
  EXPECT_EQ(s.Weapon, k.weapon);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TreasureEffectTest,
                         ::testing::Values(EffectCase{0, true, 1, 0, 8, 5, 50, 5, 0},
                                           EffectCase{1, false, 1, 1, 8, 5, 50, 3, 1},
                                           EffectCase{2, true, 1, 2, 8, 5, 50, 5, 2},
                                           EffectCase{3, true, 1, 1, 8, 5, 50, 5, 3},
                                           EffectCase{6, true, 1, 0, 8, 5, 50, 5, 6},
                                           EffectCase{8, true, 1, 3, 4, 5, 50, 4, -1},  // an officer's book: 1
                                           EffectCase{9, true, 2, 4, 4, 5, 50, 5, -1},  // an official's: 2
                                           EffectCase{10, false, 2, 5, 4, 5, 50, 3, -1},
                                           EffectCase{11, true, 2, -1, 0, 6, 54, 5, -1},
                                           EffectCase{12, true, 1, -1, 0, 5, 51, 6, -1},  // 1 + 2
                                           EffectCase{12, true, 2, -1, 0, 5, 51, 5, -1},
                                           EffectCase{12, false, 1, -1, 0, 5, 51, 3, -1}));

TEST_F(TreasureTest, EdgesOfTheEffects) {
  TSyou& s = Vassal(20, kPlayer, u8"甲", 1, 5);
  ApplyTreasure(true, 20, 12);
  EXPECT_EQ(s.Loyalty, 6) << "the horse's 1, then 2 clamped at 6";

  s.Life = 9;
  ApplyTreasure(false, 20, 11);
  EXPECT_EQ(std::make_pair(int(s.Life), int(s.HealthMax)), std::make_pair(9, 55)) << "only the health";

  TSyou& leader = Vassal(21, kPlayer, u8"乙", 2, LoyaltyLeader);
  ApplyTreasure(true, 21, 9);
  EXPECT_EQ(leader.Loyalty, LoyaltyLeader);

  // Nobody and nothing outside the tables.
  ApplyTreasure(true, 0, 0);
  ApplyTreasure(true, 141, 0);
  ApplyTreasure(true, 20, 13);
  ApplyTreasure(true, 20, -1);
  EXPECT_EQ(s.Weapon, -1);
}

// A skill at 65 raised by a weapon ends at 69; removing the weapon leaves 61, the capped gain lost.
TEST_F(TreasureTest, RemovingAWeaponTakesItsBonusBack) {
  struct Case {
    int weapon;
    int skill;
  };
  for (const Case& c : {Case{0, 0}, Case{7, 0}, Case{4, 1}, Case{5, 1}, Case{2, 2}}) {
    TSyou& s = Vassal(20, kPlayer, u8"甲", 1, 3);
    ApplyTreasure(false, 20, c.weapon);
    EXPECT_EQ(s.Skill(c.skill), 18);
    RemoveSyouWeapon(20);
    EXPECT_EQ(s.Skill(c.skill), 10) << c.weapon;
    EXPECT_EQ(s.KnownSkill[c.skill], 10);
    EXPECT_EQ(s.Weapon, -1);
  }
  TSyou& s = Vassal(20, kPlayer, u8"甲", 1, 3);
  s.Kyouda = 65;
  ApplyTreasure(false, 20, 0);
  EXPECT_EQ(s.Kyouda, 69);
  RemoveSyouWeapon(20);
  EXPECT_EQ(s.Kyouda, 61);

  s.Weapon = -1;  // no weapon: no skill changes
  RemoveSyouWeapon(20);
  EXPECT_EQ(s.Kyouda, 61);
}

// ---- A computer warlord's choice ----

TEST_F(TreasureTest, AWeaponGoesToTheStrongestOfficerWithoutOne) {
  Vassal(31, kRival, u8"孫権", 1, LoyaltyLeader, 4);       // the ruler: 3 x 4 - 1 = 11
  Vassal(33, kRival, u8"周泰", 1, 4, 5);                   // 15 - 4 = 11: not above
  Vassal(34, kRival, u8"甘寧", 1, 2, 6).Weapon = 4;        // has one
  Vassal(35, kRival, u8"張紘", 2, 0, 6);                   // a civil official
  Syou[32].Status = StNotInPlay;                           // the aide is away
  AssignTreasure(kRival, 0);
  EXPECT_EQ(Syou[31].Weapon, 0);
  EXPECT_EQ(Syou[33].Weapon, -1);
  EXPECT_THAT(Spoken(), ElementsAre(U(u8"荀彧: 孫陣営の[孫権]が\r\n[大刀]を装備したそうです。")));
}

// The column that the best score becomes is not the score: after the ruler (best 3 x 4 + 1 = 13),
// a vassal needs a score above 13, not above 11.
TEST_F(TreasureTest, TheBestBecomesItsOwnColumn) {
  Vassal(31, kRival, u8"孫権", 1, LoyaltyLeader, 4);
  Vassal(33, kRival, u8"周泰", 1, 0, 4);  // 12 - 0 = 12 > 11 would win; 12 > 13 does not
  Syou[32].Status = StNotInPlay;
  AssignTreasure(kRival, 5);
  EXPECT_EQ(Syou[31].Weapon, 5);
  EXPECT_EQ(Syou[33].Weapon, -1);
}

TEST_F(TreasureTest, ABookIsWeighedWithTwoDicePerPerson) {
  Vassal(31, kRival, u8"孫権", 1, LoyaltyLeader);
  TSyou& scholar = Vassal(33, kRival, u8"張紘", 2, 1);
  scholar.Gaikou = 30;
  Syou[32].Status = StNotInPlay;
  // The ruler: 0 + 10 - 2 - 5 = 3 > -900, best 10; the scholar: 5 + 30 - 2 - 0 = 33 > 10.
  Draw(6, 0), Draw(6, 5);
  Draw(6, 5), Draw(6, 0);
  AssignTreasure(kRival, 10);
  EXPECT_EQ(scholar.Gaikou, 34);
  EXPECT_EQ(scholar.Loyalty, 3);
  EXPECT_THAT(Spoken(), ElementsAre(U(u8"荀彧: 孫陣営の[張紘]に\r\n[問答集]が与えられたそうです。")));
}

TEST_F(TreasureTest, ATreasureThatSuitsNobodyIsLostInSilence) {
  Vassal(31, kRival, u8"孫権", 2, LoyaltyLeader);
  Vassal(32, kRival, u8"張昭", 1, 3).Weapon = 1;
  AssignTreasure(kRival, 3);
  Syou[31].Life = 8;
  Syou[32].Life = 7;
  Draw(5, 0, 4);  // the immortals' arts want a life below 7
  AssignTreasure(kRival, 11);
  EXPECT_TRUE(Spoken().empty());
  EXPECT_EQ(Syou[31].HealthMax, 50);
  EXPECT_EQ(Syou[32].HealthMax, 50);
}

// ---- The player's gift ----

class GiftTest : public TreasureTest {
 protected:
  // Store slot s holds `kind`, and the gift of slot s to p is chosen on the panel. The gift ends in
  // a meeting with p, which costs the chancellor and p some health (both have plenty) and here wins
  // no loyalty: each of its throws falls below the loyalty p holds.
  void Choose(int p, int s, int kind) {
    for (const int person : {p, static_cast<int>(Gun[kPlayer].Chancellor)}) Syou[person].Health = Syou[person].HealthMax = 80;
    TreasureStore[s] = static_cast<std::uint8_t>(kind);
    RecountTreasureStore();
    MdlSyou = static_cast<std::int16_t>(p);
    ClearChoicePanel(1);
    OfferChoice(1, 0, static_cast<std::int16_t>(s));
    SelIdx = 1;
    ActCount = 0;
    platform::GetTranscript().Clear();
  }
};

TEST_F(GiftTest, AGiftRaisesTheSkillEmptiesTheSlotAndCountsTheAction) {
  TSyou& s = Vassal(20, kPlayer, u8"典韋", 1, 3);
  Choose(20, 3, 6);
  Draw(6, 0);
  BestowTreasure();
  EXPECT_EQ(s.Kyouda, 18);
  EXPECT_EQ(s.Weapon, 6);
  EXPECT_EQ(s.Loyalty, 5);
  EXPECT_EQ(TreasureStore[3], TreasureSlotEmpty);
  EXPECT_EQ(TreasureCount, 0);
  EXPECT_EQ(ActCount, 1);
  EXPECT_EQ(SyouDirty, 1);
  EXPECT_THAT(Spoken(), ElementsAre(U(u8"典韋:  ありがとうございます。この大斧で戦場を切り開いて見せましょう。")));
  EXPECT_THAT(ShownBy("status"), ElementsAre(U(u8"宝物を下賜しました。")));
}

TEST_F(GiftTest, TheThanksFollowTheKindAndTheChancellor) {
  Vassal(20, kPlayer, u8"甲", 2, 3);
  Choose(20, 1, 9);
  Draw(6, 0);
  BestowTreasure();
  Choose(20, 1, 12);
  Draw(6, 0);
  BestowTreasure();
  Choose(11, 2, 8);  // the ruler, his own chancellor: no loyalty to gain
  BestowTreasure();
  EXPECT_THAT(Spoken(), ElementsAre(U(u8"曹操:  うむ。\r\n私が皆の先頭に立って働かなければ。")));
  EXPECT_EQ(Syou[11].Loyalty, LoyaltyLeader);
  EXPECT_EQ(Syou[20].Loyalty, 6);
}

TEST_F(GiftTest, AWeaponIsRefusedAtNoCost) {
  struct Case {
    int p;
    const char8_t* status;
    const char8_t* line;
  };
  Vassal(20, kPlayer, u8"荀攸", 2, 3);
  Vassal(21, kPlayer, u8"楽進", 1, 3).Weapon = 0;
  const Case cases[] = {
      {20, u8" [荀攸]は文官です。", u8"荀攸:  私は文を天分とする者。その様な物は武をもって仕える者にお与えなさいまし。"},
      {21, u8" [楽進]は既に愛用武器を定めています。",
       u8"楽進:  私は既に[大刀]を\r\n愛用武器としております。\r\nお心遣い感謝いたします。"},
  };
  for (const Case& c : cases) {
    Choose(c.p, 2, 1);
    BestowTreasure();
    EXPECT_THAT(Spoken(), ElementsAre(U(c.line)));
    EXPECT_THAT(ShownBy("status"), ElementsAre(U(c.status)));
    EXPECT_EQ(TreasureStore[2], 1);
    EXPECT_EQ(TreasureCount, 1);
    EXPECT_EQ(ActCount, 0);
    EXPECT_EQ(Syou[c.p].Kensei, 10);
  }
}

// A slot outside the store, an empty slot or a value that is no treasure cancels without cost.
TEST_F(GiftTest, ANonsenseSlotCancelsWithoutCost) {
  TSyou& s = Vassal(20, kPlayer, u8"甲", 1, 3);
  for (const std::pair<int, int>& pick : {std::pair{0, 0}, std::pair{5, 0}, std::pair{2, 255}, std::pair{2, 13}}) {
    TreasureStore.Fill(TreasureSlotEmpty);
    Choose(20, 1, 4);
    SelSyou[1] = static_cast<std::int16_t>(pick.first);
    if (TreasureStore.Contains(pick.first)) TreasureStore[pick.first] = static_cast<std::uint8_t>(pick.second);
    BestowTreasure();
    EXPECT_EQ(s.Loyalty, 3);
    EXPECT_EQ(ActCount, 0);
    EXPECT_EQ(TreasureStore[1], 4);
    EXPECT_THAT(ShownBy("status"), ElementsAre(U(u8" 中止しました。")));
  }
}

TEST_F(GiftTest, TheListShowsTheFilledSlotsOnEverySecondButton) {
  TreasureStore[2] = 8;
  TreasureStore[4] = 12;
  RecountTreasureStore();
  ShowTreasureList();
  for (int i = 0; i < ChoiceCount; ++i) EXPECT_EQ(IsChoiceOffered(i), i == 1 || i == 3) << i;
  EXPECT_EQ(SelSyou[1], 2);
  EXPECT_EQ(SelSyou[3], 4);
  EXPECT_EQ(FirstSelectedChoice(), 1);
  EXPECT_TRUE(main_->pnlMdlPnl.Visible());
  EXPECT_EQ(main_->lblMdlMsg.Caption(), Sjis(u8" 配下に与える宝物を\r\n選択して下さい。"));
}

TEST_F(GiftTest, TheStoreCountFollowsItsSlots) {
  EXPECT_EQ(StoreTreasure(3), 1);
  EXPECT_EQ(StoreTreasure(4), 2);
  TreasureStore[1] = TreasureSlotEmpty;
  EXPECT_EQ(StoreTreasure(5), 1);
  EXPECT_EQ(StoreTreasure(6), 3);
  EXPECT_EQ(StoreTreasure(7), 4);
  EXPECT_EQ(StoreTreasure(8), 0) << "full";
  EXPECT_EQ(TreasureCount, 4);
  TakeStoredTreasure(2);
  EXPECT_EQ(TreasureCount, 3);
  TreasureCount = 4;  // a count that lies, as a file may hold it
  RecountTreasureStore();
  EXPECT_EQ(TreasureCount, 3);
}

// ---- Treasure maps ----

class TreasureMapTest : public TreasureTest {
 protected:
  void SetUp() override {
    TreasureTest::SetUp();
    for (int c = TosiFirst; c <= TosiLast; ++c) {
      Tosi[c].Region = static_cast<std::uint8_t>(c <= 5 ? 1 : 2);
      Tosi[c].Name = Sjis(u8"城");
      Tosi[c].NameImg = -1;
    }
    PlayerCallName = Sjis(u8"我が君");
    Vassal(33, kRival, u8"周泰", 1, 4, 5);
  }
};

TEST_F(TreasureMapTest, AComputerDigsAtOnceInItsOwnCity) {
  Tosi[4].Owner = kRival;
  ActGun = kRival;
  Draw(33, 20);     // region 2: not c's
  Draw(33, 3);      // city 4, region 1
  Draw(15, 0);      // a 大刀, for the strongest officer
  FindTreasureMap(1, 33, kRival, 2);
  EXPECT_EQ(Tosi[4].EventStar, 0) << "the star goes again";
  EXPECT_EQ(Tosi[21].EventStar, 0);
  EXPECT_EQ(Syou[33].Weapon, 0);
}

TEST_F(TreasureMapTest, AComputerMapOfAForeignCityPaysOneTimeInSix) {
  ActGun = kRival;
  for (int luck : {0, 1}) {
    Draw(33, 3);
    Draw(6, luck);
    if (luck == 1) Draw(15, 1);
    FindTreasureMap(4, 33, kRival, 2);
    EXPECT_EQ(Syou[33].Weapon, luck == 1 ? 1 : -1);
    EXPECT_EQ(Tosi[4].EventStar, 0);
  }
}

// The player's treasure star is passed by: the computer's star is its own, and the player's stays.
TEST_F(TreasureMapTest, AComputerSearchNeverTakesThePlayersMap) {
  Tosi[2].EventStar = 6;
  Tosi[2].EventState = 2;
  Tosi[3].EventStar = 2;  // another event star
  Tosi[5].Owner = kRival;
  ActGun = kRival;
  Draw(33, 1);   // the player's star
  Draw(33, 2);   // another star
  Draw(33, 4);   // city 5
  Draw(15, 2);
  FindTreasureMap(2, 33, kRival, 1);
  EXPECT_EQ(Tosi[2].EventStar, 6);
  EXPECT_EQ(Tosi[2].EventState, 2);
  EXPECT_EQ(Tosi[3].EventStar, 2);
  EXPECT_EQ(Tosi[5].EventStar, 0);
  EXPECT_EQ(Syou[33].Weapon, 2);
}

// After 30 draws outside the region any city without a star will do; after 50 the search ends.
TEST_F(TreasureMapTest, TheSearchWidensAndThenGivesUp) {
  ActGun = kRival;
  Draw(33, 20, 30);
  Draw(33, 21);  // the 31st: city 22, outside the region
  Draw(6, 0);
  FindTreasureMap(1, 33, kRival, 1);
  EXPECT_EQ(Tosi[22].EventStar, 0);

  for (int c = 6; c <= TosiLast; ++c) Tosi[c].EventStar = 1;
  Draw(33, 20, 51);
  FindTreasureMap(1, 33, kRival, 1);
  for (int c = 6; c <= TosiLast; ++c) EXPECT_EQ(Tosi[c].EventStar, 1);
}

TEST_F(TreasureMapTest, ThePlayerHearsOfHisMapAndSeesTheStar) {
  Tosi[3].Owner = kPlayer;
  Vassal(20, kPlayer, u8"典韋", 1, 3);
  ActGun = kPlayer;
  Draw(33, 2);
  FindTreasureMap(4, 20, kPlayer, 1);
  EXPECT_EQ(Tosi[3].EventStar, 6);
  EXPECT_EQ(Tosi[3].EventState, 2);
  EXPECT_THAT(Spoken(), ElementsAre(U(u8"典韋: 我が君。\r\n成敗した賊の首領が、この様な物を持っていましたが...。"),
                                    U(u8"荀彧: うお...。これは....!!"),
                                    U(u8"荀彧: 宝の地図を\r\n手に入れました。"),
                                    U(u8"曹操: ふうむ.....。\r\n\r\nこの地図によると....。"),
                                    U(u8"曹操: 河北の城 に\r\n秘宝が埋められているようだ。"),
                                    U(u8"荀彧: 我が君!!\r\n早速、取りに行きましょう!!")));

  // While his star shows he gets no second map.
  main_->EventStarImg[6]->Show();
  platform::GetTranscript().Clear();
  FindTreasureMap(1, 20, kPlayer, 1);
  EXPECT_TRUE(Spoken().empty());
}

TEST_F(TreasureMapTest, AMapOfAForeignCityDisappointsTheAide) {
  Vassal(20, kPlayer, u8"典韋", 1, 3);
  ActGun = kPlayer;
  Draw(33, 2);
  FindTreasureMap(3, 20, kPlayer, 1);
  const std::vector<std::string> spoken = Spoken();
  ASSERT_FALSE(spoken.empty());
  EXPECT_EQ(spoken.front(), U(u8"文官: 我が君。\r\n先ほど、農民が感謝の礼だと、この様な物を持って参りましたが...。"));
  EXPECT_EQ(spoken.back(), U(u8"荀彧: ムム。\r\n我らの領土でない\r\nとなると....。"));
}

TEST(PickTreasureKind, FifteenFacesTheLastThreeTheHorseAndABeginnersBook) {
  platform::ScriptedRandom script{{}};
  platform::SetRandomSource(&script);
  PlayerGun = 1;
  ActGun = 2;
  script.Expect(15, 13);
  EXPECT_EQ(PickTreasureKind(), 12);
  script.Expect(15, 5);
  EXPECT_EQ(PickTreasureKind(), 5);
  ActGun = 1;
  Beginner = 1;
  script.Expect(15, 5), script.Expect(7, 0);
  EXPECT_EQ(PickTreasureKind(), 8);
  script.Expect(15, 5), script.Expect(7, 1);
  EXPECT_EQ(PickTreasureKind(), 5);
  Beginner = 0;
  EXPECT_EQ(script.Report(), "");
  platform::SetRandomSource(nullptr);
}

}  // namespace
}  // namespace turn_test
