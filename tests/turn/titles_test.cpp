// Titles: the player's form of address, the title council with its speakers and dice (a scripted
// generator), its resolution, and the computer warlords' own titles. The person window's lines
// (the transcript) are the oracle of what was said.
#include "turn/titles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ending_fixture.h"
#include "ui/choice_panel.h"

namespace turn_test {
namespace {

using ::testing::ElementsAre;

constexpr int kPlayer = 1;
constexpr int kRival = 3;

class TitleTest : public EndingTest {
 protected:
  void SetUp() override {
    EndingTest::SetUp();
    Gun[GunKan].Rank = RankEmperor;
    Gun[GunKan].Fame = 50;
    Gun[GunKan].CampTosi = 9;
    Syou[SyouTensi].Name = Sjis(u8"献帝");
    Syou[SyouTensi].NameImg = -1;
    Syou[SyouTensi].Status = StNormal;
    for (int w : {kPlayer, kRival}) {
      MakeGun(w, w == kPlayer ? u8"曹" : u8"孫", w == kPlayer ? u8"曹操" : u8"孫権", w == kPlayer ? u8"荀彧" : u8"張昭");
      TGun& g = Gun[w];
      g.Rank = RankOfficial;
      g.Income = 75;
      g.TosiCount = 4;
      g.SyouCount = 4;
      g.Fame = 400;
      g.Aide = static_cast<std::uint8_t>(10 * w + 2);
    }
  }

  // A vassal of the player with the given merit.
  static void Vassal(int p, const char8_t* name, int merit, int loyalty = 4) {
    TSyou& s = MakeMember(p, kPlayer, name, -1);
    s.Merit = static_cast<std::int16_t>(merit);
    s.Loyalty = static_cast<std::int8_t>(loyalty);
  }
};

// ---- The form of address ----

struct CallCase {
  const char* what;
  int w;
  int rank;
  bool ruler_leads;
  int ability;       // the chancellor's 武 + 智 + 政
  bool name_image;   // the chancellor's name is drawn from an image
  const char8_t* chancellor;
  std::vector<int> cities;
  const char8_t* before;
  int fame;
  const char8_t* expected;
  bool by_chancellor;
};

class CallNameTest : public TitleTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(CallNameTest, FollowsRankChancellorAndCities) {
  const CallCase& k = GetParam();
  TGun& g = Gun[k.w];
  PlayerGun = static_cast<std::int8_t>(k.w);
  if (k.w != kPlayer && k.w != kRival) MakeGun(k.w, u8"袁", u8"袁紹", u8"田豊");
  g.Rank = static_cast<std::int8_t>(k.rank);
  g.Fame = static_cast<std::int16_t>(k.fame);
  const int chancellor = 10 * k.w + 5;
  if (!k.ruler_leads) {
    TSyou& s = MakeMember(chancellor, k.w, k.chancellor, 0);
    s.Bu = static_cast<std::int8_t>(k.ability);
    s.Chi = s.Sei = 0;
    s.NameImg = static_cast<std::int16_t>(k.name_image ? 3 : -1);
    g.Chancellor = static_cast<std::uint8_t>(chancellor);
  }
  for (int c : k.cities) Tosi[c].Owner = static_cast<std::uint8_t>(k.w);
  PlayerCallName = Sjis(k.before);

  SetPlayerCallName();

