// The player's sortie dialogue: the route warnings and their repetition, the appointment of the
// vanguard and the staff officer with its refusals, and the advisors' verdict.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "battle/campaign.h"
#include "battle/forecast.h"
#include "campaign_fixture.h"
#include "ui/ui_modes.h"

namespace campaign_test {
namespace {

class SortieDialogueTest : public CampaignTest {};

TEST_F(SortieDialogueTest, RouteWarningsAreNotRepeatedInARow) {
  struct Step {
    int kind;
    int owner;            // of the target
    const char8_t* warning;  // the advisor's line, "" for none
    int code;             // LastRouteAdvice afterwards
  };
  // With every draw 0 the first of each set of three texts is spoken.
  const Step steps[] = {
      {28, 2, u8"程昱: 蛮兵の襲撃に備え、長大な補給路を確保するために、|兵法に優れた人物を将に任命されますよう。", 28},
      {28, 2, u8"", 28},
      {20, 2, u8"", 28},
      {24, 2, u8"", 28},
      {38, 2, u8"程昱: 桟道を進軍するには物資の輸送に心を砕かねばなりません。|兵法に優れた人物を将に任命されますよう。", 38},
      {28, 2, u8"程昱: 蛮兵の襲撃に備え、長大な補給路を確保するために、|兵法に優れた人物を将に任命されますよう。", 28},
      {44, 2, u8"程昱: 長江を渡り[孫策]陣営の地へ攻め込むには、|多少の危険を覚悟せねばなりません。", 44},
      {44, 3, u8"程昱: 長江を渡っての侵攻は、大幅な士気の減退があります。|士気を高めるため、武勇に優れた人物を先鋒に任命されますよう。", 45},
      {44, 3, u8"", 45},
      {30, 3, u8"", 45},
      {34, 3, u8"", 45},
      {40, 3, u8"", 45},
      {10, 3, u8"", 45},
  };
  MakeWarlord(3, u8"劉備", 0);
  LastRouteAdvice = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("kind " + std::to_string(s.kind) + " against warlord " + std::to_string(s.owner));
    Unlink(kTarget);
    Unlink(kCamp);
    Link(kCamp, kTarget, s.kind);
    Tosi[kTarget].Owner = static_cast<std::uint8_t>(s.owner);
    platform::GetTranscript().Clear();
    InitBtl(0, 1, kTarget);
    AdviseBtlRoute();
    const std::vector<std::string> spoken = Spoken();
    if (U8(s.warning).empty()) {
      EXPECT_TRUE(spoken.empty()) << spoken.front();
    } else {
      EXPECT_EQ(spoken, std::vector<std::string>{U8(s.warning)});
    }
    EXPECT_EQ(LastRouteAdvice, s.code);
  }
}

TEST_F(SortieDialogueTest, WithoutAnAdvisorNobodyWarns) {
  for (const int p : {kChancellor, kAide, kStrategist}) Syou[p].Chi = 0;
  Link(kCamp, kTarget, 38);
  LastRouteAdvice = 0;
  InitBtl(0, 1, kTarget);
  AdviseBtlRoute();
  EXPECT_TRUE(Spoken().empty());
  EXPECT_EQ(LastRouteAdvice, 0);
}

TEST_F(SortieDialogueTest, AppointmentsAndRefusals) {
  MakePerson(40, Sjis(u8"呂布"), 2);   // another warlord's
  MakePerson(41, Sjis(u8"李典"));      // a garrison officer elsewhere
  Syou[41].Place = 9;
  MakePerson(42, Sjis(u8"楽進"));      // out of play
  Syou[42].Place = PlaceHQ;
  Syou[42].Status = StNotInPlay;
  MakePerson(43, Sjis(u8"于禁"));      // an officer of the attacked city
  Syou[43].Place = kTarget;
  InitBtl(0, 1, kTarget);
  struct Step {
    const char* what;
    bool defending;
    std::int16_t mode;
    int person;
    std::int16_t modeAfter;
    int vanguard, staff;
    const char8_t* status;  // "" when nothing is said
  };
  const char8_t* refusal = u8" その人物は、この戦闘には参戦できません。\r\nどの将を先鋒に任命しますか?";
  const Step steps[] = {
      {"another warlord's person is ignored", false, UiPickVanguard, 40, UiPickVanguard, 0, 0, u8""},
      {"an officer elsewhere is refused", false, UiPickVanguard, 41, UiPickVanguard, 0, 0, refusal},
      {"a person out of play is refused", false, UiPickVanguard, 42, UiPickVanguard, 0, 0, refusal},
      {"the attacked city's officer cannot march out", false, UiPickVanguard, 43, UiPickVanguard, 0, 0, refusal},
      {"a headquarters vassal becomes vanguard", false, UiPickVanguard, kStrategist, UiAppoint, kStrategist, 0,
       u8" [程昱]を先鋒に任命します。\r\n出陣する将を任命してください。"},
      {"the staff officer", false, UiPickStaff, kAide, UiAppoint, kStrategist, kAide,
       u8" [郭嘉]を参軍に任命します。\r\n出陣する将を任命してください。"},
      {"the staff officer made vanguard leaves the staff post", false, UiPickVanguard, kAide, UiAppoint, kAide, 0,
       u8" [郭嘉]を先鋒に任命します。\r\n出陣する将を任命してください。"},
      {"in defence the attacked city's officer may serve", true, UiPickStaff, 43, UiAppoint, kAide, 43,
       u8" [于禁]を参軍に任命します。\r\n出陣する将を任命してください。"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    ActGun = s.defending ? 2 : 1;
    UiMode = s.mode;
    platform::GetTranscript().Clear();
    AppointSortieCommander(s.person);
    EXPECT_EQ(UiMode, s.modeAfter);
    EXPECT_EQ(BtlSide[0].Vanguard, s.vanguard);
    EXPECT_EQ(BtlSide[0].Staff, s.staff);
    EXPECT_EQ(LastStatus(), U8(s.status));
  }
}

// The player's army answers an attack: the verdict weighs the commanders he appointed against the
// attacker, on the ground of the defence type, whatever amount he chose.
TEST_F(SortieDialogueTest, DefenceVerdictByTheAppointedCommanders) {
  struct Case {
    int vanguardBu;  // of the player's vanguard; the attacker's vanguard has 武 3 and 智 3, the armies
                     // are even (+2 on a road), so the score is 2 + 4 × (3 − vanguardBu)
    const char8_t* verdict;
  };
  const Case cases[] = {
      {6, u8"程昱: 我らが多少有利です。|手堅く戦えば問題ないでしょう。"},
      {3, u8"程昱: この戦力だと均衡した迎撃戦になると思います。"},
      {0, u8"程昱: かなり不利な迎撃戦となるでしょう。|なんとか、引き分けに持ち込めれば良いのですが...。"},
  };
  Tosi[kTarget].Owner = 1;
  Gun[1].CampTosi = kTarget;
  Tosi[kTarget].CampGun = 1;
  Gun[1].Troops = Gun[1].Food = 5000;
  Tosi[kTarget].Garrison = 5000;
  Seat(30, u8"太史慈", 2, 0, 3, 3);
  Seat(31, u8"典韋", 1, 3, 0, 0);
  Syou[31].Chi = 3;
  ActGun = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vanguardBu);
    Unlink(kTarget);
    Link(kCamp, kTarget, 10);
    MakeCity(kCamp, Sjis(u8"洛陽"));
    Tosi[kCamp].Owner = 2;
    Gun[2].CampTosi = kCamp;
    InitBtl(1, 2, kTarget);
    BtlSide[1].SideTroops = 5000;
    BtlSide[1].Vanguard = 30;
    BtlState.DefenceType = DefCampArmy;
    BtlSide[0].SideTroops = 1;  // the amount chosen does not enter the verdict
    BtlSide[0].Vanguard = 31;
    BtlSide[0].Staff = 0;
    Syou[31].Bu = static_cast<std::int8_t>(c.vanguardBu);
    platform::GetTranscript().Clear();
    CounselSortie();
    const std::vector<std::string> spoken = Spoken();
    ASSERT_FALSE(spoken.empty());
    EXPECT_EQ(spoken.front(), U8(c.verdict));
  }
}

}  // namespace
}  // namespace campaign_test
