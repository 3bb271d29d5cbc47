// The judges of persons: which judge comes by the player's camp, death of age, the appraisal
// phrases group by group, the first and later visits, the places a man is spoken of from, the
// forgetful judge, and the leak warning with its relabelled buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/judge_appraisal.h"
#include "events/visitors.h"
#include "visitors_fixture.h"

namespace {


class JudgeTest : public events_test::VisitorsTest {
 protected:
  // The person-window kinds of the lines said by `who` (UTF-8 name), in order.
  static std::vector<std::string> KindsOf(const char8_t* who) {
    std::vector<std::string> kinds;
    for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
      if (e.source == "person window" && platform::cp932::ToUtf8(e.speaker) == U(who)) kinds.push_back(e.kind);
    }
    return kinds;
  }
  // A slot of ten draws that find nobody (person 50 is not in play).
  void EmptySlot() { Draw(110, 49, 10); }
  // The appraisal draws of a military officer with nothing special: pairs equal, no legend, a
  // middling life and ability; his wit is drawn when Bu + Chi is 4 or more and Bu 2 or more.
  void PlainAppraisal(bool wit) {
    Draw(3, 0, 2);
    if (wit) Draw(2, 0);
    Draw(2, 0);
    Draw(3, 0, 4);
  }
};

struct PhraseCase {
  const char* name;
  int p, syou_class, bu, chi, sei, life, fidelity, fav_policy;
  bool wit_drawn;
  int legend;
  std::string text;
};

TEST_F(JudgeTest, TheAppraisalTakesTheLastPhraseThatHoldsInEachGroup) {
  const std::vector<PhraseCase> cases = {
      {"loyal hero", 20, 1, 4, 0, 3, 5, 6, 0, true, 0,
       U(u8"大変忠義に篤く、頼りになる豪傑じゃ。国を担う器量人である。")},
      {"great strategist", 21, 2, 0, 5, 4, 0, 3, 0, false, 0, U(u8"国を築く大軍師じゃ。ただ、すでに死相が出ておる。")},
      {"great statesman", 22, 2, 0, 3, 4, 10, 0, 2, false, 0, U(u8"自立心旺盛で、国を導く大政治家じゃ。しかも、天寿に恵まれておる。")},
      {"legend of guile", 1, 1, 3, 3, 3, 2, 5, 0, true, 1, U(u8"治世の能臣、乱世の奸雄じゃ。ただ、天寿残りわずかじゃな。")},
      {"no legend", 1, 1, 3, 1, 0, 2, 3, 1, true, 0, U(u8"自尊心が強い、智勇兼備の名将じゃ。ただ、天寿残りわずかじゃな。")},
  };
  for (const PhraseCase& pc : cases) {
    SCOPED_TRACE(pc.name);
    TSyou& s = Person(pc.p, 2);
    s.SyouClass = static_cast<std::uint8_t>(pc.syou_class);
    s.Bu = static_cast<std::int8_t>(pc.bu);
    s.Chi = static_cast<std::int8_t>(pc.chi);
    s.Sei = static_cast<std::int8_t>(pc.sei);
    s.Life = static_cast<std::int8_t>(pc.life);
    s.Fidelity = static_cast<std::int8_t>(pc.fidelity);
    s.FavPolicy = static_cast<std::uint8_t>(pc.fav_policy);
    Draw(3, 0, 2);
    if (pc.wit_drawn) Draw(2, 0);
    Draw(2, pc.legend);
    Draw(3, 0, 2);
    if (pc.life >= 3 && pc.life <= 9) Draw(3, 0, 2);
    EXPECT_EQ(platform::cp932::ToUtf8(AppraiseSyou(pc.p)), pc.text);
  }
}