  EXPECT_EQ(PlayerCallName.Str(), Sjis(k.expected)) << k.what;
  EXPECT_EQ(PlayerCallSyou, k.by_chancellor ? chancellor : g.Ruler) << k.what;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CallNameTest,
    ::testing::Values(
        CallCase{"an able chancellor by name", 1, 2, false, 6, false, u8"荀彧", {}, u8"", 100, u8"荀彧殿", true},
        // 4 double-byte characters and a single byte: the honorific would split, so it goes whole
        CallCase{"a nine-byte name", 1, 2, false, 6, false, u8"諸葛孔明A", {}, u8"", 100, u8"諸葛孔明A", true},
        CallCase{"an eight-byte name", 1, 2, false, 6, false, u8"諸葛孔明", {}, u8"", 100, u8"諸葛孔明殿", true},
        CallCase{"a king's chancellor", 1, 3, false, 0, false, u8"荀彧", {}, u8"", 100, u8"丞相殿", true},
        CallCase{"warlord 1's weak chancellor", 1, 2, false, 4, false, u8"荀彧", {}, u8"", 100, u8"我が君", false},
        CallCase{"warlord 3's chancellor by image", 3, 2, false, 4, true, u8"張昭", {}, u8"", 100, u8"宰相殿", true},
        CallCase{"warlord 3's chancellor by text", 3, 2, false, 3, false, u8"張昭", {}, u8"", 100, u8"張昭殿", true},
        CallCase{"warlord 3's weakest chancellor", 3, 2, false, 2, false, u8"張昭", {}, u8"", 100, u8"我が君", false},
        CallCase{"a king keeps his kingdom", 1, 3, true, 0, false, u8"", {13, 4}, u8"呉王様", 100, u8"呉王様", false},
        CallCase{"a great king takes the last kingdom", 1, 3, true, 0, false, u8"", {13, 4}, u8"大王様", 100, u8"魏王様", false},
        CallCase{"a king without a kingdom", 1, 4, true, 0, false, u8"", {}, u8"呉王様", 100, u8"大王様", false},
        CallCase{"the emperor", 1, 5, true, 0, false, u8"", {}, u8"", 100, u8"陛下", false},
        CallCase{"the holder of the emperor's city", 1, 2, true, 0, false, u8"", {9}, u8"", 250, u8"曹丞相", false},
        CallCase{"too little fame for it", 1, 2, true, 0, false, u8"", {9}, u8"", 249, u8"我が君", false}));

TEST_F(TitleTest, AWarlordOutOfPlayKeepsItsFormOfAddress) {
  Gun[kPlayer].Rank = RankDestroyed;
  PlayerCallName = Sjis(u8"魏王様");
  PlayerCallSyou = 99;
  SetPlayerCallName();
  EXPECT_EQ(PlayerCallName.Str(), Sjis(u8"魏王様"));
  EXPECT_EQ(PlayerCallSyou, 99);
}

// ---- Whether a title comes up ----

TEST_F(TitleTest, NoTitleForASmallWarlordAndNoDieDrawn) {
  ActGun = kPlayer;
  for (int field = 0; field < 3; ++field) {
    SetUp();
    ActGun = kPlayer;
    TGun& g = Gun[kPlayer];
    if (field == 0) g.Income = 74;
    if (field == 1) g.TosiCount = 3;
    if (field == 2) g.SyouCount = 3;
    EXPECT_FALSE(HoldTitleCouncil()) << field;
    EXPECT_EQ(UiMode, UiIdle);
  }
}

TEST_F(TitleTest, AComputerKingIsProclaimedAndTheCourtLosesAuthority) {
  ActGun = kRival;
  Draw(35, 34);  // fame 400 against 50 div 5 + 400 - 34
  EXPECT_TRUE(HoldTitleCouncil());
  EXPECT_EQ(Gun[kRival].Rank, RankKing);
  EXPECT_EQ(Gun[GunKan].Fame, 40);
  EXPECT_THAT(Spoken(), ElementsAre(U(u8"荀彧: [孫]陣営の[孫権]が王位就任を宣言しました。")));
}

TEST_F(TitleTest, AComputerKingMissesTheKingshipByOnePoint) {
  ActGun = kRival;
  Draw(35, 9);  // 400 < 410 - 9
  EXPECT_FALSE(HoldTitleCouncil());
  EXPECT_EQ(Gun[kRival].Rank, RankOfficial);
}

// A king with fame 400 and income 100 who holds the emperor's city: the last die passes up to 10.
TEST_F(TitleTest, AComputerKingGoesForTheThroneWhenTheCourtIsWeak) {
  struct Case {
    int chance;
    int court_die;
    int beginner;
    int authority;
    bool throne;
  };
  const Case cases[] = {
      {10, 30, 0, 50, true},    // 30 + 20 <= 50
      {10, 31, 0, 50, false},   // 51 > 50
      {10, 42, 1, 50, true},    // a beginner's rivals reach for it sooner: 42 + 20 - 12
      {11, -1, 0, 50, false},   // the last die fails: no court die
  };
  for (const Case& c : cases) {
    SetUp();
    ActGun = kRival;
    Beginner = static_cast<std::int8_t>(c.beginner);
    Gun[GunKan].Fame = static_cast<std::int16_t>(c.authority);
    TGun& g = Gun[kRival];
    g.Rank = RankKing;
    g.Income = 100;
    Tosi[9].Owner = kRival;
    Draw(3, 0);
    Draw(20, c.chance);
    if (c.court_die >= 0) Draw(60, c.court_die);
    EXPECT_EQ(HoldTitleCouncil(), c.throne) << c.court_die;
    EXPECT_EQ(g.Rank, c.throne ? RankAbdicating : RankKing);
    EXPECT_EQ(GamePhase, c.throne ? PhaseZenjou : PhaseGame);
    EXPECT_TRUE(Spoken().empty());
    Beginner = 0;
  }
}

// ---- The player's council ----

TEST_F(TitleTest, ThePlayersCouncilHearsHisVassalsByMeritThenTheChancellor) {
  ActGun = kPlayer;
  PlayerCallName = Sjis(u8"我が君");
  Vassal(20, u8"甲", 30);
  Vassal(21, u8"乙", 50);
  Vassal(22, u8"丙", 30);      // a tie: the first found speaks first
  Vassal(23, u8"丁", 90, -2);  // no loyalty: not a vassal
  Syou[24] = Syou[20];
  Syou[24].SyouGun = kRival;   // another warlord's
  Draw(35, 10);  // fame 400 against 50 div 5 + 400 - 10
  Draw(7, 1), Draw(3, 2);  // 乙 against
  Draw(7, 0), Draw(5, 4);  // 甲 for, the fifth line by rank
  Draw(7, 6), Draw(5, 0);  // 丙 for
  Draw(7, 0), Draw(5, 1);  // the aide 荀彧, of no merit yet, for
  Draw(3, 1);              // the ruler, his own chancellor, refuses

  EXPECT_TRUE(HoldTitleCouncil());

  EXPECT_EQ(UiMode, UiTitleVote);
  EXPECT_THAT(Spoken(), ElementsAre(U(u8"文官: 我が君。\r\n[王位]について皆様がお集まりです。"),
                                    U(u8"乙: 我らは正義のために集っているのだ。\r\nそれに背くような事はおやめなされませ!!"),
                                    U(u8"甲: 何も、恥ずべき事はありません。\r\n早く位に就いて奏上いたしましょう。"),
                                    U(u8"丙: 殿の栄達は、なによりです。\r\n我らが目指すのは、天下平定ですからな。"),
                                    U(u8"荀彧: 殿の御位が上がれば、今以上に功名に励む臣下も増えましょう。\r\n"),
                                    U(u8"曹操: なんで王位など...。\r\n余は今の地位でも、充分な栄達だと思う...。")));
  const int speakers[] = {21, 20, 22, 12, 11};
  const int votes[] = {2, 1, 1, 1, 2};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(SelSyou[k], speakers[k]) << k;
    EXPECT_EQ(SelValue[k], votes[k]) << k;
    EXPECT_TRUE(IsChoiceOffered(k)) << k;
    EXPECT_EQ(Syou[speakers[k]].TaskCode, k);
  }
  EXPECT_FALSE(IsChoiceOffered(5));
  EXPECT_EQ(Syou[23].TaskCode, -1);
  EXPECT_EQ(Syou[21].Merit, 52);
  EXPECT_TRUE(main_->pnlMdlPnl.Visible());
  EXPECT_EQ(main_->lblMdlMsg.Caption(), Sjis(u8"王位就任の決議を\r\n選択して下さい。"));
  EXPECT_THAT(ShownBy("status"), ElementsAre(U(u8" 功臣による王位会議")));
}

// The vassal's die has (fame - 400) div 7 + 7 faces; below one face there is nothing to throw.
TEST_F(TitleTest, TheVassalsDieFollowsTheWarlordsFame) {
  struct Case {
    int fame;
    int faces;  // 0: no die, always for
  };
  const Case cases[] = {{999, 92}, {400, 7}, {380, 5}, {358, 1}, {351, 0}};
  for (const Case& c : cases) {
    SetUp();
    ActGun = kPlayer;
    TGun& g = Gun[kPlayer];
    g.Rank = RankKing;  // the throne's dice do not depend on fame
    g.Fame = static_cast<std::int16_t>(c.fame);
    g.Income = 900;
    Gun[GunKan].Fame = 0;
    Tosi[9].Owner = kPlayer;
    Vassal(20, u8"甲", 30);
    Syou[12].Loyalty = LoyaltyUnaffiliated;  // the aide does not speak
    Draw(3, 0), Draw(20, 19);
    if (c.faces > 0) Draw(c.faces, 0);
    Draw(5, 0);
    Draw(3, 0);
    EXPECT_TRUE(HoldTitleCouncil()) << c.fame;
    EXPECT_EQ(SelValue[0], 1) << c.fame;
  }
}

TEST_F(TitleTest, AChancellorWhoIsNotTheRulerVotesLikeAVassal) {
  ActGun = kPlayer;
  TSyou& chancellor = MakeMember(15, kPlayer, u8"程昱", 0);
  Gun[kPlayer].Chancellor = 15;
  chancellor.Merit = 50;
  Syou[12].Loyalty = LoyaltyUnaffiliated;  // the aide does not speak
  Draw(35, 10);  // fame 400 against 50 div 5 + 400 - 10
  Draw(7, 1), Draw(3, 0);  // the chancellor alone, against
  EXPECT_TRUE(HoldTitleCouncil());
  EXPECT_EQ(SelSyou[0], 15);
  EXPECT_EQ(SelValue[0], 2);
  EXPECT_THAT(Spoken().back(),
              U(u8"程昱: 王位に就かれるなど、もってのほか。\r\n我らは漢王朝を救う為に、立ち上がったのではございませぬか!!"));
}

// ---- The resolution ----

class TitleResolutionTest : public TitleTest {
 protected:
  // Slots: 甲 for, 乙 against, 丙 for; the ruler's own refusal in the last.
  void Vote() {
    Vassal(20, u8"甲", 0, 3);
    Vassal(21, u8"乙", 0, 3);
    Vassal(22, u8"丙", 0, 6);
    ClearChoicePanel(0);
    OfferChoice(0, 1, 20);
    OfferChoice(1, 2, 21);
    OfferChoice(2, 1, 22);
    OfferChoice(3, 2, 11);
    platform::GetTranscript().Clear();
  }
};

TEST_F(TitleResolutionTest, TheKingshipAdoptedIsProclaimedAndTheVotesPaid) {
  Vote();
  SelIdx = 2;
  Draw(2, 1), Draw(2, 0);  // 乙 loses 2; the ruler's die is thrown, but the adder leaves him alone
  ResolveTitleCouncil();
  EXPECT_THAT(Spoken(), ElementsAre(U(u8"荀彧: よくぞ、ご決心下さりました。\r\n"),
                                    U(u8"曹操: ここに王位就任を宣言し、国を束ねることとする。\r\n"),
                                    U(u8"文官: それでは、その旨を漢朝廷に奏上し、他国へも通達しておきます。\r\n"),
                                    U(u8"献帝: ......。\r\nなに、[曹操]が...\r\n王位に...。"),
                                    U(u8"献帝: ......。\r\n\r\nわかった。\r\n承認しよう。\r\n\r\n王の印綬を授けよ。")));
  EXPECT_EQ(Gun[kPlayer].Rank, RankKing);
  EXPECT_EQ(Gun[GunKan].Fame, 40);
  EXPECT_EQ(Syou[20].Loyalty, 4);
  EXPECT_EQ(Syou[21].Loyalty, 1);
  EXPECT_EQ(Syou[22].Loyalty, 6);
  EXPECT_EQ(Syou[11].Loyalty, LoyaltyLeader);
  EXPECT_EQ(PlayerCallName.Str(), Sjis(u8"大王様")) << "the new king is addressed as one";
}

TEST_F(TitleResolutionTest, TheThroneAdoptedStartsTheAbdication) {
  Gun[kPlayer].Rank = RankKing;
  Vote();
  SelIdx = 0;
  Draw(2, 0), Draw(2, 1);
  ResolveTitleCouncil();
  EXPECT_THAT(Spoken(),
              ElementsAre(U(u8"荀彧: よくぞ、ご決心下さりました。\r\n"),
                          U(u8"甲: それでは、正当なる新王朝設立の為に、漢室に禅譲の手続きをとるよう、工作を開始いたしまする。\r\n"),
                          U(u8"曹操: いよいよ、\r\nこれで終わりか....。"),
                          U(u8"曹操: うむ。\r\n夢のように長くもあり、短くもあった.....。")));
  EXPECT_EQ(Gun[kPlayer].Rank, RankAbdicating);
  EXPECT_EQ(GamePhase, PhaseZenjou);
  EXPECT_EQ(Gun[GunKan].Fame, 50);
  EXPECT_EQ(Syou[21].Loyalty, 2);
}

TEST_F(TitleResolutionTest, ARefusalIsAnsweredByTheFirstSupporterAndChangesNothing) {
  Vote();
  SelIdx = 1;
  ResolveTitleCouncil();
  EXPECT_THAT(Spoken(), ElementsAre(U(u8"甲: ....我が君。\r\n君のお心が変わるまで、我らは諦めませんぞ。")));
  EXPECT_EQ(Gun[kPlayer].Rank, RankOfficial);
  EXPECT_EQ(Syou[20].Loyalty, 3);

  // Nobody was for: nobody speaks.
  SelValue[0] = SelValue[2] = 2;
  platform::GetTranscript().Clear();
  SelIdx = 0;
  ResolveTitleCouncil();
  EXPECT_TRUE(Spoken().empty());
  EXPECT_EQ(Gun[GunKan].Fame, 50);
}

}  // namespace
}  // namespace turn_test
