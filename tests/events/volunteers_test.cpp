// The volunteers: only landed warlords are offered a band; the player is asked and hears his aide,
// the real size is two to four times the claim plus up to 1497 and is reported even when the
// army's cap cuts it; a computer warlord takes a band it can feed and pay for.
#include <gtest/gtest.h>

#include <algorithm>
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

// The aide sees through the claim when the insight draw plus 30 is below his wisdom (兵法 + 内政):
// at the edge from either side, with the smallest and the largest draw.
TEST_F(VolunteersTest, TheAideSeesThroughTheClaimOnlyWhenHisWisdomExceedsTheDrawBy31) {
  struct Case {
    int wisdom, insight;
    bool sees;
  };
  for (const Case& c : {Case{30, 0, false}, Case{31, 0, true}, Case{49, 19, false}, Case{50, 19, true}}) {
    SCOPED_TRACE("wisdom " + std::to_string(c.wisdom) + ", insight " + std::to_string(c.insight));
    Syou[kAide].Heihou = static_cast<std::int8_t>(c.wisdom - 20);
    Syou[kAide].Naisei = 20;
    Forget();
    answer_ = SWAnswerNo;
    Draw(6, 0);
    Draw(7, 1);
    Draw(20, c.insight);
    VisitVolunteers();
    const std::vector<std::string> aide = SaidBy(u8"張昭");
    const bool explained = std::find(aide.begin(), aide.end(),
                                     U(u8"数百人規模の集団が、幾つも集まって出来た一時的な団体です。ただし、実数はもっと多いでしょう。")) !=
                           aide.end();
    EXPECT_EQ(explained, c.sees);
    const std::vector<std::string> figure = SaidBy(u8"曹操");
    ASSERT_FALSE(figure.empty());
    EXPECT_EQ(figure.front(), c.sees ? U(u8"ほう。4千の兵か....。") : U(u8"ほう。4千の兵か....。(どうしようか?)"));
  }
}

// Once the band is in, the figure is content while his army had fewer than 85 soldiers a hundred
// food and fewer than 800 a unit of income; otherwise the aide explains the band's cheat when the
// doubt draw plus 20 is below his wisdom, and the figure grumbles alone when it is not.
TEST_F(VolunteersTest, AfterTheBandIsCountedEachThresholdHoldsAtItsEdge) {
  enum Verdict { kContent, kAideExplains, kFigureGrumbles };
  struct Case {
    int troops, food, income;
    int wisdom, doubt;  // doubt -1: not drawn
    Verdict verdict;
  };
  const Case cases[] = {
      {8000, 9411, 99, 20, -1, kContent},        // 84 a hundred food
      {8000, 9410, 99, 20, 0, kFigureGrumbles},  // 85 a hundred food
      {7999, 99999, 9, 20, -1, kContent},        // 799 a unit of income
      {8000, 99999, 9, 20, 0, kFigureGrumbles},  // 800 a unit of income
      {8000, 0, 0, 21, 0, kAideExplains},        // 20 below 21
      {8000, 0, 0, 39, 19, kFigureGrumbles},     // 39 not below 39
      {8000, 0, 0, 40, 19, kAideExplains},
  };
  const std::string content = U(u8"......まあ、あらためて増兵する手間が省けて、良かったとするか。");
  const std::string explains = U(u8"彼らは数を少なく偽って、我が軍に入り込んだのです。");
  const std::string grumbles = U(u8"奴ら、数をごまかしおったな。黄巾や賊の残党で膨れ上がっておるのか....。");
  for (const Case& c : cases) {
    SCOPED_TRACE("troops " + std::to_string(c.troops) + ", food " + std::to_string(c.food) + ", income " +
                 std::to_string(c.income) + ", wisdom " + std::to_string(c.wisdom) + ", doubt " +
                 std::to_string(c.doubt));
    TGun& g = Gun[1];
    g.Troops = c.troops;
    g.Food = c.food;
    g.Income = c.income;
    Syou[kAide].Heihou = static_cast<std::int8_t>(c.wisdom);
    Syou[kAide].Naisei = 0;
    Forget();
    answer_ = SWAnswerYes;
    Draw(6, 0);
    Draw(7, 0);
    Draw(20, 19);  // no insight: 49 is below none of these wisdoms
    Draw(3, 0);
    Draw(500, 0);
    if (c.doubt >= 0) Draw(20, c.doubt);
    VisitVolunteers();
    const std::vector<std::string> aide = SaidBy(u8"張昭");
    const std::vector<std::string> figure = SaidBy(u8"曹操");
    ASSERT_FALSE(figure.empty());
    EXPECT_EQ(figure.back() == content, c.verdict == kContent);
    EXPECT_EQ(std::find(aide.begin(), aide.end(), explains) != aide.end(), c.verdict == kAideExplains);
    EXPECT_EQ(figure.back() == grumbles, c.verdict == kFigureGrumbles);
  }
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

// The computer's second test, at its edge: the means draw plus 600 must exceed the soldiers a unit
// of income (here 606).
TEST_F(VolunteersTest, AComputerWarlordDeclinesABandItCannotPayForAtTheEdge) {
  TGun& g = Gun[2];
  for (const int means : {6, 7}) {
    SCOPED_TRACE(means);
    g.Troops = 60000;
    g.Food = 999999;  // 6 soldiers a hundred food
    g.Income = 98;    // 606 a unit of income
    Draw(6, 1);
    Draw(7, 0);
    Draw(20, 0);
    Draw(200, means);
    if (means == 7) {
      Draw(3, 0);
      Draw(500, 0);
    }
    VisitVolunteers();
    EXPECT_EQ(g.Troops, means == 7 ? 66000 : 60000);
  }
}

}  // namespace
