// The hermits: the harm to a city by its support, silence in an independent city, the visit to
// the player's army wherever it camps, the lifespan and land counsels, the quarrel with its
// killing and curse or the refusal, a computer warlord's killing by the year, and the city
// descriptions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "events/visitors.h"
#include "visitors_fixture.h"

namespace {


// Follows VisitHermit from the draw that picks one of two hermits, through the harm done to the
// city, to his meeting with the player or a computer warlord. Who meets him depends on whose army
// camps at the city, not on who owns it. The draws queued after the first therefore show how far a
// visit gets: two for each of two seats, then the land counsel, then the quarrel. Whatever ends
// the visit early leaves the later draws out. A killed hermit stays dead for later calls until a
// test revives him.
constexpr int kCity = 5;
constexpr int kOther = 3;  // the computer warlord who owns the city

class HermitTest : public events_test::VisitorsTest {
 protected:
  void SetUp() override {
    VisitorsTest::SetUp();
    Tosi[kCity].Owner = kOther;
    Tosi[kCity].Develop = 300;
    Tosi[kCity].Support = 30;
    Gun[kOther].Fame = 20;
  }
  // The player's army camps at the city: the hermit visits it.
  void CampThere() { Tosi[kCity].CampGun = 1; }
  // The lifespan draws of the aide's and the chancellor's seats, equal pairs.
  void QuietSeats() { Draw(2, 0, 4); }
};

TEST_F(HermitTest, TheCitySuffersBySupportAndAnIndependentCitySilently) {
  struct HarmCase {
    int support, develop_after, support_after;
  };
  Tosi[kCity].Owner = GunNeutral;
  // Develop loses 16 in each case, but the change in support depends on where it stood: 30 loses
  // 16, 50 loses 13 and 10 gains 5.
  for (const HarmCase& hc : {HarmCase{30, 284, 14}, HarmCase{50, 284, 37}, HarmCase{10, 284, 15}}) {
    SCOPED_TRACE(hc.support);
    Tosi[kCity].Develop = 300;
    Tosi[kCity].Support = static_cast<std::int8_t>(hc.support);
    Draw(2, 1);
    VisitHermit(kCity);
    EXPECT_EQ(SpecialGuise, 3);
    EXPECT_EQ(Tosi[kCity].Develop, hc.develop_after);
    EXPECT_EQ(Tosi[kCity].Support, hc.support_after);
  }
  EXPECT_TRUE(Said().empty());
}

TEST_F(HermitTest, ADeadHermitDoesNothing) {
  Syou[SyouHermit1].Status = StDead;
  // The guise is drawn before his death is noticed, so SpecialGuise still becomes 2 + 0 although
  // nothing else happens.
  Draw(2, 0);
  VisitHermit(kCity);
  EXPECT_EQ(SpecialGuise, 2);
  EXPECT_EQ(Tosi[kCity].Develop, 300);
  EXPECT_TRUE(Said().empty());
}

TEST_F(HermitTest, ThePlayerMeetsHimAtAnotherWarlordsCityAndKillingHimCursesTheChancellor) {
  CampThere();
  answer_ = SWAnswerYes;
  Draw(2, 0);
  QuietSeats();
  Draw(10, 0);  // the player's one city, at support 0: no word on the land
  Draw(3, 0);
  VisitHermit(kCity);

  EXPECT_EQ(Syou[SyouHermit1].Status, StDead);
  EXPECT_EQ(Syou[SyouHermit1].Merit, 0);
  EXPECT_EQ(Gun[kOther].Fame, 13) << "the owner of the city pays for the deed";
  // The curse brings the chancellor from 80 down to 10 and makes him sick, though the fame is lost
  // by another warlord.
  EXPECT_EQ(Syou[kChancellor].Health, 10);
  EXPECT_EQ(Syou[kChancellor].Status, StSick);
  const std::vector<std::string> aide = SaidBy(u8"張昭");
  ASSERT_GE(aide.size(), 3u);
  EXPECT_NE(aide[0].find(U(u8"に、仙人[于吉]が現われたそうです。")), std::string::npos) << aide[0];
  EXPECT_EQ(aide[1], U(u8"殿。仙人として近頃評判の[于吉]殿がお見えになりました。"));
  EXPECT_NE(aide.back().find(U(u8"の民心と繁栄値が低下しました。")), std::string::npos) << aide.back();
  EXPECT_EQ(SaidBy(u8"朝臣"), (std::vector<std::string>{U(u8"殿!!それだけはお許し下さい!!于吉殿は神仏の化身でございます!!")}));
  const std::vector<std::string> said = Said();
  EXPECT_NE(std::find(said.begin(), said.end(), U(u8"status: [于吉]を殺害いたしました。")), said.end());
  EXPECT_NE(std::find(said.begin(), said.end(), U(u8"于吉:  ぐわっ!!")), said.end());
  // His threat is taken back in a line of its own, so its position among his lines matters.
  EXPECT_EQ(SaidBy(u8"于吉")[2], U(u8"と、思ったがやめた。"));
}

TEST_F(HermitTest, RefusingToKillHimEndsTheQuarrelAndALaterVisitIsAReunion) {
  CampThere();
  // Merit 0 marks an earlier meeting, which selects the reunion greetings checked below.
  Syou[SyouHermit1].Merit = 0;
  answer_ = SWAnswerNo;
  Draw(2, 0);
  QuietSeats();
  Draw(10, 0);
  Draw(3, 2);
  // This draw is asked for after a refusal; the killing above has no counterpart to it.
  Draw(4, 1);  // the aide's musing follows
  VisitHermit(kCity);
  EXPECT_EQ(Syou[SyouHermit1].Status, StNormal);
  EXPECT_EQ(Gun[kOther].Fame, 20);
  EXPECT_EQ(Syou[kChancellor].Health, 80);
  EXPECT_EQ(SaidBy(u8"張昭")[1], U(u8"殿。仙人[于吉]殿がお見えになりました。"));
  const std::vector<std::string> figure = SaidBy(u8"曹操");
  ASSERT_GE(figure.size(), 3u);
  EXPECT_EQ(figure[0], U(u8"また会ったな。[于吉]。"));
  EXPECT_EQ(figure.back(), U(u8"かと申して、あのような者の徘徊を許して、良民の心を乱させるのもなあ....。"));
}

TEST_F(HermitTest, HeForetellsTheEndOfALifeInTheHeadquarters) {
  CampThere();
  Syou[kChancellor].Life = 1;
  Draw(2, 0);
  Draw(2, 0, 2);  // the aide: 5
  // An unequal pair, 1 and then 0, brings out the chancellor's short life.
  Draw(2, 1);
  Draw(2, 0);     // the chancellor: 2, below 5, and his lifespan 1 is kept
  Draw(3, 1);
  VisitHermit(kCity);
  const std::vector<std::string> hermit = SaidBy(u8"于吉");
  // Exactly five lines show that the foretelling ends the visit: neither land counsel nor quarrel
  // follows, and no draw is queued for them.
  ASSERT_EQ(hermit.size(), 5u);
  EXPECT_EQ(hermit[2], U(u8"[荀彧]の寿命が尽きかけておる。天命じゃ。労ってやりなされ。"));
  EXPECT_EQ(hermit[4], U(u8"さらばじゃ。"));
}

TEST_F(HermitTest, ContentPeopleBringTheBestAndTheWorstCityAndPraise) {
  CampThere();
  // City 31 is taken from the player so that its support of 0 does not pull down the mean. Cities
  // 1 and 2 then give (90 + 95) div 2 = 92, and TosiCount has to agree with that pair.
  Tosi[31].Owner = 0;
  Gun[1].TosiCount = 2;
  Tosi[1].Owner = 1;
  Tosi[1].Support = 90;
  Tosi[1].Develop = 50;
  // City 1 becomes the worst and city 2 the best. One gets a tribe and the other a trade route, so
  // each description must also carry its own extra sentence.
  Tosi[1].Tribe = SyouLocalPower1;
  Tosi[2].Owner = 1;
  Tosi[2].Support = 95;
  Tosi[2].Develop = 450;
  Tosi[2].TradeDir = 2;
  Draw(2, 0);
  QuietSeats();
  Draw(10, 9);  // 61 is at most the mean 92
  VisitHermit(kCity);
  const std::vector<std::string> hermit = SaidBy(u8"于吉");
  ASSERT_GE(hermit.size(), 9u);
  EXPECT_EQ(hermit[2], U(u8"わしのみる所、そなたの領国の内で最もよい街は......."));
  EXPECT_NE(hermit[3].find(U(u8"。異国に繋がる交易の街でもある。国を代表する大都市じゃ。ここの民衆は幸せ者だ。申し分ない。")),
            std::string::npos)
      << hermit[3];
  EXPECT_EQ(hermit[4], U(u8"わしのみる所、そなたの領国の内で最も悪い街は......."));
  EXPECT_NE(hermit[5].find(U(u8"。異民族の住む街じゃ。さびれた村じゃ。ここの民衆は幸せ者だ。申し分ない。")), std::string::npos)
      << hermit[5];
  EXPECT_EQ(hermit[6], U(u8"そなた.......。なかなか名君じゃな。そなたの国の民をみれば判る。凡人ではこの様には出来ぬものじゃ。"));
  EXPECT_EQ(SaidBy(u8"曹操").back(), U(u8".....むむむ。(あやつ、今度会ったらただではおかんぞ!!)"));
}

TEST_F(HermitTest, TheDescriptionsFollowTheCitysBands) {
  struct BandCase {
    int develop, support;
    const char8_t* text;
  };
  // The values sit at the edges of the bands: Develop changes its text between 99 and 100 and
  // between 299 and 300, Support between 25 and 26 and between 62 and 63.
  const BandCase cases[] = {
      {0, 0, u8"人がほとんど住んでおらん。ここの民衆は悲惨だ。怒りを感じるぞ。"},
      {99, 25, u8"さびれた村じゃ。ここの民衆はかわいそうだ。"},
      {100, 26, u8"あまり栄えておらん街じゃ。ここの民衆は怒っておるぞ。"},
      {299, 62, u8"栄えている街じゃ。ここの民衆はまあまあだと思っておる。"},
      {300, 63, u8"繁栄している都市じゃ。ここの民衆はひとまずの幸福を感じておる。"},
      {400, 89, u8"国を代表する大都市じゃ。ここの民衆は生を楽しんでおる。"},
  };
  for (const BandCase& bc : cases) {
    Forget();
    Tosi[kCity].Develop = static_cast<std::int16_t>(bc.develop);
    Tosi[kCity].Support = static_cast<std::int8_t>(bc.support);
    DescribeTosi(kCity, SyouHermit1);
    ASSERT_EQ(Said().size(), 1u);
    // The full stop in front requires the text of the band to begin a new sentence after what
    // precedes it.
    EXPECT_NE(Said()[0].find(U(u8"。") + U(bc.text)), std::string::npos) << Said()[0];
  }
}

TEST_F(HermitTest, AComputerWarlordCampedAtHomeKillsHimTheMoreLikelyTheLater) {
  constexpr int kTheirs = 40;
  // The curse falls on the chancellor of the killer, so this warlord needs one of his own, placed
  // in the headquarters.
  Person(kTheirs, kOther, u8"陳宮").Place = PlaceHQ;
  Gun[kOther].Chancellor = kTheirs;
  Tosi[kCity].CampGun = kOther;
  struct YearCase {
    int year, wrath;
    bool kills;
  };
  // All six cases fit the rule that he kills when wrath + Year div 5 reaches 5: year 9 needs a
  // draw of 4, year 24 still needs 1, and from year 25 even 0 is enough.
  for (const YearCase& yc : {YearCase{4, 4, false}, YearCase{0, 5, true}, YearCase{9, 3, false}, YearCase{9, 4, true},
                             YearCase{24, 0, false}, YearCase{25, 0, true}}) {
    SCOPED_TRACE(yc.year);
    Year = static_cast<std::int16_t>(yc.year);
    // The hermit and the chancellor are restored on each pass, since a killing in one case would
    // otherwise decide the next.
    Syou[SyouHermit2].Status = StNormal;
    Syou[kTheirs].Health = 80;
    Syou[kTheirs].Status = StNormal;
    Gun[kOther].Fame = 20;
    Forget();
    // A draw of 1 brings the second hermit, SyouHermit2, whose status is the one checked here.
    Draw(2, 1);
    Draw(6, yc.wrath);
    VisitHermit(kCity);
    EXPECT_EQ(Syou[SyouHermit2].Status == StDead, yc.kills);
    EXPECT_EQ(Gun[kOther].Fame, yc.kills ? 13 : 20);
    EXPECT_EQ(Syou[kTheirs].Health, yc.kills ? 10 : 80);
    const std::vector<std::string> aide = SaidBy(u8"張昭");
    if (yc.kills) {
      // The news reaches the player through his own aide, although the deed was another warlord's.
      EXPECT_NE(std::find(aide.begin(), aide.end(), U(u8"仙人[左慈]が[陳宮]によって、殺害されました。")), aide.end());
    }
  }
}

TEST_F(HermitTest, ASickChancellorKeepsThePlayerFromTheVisit) {
  CampThere();
  Syou[kChancellor].Status = StSick;
  Draw(2, 0);
  VisitHermit(kCity);  // the owner's army is not there: nobody kills him either
  // The aide still speaks about the city, but the line that announces a visitor to the player is
  // absent.
  EXPECT_EQ(SaidBy(u8"張昭").size(), 2u);
  EXPECT_TRUE(SaidBy(u8"于吉").empty());
}

}  // namespace