TEST_F(JudgeTest, AnAmbitiousRulerIsCalledSoOnlyWithAMiddlingAbilityAndLife) {
  constexpr int kRival = 30;
  TSyou& s = Person(kRival, 2);
  s.SyouClass = 1;
  s.Bu = 1;
  s.Chi = 2;
  s.Sei = 2;
  s.Fidelity = 2;
  Gun[2].Ruler = kRival;
  struct AbilityCase {
    int life, up;  // the ability's rise over 5
    std::string tail;
  };
  for (const AbilityCase& ac : {AbilityCase{5, 0, U(u8"野心を持つ群雄である。")}, AbilityCase{9, 1, U(u8"野心を持つ群雄である。")},
                                AbilityCase{5, 2, U(u8"国を担う器量人である。")},
                                AbilityCase{2, 0, U(u8"ただ、天寿残りわずかじゃな。")}}) {
    SCOPED_TRACE(ac.life * 10 + ac.up);
    s.Life = static_cast<std::int8_t>(ac.life);
    Draw(3, 0, 2);
    Draw(2, 0);
    Draw(3, 0, 2);
    if (ac.life >= 3) {
      Draw(3, ac.up);
      Draw(3, 0);
    }
    EXPECT_EQ(platform::cp932::ToUtf8(AppraiseSyou(kRival)), U(u8"智将じゃ。") + ac.tail);
  }
}

TEST_F(JudgeTest, TheJudgeIsChosenByThePlayersCampAndADeadOneDoesNotCome) {
  struct CampCase {
    int camp, prev, judge;
  };
  for (const CampCase& cc : {CampCase{5, 0, SyouJudgeN}, CampCase{0, 20, SyouJudgeN}, CampCase{15, 0, SyouJudgeS},
                             CampCase{0, 0, SyouJudgeS}}) {
    SCOPED_TRACE(cc.camp * 100 + cc.prev);
    Gun[1].CampTosi = static_cast<std::int8_t>(cc.camp);
    Gun[1].PrevCamp = static_cast<std::int8_t>(cc.prev);
    for (int j : {SyouJudgeN, SyouJudgeS}) Syou[j].Merit = -1;
    Draw(3, 0);
    EmptySlot();
    EmptySlot();
    EmptySlot();
    Draw(20, 0);
    VisitJudge();
    EXPECT_EQ(Syou[cc.judge].Merit, 0);
    EXPECT_EQ(Syou[cc.judge == SyouJudgeN ? SyouJudgeS : SyouJudgeN].Merit, -1);
  }

  Forget();
  Gun[1].CampTosi = 5;
  Syou[SyouJudgeN].Status = StDead;
  VisitJudge();
  EXPECT_TRUE(Said().empty());
}

TEST_F(JudgeTest, AfterHisYearsAJudgeDiesOfAgeWithoutAWord) {
  Year = 41;
  Gun[1].CampTosi = 15;
  VisitJudge();
  EXPECT_EQ(Syou[SyouJudgeS].Status, StDead);
  EXPECT_EQ(Syou[SyouJudgeN].Status, StNormal);
  EXPECT_TRUE(Said().empty());
}

TEST_F(JudgeTest, AFirstVisitAppraisesAGarrisonOfficerAndAForgetfulOneFindsNobody) {
  constexpr int kOfficer = 40;
  Gun[1].CampTosi = 15;
  TSyou& s = Person(kOfficer, 2, u8"張遼");
  s.SyouClass = 1;
  s.Place = 7;
  s.Bu = 1;
  s.Fidelity = 2;
  s.KnownSkill[0] = 0;  // his skills come to light
  Draw(3, 0);
  Draw(110, 0);  // person 1: the player's own ruler
  Draw(110, kOfficer - 1);
  PlainAppraisal(false);
  EmptySlot();
  EmptySlot();
  Draw(20, 0);
  VisitJudge();

  const std::vector<std::string> aide = SaidBy(u8"張昭");
  ASSERT_FALSE(aide.empty());
  EXPECT_EQ(aide[0], U(u8"殿。人物鑑定で名高い[司馬徽]先生がお見えになりました。"));
  const std::vector<std::string> judge = SaidBy(u8"司馬徽");
  ASSERT_EQ(judge.size(), 4u);
  EXPECT_EQ(judge[0], U(u8"いやいや。貴公に面識を得たくて寄ったまで。フフフ。わしの事は[水鏡]とお呼び下され。"));
  EXPECT_NE(judge[2].find(U(u8"武官じゃ。")), std::string::npos) << judge[2];
  EXPECT_EQ(judge[3], U(u8"いやいや。そなたには、多くの民衆の期待がかかっておる。精々お励みなされ。はははは。"));
  EXPECT_EQ(KindsOf(u8"司馬徽")[2], "1707");  // spoken of as the guardian of his city
  EXPECT_EQ(s.KnownSkill[0], 10);

  // The next visit announces him by his alias; a visit that finds nobody ends in his excuse.
  Forget();
  Draw(3, 0);
  EmptySlot();
  EmptySlot();
  EmptySlot();
  Draw(20, 0);
  VisitJudge();
  EXPECT_EQ(SaidBy(u8"張昭")[0], U(u8"殿。[水鏡]先生がお見えになりました。"));
  EXPECT_EQ(SaidBy(u8"司馬徽").back(), U(u8"と思ったんじゃが、最近物忘れがひどうて忘れてしもうた。すまんすまん。いやはははは。"));
  EXPECT_EQ(SaidBy(u8"曹操").back(), U(u8"......。さ、さようでございますか。(鑑定している人物がいなかったか?)"));
}

