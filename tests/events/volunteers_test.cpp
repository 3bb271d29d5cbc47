// The volunteers: only landed warlords are offered a band; the player is asked and hears his aide,
// the real size is two to four times the claim plus up to 1497 and is reported even when the
// army's cap cuts it; a computer warlord takes a band it can feed and pay for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/visitors.h"
#include "visitors_fixture.h"

namespace {


class VolunteersTest : public events_test::VisitorsTest {};

TEST_F(VolunteersTest, OnlyARebelOrOfficialArmyWithLandIsOffered) {
  for (const int rank : {RankWandering, RankKing, RankDestroyed}) {
    Gun[2].Rank = static_cast<std::int8_t>(rank);
    Draw(6, 1);
    VisitVolunteers();
    EXPECT_EQ(Gun[2].Troops, 0);
  }
  EXPECT_TRUE(Said().empty());
}

TEST_F(VolunteersTest, ThePlayerWhoAcceptsGetsMoreThanTheClaimAndIsContentWithAFedArmy) {
  struct SizeCase {
    int claim, times, odd, size;
  };
  for (const SizeCase& sc : {SizeCase{0, 0, 0, 6000}, SizeCase{0, 2, 499, 13497}, SizeCase{6, 0, 0, 18000},
                             SizeCase{6, 2, 499, 37497}}) {
    SCOPED_TRACE(sc.size);
    Gun[1].Troops = 0;
    Gun[1].Fame = 0;
    Forget();
    answer_ = SWAnswerYes;
    Draw(6, 0);
    Draw(7, sc.claim);
    Draw(20, 0);  // the aide (wisdom 20) sees nothing: 30 is not below it
    Draw(3, sc.times);
    Draw(500, sc.odd);
    VisitVolunteers();
    EXPECT_EQ(Gun[1].Troops, sc.size);
    EXPECT_EQ(Gun[1].Fame, 2);
    const std::string claim = std::to_string(sc.claim + 3);
    const std::vector<std::string> aide = SaidBy(u8"張昭");
    ASSERT_EQ(aide.size(), 3u);
    EXPECT_EQ(aide[1], U(u8"彼らが言うには、約") + claim + U(u8"千人ほどいるらしいのですが、我が軍への参加を許可しますか?"));
    EXPECT_EQ(aide[2], U(u8"中央軍の兵が[+") + std::to_string(sc.size) + U(u8"]兵数増加しました。"));
    const std::vector<std::string> figure = SaidBy(u8"曹操");
    ASSERT_EQ(figure.size(), 4u);
    EXPECT_EQ(figure[0], U(u8"ほう。") + claim + U(u8"千の兵か....。(どうしようか?)"));
    EXPECT_EQ(figure[3], U(u8"......まあ、あらためて増兵する手間が省けて、良かったとするか。"));
    EXPECT_EQ(Said().front(), U(u8"status:  義勇兵がやって来ました。"));
  }
}

TEST_F(VolunteersTest, AWiseAideSeesThroughTheBandAndTheCapCutsWhatIsReported) {
  Syou[kAide].Heihou = 40;
  Syou[kAide].Naisei = 20;
  Person(30, 1, u8"程昱").Place = PlaceHQ;
  Gun[1].Seat[5] = 30;
  Gun[1].Troops = 995000;  // far more than the food feeds
  answer_ = SWAnswerYes;
  Draw(6, 0);
  Draw(7, 0);
  Draw(20, 0);  // 30 below 60: the aide explains the band
  Draw(3, 0);
  Draw(500, 0);
  Draw(20, 0);  // 20 below 60: he explains its cheat
  VisitVolunteers();
  EXPECT_EQ(Gun[1].Troops, 999999);
  const std::vector<std::string> aide = SaidBy(u8"張昭");
  ASSERT_GE(aide.size(), 4u);
  EXPECT_EQ(aide[2], U(u8"数百人規模の集団が、幾つも集まって出来た一時的な団体です。ただし、実数はもっと多いでしょう。"));
  EXPECT_EQ(aide[3], U(u8"中央軍の兵が[+6000]兵数増加しました。"));
  EXPECT_EQ(aide.back(), U(u8"全土で増えすぎた雑兵や流民を、如何に元の良民に変えて行くか。為政者には頭の痛い問題です..."
                            u8"。"));
  EXPECT_EQ(SaidBy(u8"程昱"), (std::vector<std::string>{U(u8"しかし、兵が増えれば、我が軍の兵糧の出費も大変じゃぞ。")}));
}

TEST_F(VolunteersTest, ThePlayerWhoDeclinesKeepsHisArmyAsItWas) {
  answer_ = SWAnswerNo;
  Draw(6, 0);
  Draw(7, 2);
  Draw(20, 0);
  VisitVolunteers();
  EXPECT_EQ(Gun[1].Troops, 0);
  EXPECT_EQ(Gun[1].Fame, 0);
  EXPECT_EQ(SaidBy(u8"曹操").back(),
            U(u8"いや、ここで兵を得なくとも、我らには精兵がある。我らの収入に合わせてその都度、増員して行こう。"));
}

TEST_F(VolunteersTest, AComputerWarlordTakesABandItCanFeedAndPayForSilently) {
  TGun& g = Gun[2];
  g.Troops = 10000;
  g.Food = 12499;  // 80 soldiers a hundred food
  g.Income = 99;   // 100 soldiers a unit of income
  Draw(6, 1);
  Draw(7, 0);
  Draw(20, 11);  // 81 above 80
  Draw(200, 0);  // 600 above 100
  Draw(3, 1);
  Draw(500, 1);
  VisitVolunteers();
  EXPECT_EQ(g.Troops, 10000 + 9003);
  EXPECT_EQ(g.Fame, 2);

  Draw(6, 1);
  Draw(7, 0);
  Draw(20, 10);  // 80 is not above 80: declined, and nothing more is drawn
  VisitVolunteers();
  EXPECT_EQ(g.Troops, 19003);
  EXPECT_TRUE(Said().empty());
}

}  // namespace
