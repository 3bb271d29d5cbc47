// The divine doctor: he dies of age after his years, heals a city's people, is sent for by a
// beginner's sick chancellor, and at the chancellor's bed may be let operate or be beheaded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/event_stars.h"
#include "events/visitors.h"
#include "visitors_fixture.h"

namespace {


// Drives VisitDoctor with queued random draws and a chosen window answer, then checks health,
// status and the spoken lines. An argument of 0 brings the doctor to the player's chancellor,
// while a city number heals the people of that city. Draws must be queued and answer_ set before
// the call that uses them. The doctor's Status and Merit carry over from one call to the next
// inside a test, so a second visit depends on how the first one ended.
constexpr int kCity = 5;

class DoctorTest : public events_test::VisitorsTest {
 protected:
  void SetUp() override {
    VisitorsTest::SetUp();
    Tosi[kCity].Owner = 1;
    MakeSick(kChancellor);
  }
  // Health 20 also serves as the mark of an untreated man: treatment adds 35 to reach 55, so
  // reading 20 afterwards proves no healing took place.
  static void MakeSick(int p) {
    Syou[p].Health = 20;
    Syou[p].Status = StSick;
  }
};

TEST_F(DoctorTest, AfterHisYearsTheDoctorDiesOfAgeWithoutAWord) {
  Year = 31;
  VisitDoctor(0);
  EXPECT_EQ(Syou[SyouDoctor].Status, StDead);
  // The first call already killed him, so he is revived to show that the call with a city checks
  // his years too.
  Syou[SyouDoctor].Status = StNormal;
  VisitDoctor(kCity);
  EXPECT_EQ(Syou[SyouDoctor].Status, StDead);
  EXPECT_TRUE(Said().empty());
  EXPECT_EQ(Syou[kChancellor].Health, 20);
}

TEST_F(DoctorTest, TheFirstVisitWithoutSurgeryHealsTheChancellorAndLaterOnesGreetHimAsAnOldFriend) {
  Draw(4, 0);
  VisitDoctor(0);
  EXPECT_EQ(Syou[kChancellor].Health, 55);
  EXPECT_EQ(Syou[kChancellor].Status, StNormal);
  // Merit leaves -1 for 0 on the first visit, which is what turns the second visit below into a
  // reunion.
  EXPECT_EQ(Syou[SyouDoctor].Merit, 0);
  const std::vector<std::string> aide = SaidBy(u8"張昭");
  ASSERT_FALSE(aide.empty());
  EXPECT_EQ(aide[0], U(u8"殿。神医として名高い[華佗]先生がお見えになりました。"));
  const std::vector<std::string> doctor = SaidBy(u8"華佗");
  ASSERT_EQ(doctor.size(), 6u);
  EXPECT_EQ(doctor[0], U(u8"華佗でございます。"));
  EXPECT_EQ(doctor[2], U(u8"ふむふむ。....なるほど。この病ならば....。ふうむ...。"));
  EXPECT_EQ(doctor[5], U(u8"ははは。いやいや。おっと、次の病人がわしを呼んでおる。失礼。ではまた...。"));

  Forget();
  MakeSick(kChancellor);
  Draw(4, 0);
  VisitDoctor(0);
  EXPECT_EQ(SaidBy(u8"張昭")[0], U(u8"殿。神医[華佗]先生がお見えになりました。"));
  EXPECT_EQ(SaidBy(u8"荀彧")[0], U(u8"おお、これは[華佗]先生。ようこそお越し下された。早速、治療をお願いします。"));
}

TEST_F(DoctorTest, AWellChancellorIsNotVisited) {
  Syou[kChancellor].Status = StNormal;
  VisitDoctor(0);
  EXPECT_TRUE(Said().empty());
  EXPECT_EQ(Syou[SyouDoctor].Merit, -1);
}

TEST_F(DoctorTest, BeheadingTheDoctorLeavesTheChancellorSickAndEndsAllHealing) {
  answer_ = SWAnswerYes;
  // A draw of 1 out of 4 leads to the surgery question, where 0 gave the plain treatment; answer_
  // then decides between beheading and operation.
  Draw(4, 1);
  VisitDoctor(0);
  EXPECT_EQ(Syou[SyouDoctor].Status, StDead);
  EXPECT_EQ(Syou[kChancellor].Health, 20);
  EXPECT_EQ(Syou[kChancellor].Status, StSick);
  EXPECT_EQ(SaidBy(u8"張昭").back(), U(u8"[華佗]を斬首いたしました。"));

  // The healing of a city stops with him.
  Forget();
  TSyou& officer = Person(20, 1, u8"関羽");
  officer.Place = kCity;
  officer.Health = 30;
  Tosi[kCity].Officer0 = 20;
  VisitDoctor(kCity);
  // The healing event is also applied directly, so the officer's unchanged 30 does not rest on
  // VisitDoctor alone.
  ApplyEventToTosi(EventDoctorHealing, kCity);
  EXPECT_EQ(officer.Health, 30);
  EXPECT_TRUE(Said().empty());
}

TEST_F(DoctorTest, LettingHimOperateHealsLikeAnOrdinaryVisit) {
  answer_ = SWAnswerNo;
  Draw(4, 1);
  VisitDoctor(0);
  EXPECT_EQ(Syou[SyouDoctor].Status, StNormal);
  EXPECT_EQ(Syou[kChancellor].Health, 55);
  EXPECT_EQ(SaidBy(u8"華佗").back(),
            U(u8"ははは。いやいや...。......。わしも将軍のような患者を診たのは、初めてでございます。ではまた...。"));
}

TEST_F(DoctorTest, ABeginnersSickChancellorSendsForTheDoctorHealingAQuietCityOfHis) {
  TSyou& officer = Person(20, 1, u8"関羽");
  officer.Place = kCity;
  officer.Health = 30;
  Tosi[kCity].Officer0 = 20;
  Beginner = 1;
  Draw(4, 0);
  VisitDoctor(kCity);
  EXPECT_EQ(officer.Health, 50);
  EXPECT_EQ(Syou[kChancellor].Health, 55);
  const std::vector<std::string> aide = SaidBy(u8"張昭");
  ASSERT_GE(aide.size(), 2u);
  EXPECT_NE(aide[0].find(U(u8"で、神医[華佗]が治療を行っているそうです。")), std::string::npos) << aide[0];
  EXPECT_EQ(aide[1], U(u8"我が国に滞在中の神医[華佗]先生を、殿の治療のために特別に呼び寄せます。"));

  // Not in normal mode, nor where an army camps, nor in another warlord's city.
  struct QuietCase {
    int beginner, camp, owner;
  };
  // Each case breaks one condition of the successful visit above, and the chancellor is made sick
  // again so that a wrong treatment would show as 55.
  for (const QuietCase& qc : {QuietCase{0, 0, 1}, QuietCase{1, 2, 1}, QuietCase{1, 0, 2}}) {
    MakeSick(kChancellor);
    Beginner = static_cast<std::int8_t>(qc.beginner);
    Tosi[kCity].CampGun = static_cast<std::int8_t>(qc.camp);
    Tosi[kCity].Owner = static_cast<std::uint8_t>(qc.owner);
    Tosi[kCity].Officer0 = 0;
    VisitDoctor(kCity);
    EXPECT_EQ(Syou[kChancellor].Health, 20);
  }
}

}  // namespace