TEST_F(JudgeTest, AHiddenTalentIsSpokenOfOnceForEachCityThatListsHimAndAlwaysGetsHisBox) {
  constexpr int kTalent = 41;
  Gun[1].CampTosi = 5;
  TSyou& s = Person(kTalent, 0, u8"諸葛亮");
  s.SyouClass = 2;
  s.Place = PlaceHidden;
  s.Fidelity = 2;
  Tosi[8].StarSyou = kTalent;
  Tosi[9].StarSyou = kTalent;
  Draw(3, 0);
  Draw(110, kTalent - 1);
  Draw(3, 0, 2);
  Draw(2, 0);
  Draw(3, 0, 2);
  Draw(3, 0, 2);
  EmptySlot();
  EmptySlot();
  Draw(20, 0);
  VisitJudge();
  const std::vector<std::string> judge = SaidBy(u8"許劭");
  ASSERT_EQ(judge.size(), 5u);
  EXPECT_NE(judge[2].find(U(u8"白面の書生じゃ。地方を任せる分には役立つかもしれぬ。")), std::string::npos) << judge[2];
  const std::vector<std::string> kinds = KindsOf(u8"許劭");
  EXPECT_EQ(kinds[2], "1808");
  EXPECT_EQ(kinds[3], "1809");
}

TEST_F(JudgeTest, KillingTheJudgeOnTheLeakWarningEndsHisVisitsAndTheButtonsAreRestored) {
  Gun[1].CampTosi = 5;
  answer_ = SWAnswerNo;  // 殺
  Draw(3, 0);
  EmptySlot();
  EmptySlot();
  EmptySlot();
  Draw(20, 1);
  VisitJudge();
  EXPECT_EQ(Syou[SyouJudgeN].Status, StDead);
  EXPECT_EQ(SaidBy(u8"張昭").back(), U(u8"[許劭]を殺害いたしました。"));
  EXPECT_EQ(SaidBy(u8"張昭")[1],
            U(u8"殿。あの月旦翁こと[許劭]、各陣営をああして廻っては、他国に情報を漏らしている者。ご油断なされますな。"));
  EXPECT_EQ(Form2->btnSKYes.Caption(), Sjis(u8"決"));
  EXPECT_EQ(Form2->btnSKNo.Caption(), Sjis(u8"否"));

  Syou[SyouJudgeN].Status = StNormal;
  answer_ = SWAnswerYes;  // 信
  Forget();
  Draw(3, 0);
  EmptySlot();
  EmptySlot();
  EmptySlot();
  Draw(20, 1);
  VisitJudge();
  EXPECT_EQ(Syou[SyouJudgeN].Status, StNormal);
  EXPECT_EQ(SaidBy(u8"張昭").back(), U(u8"そこまでお分かりならば、言うことはございませぬ。"));
}

}  // namespace
