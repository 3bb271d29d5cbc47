// Hidden talents and their stars: placing, vanishing, wandering and new talents by the season; the
// star images chosen by the cities' records; the vassals' finds and recommendations with their
// lines; the recruiting score, the free seat and the recruitment for the player (every line in
// the transcript, the command buttons of the recruiting mode) and for a computer warlord; the
// battle values of a special person. The roster is checked after every recruitment.
#include "turn/talent_stars.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "state/tables.h"
#include "turn/turns.h"
#include "ui/command_panel.h"
#include "ui/main_window.h"
#include "ui/map_sel.h"
#include "ui/ui_modes.h"
#include "roster_check.h"
#include "world_fixture.h"

namespace {

using turn_test::RosterSound;

constexpr int kPlayer = 1;
constexpr int kAi = 2;
constexpr int kChancellor = 10;
constexpr int kAide = 11;
constexpr int kFinder = 12;
constexpr int kTalent = 40;
constexpr int kCamp = 7;

class TalentTest : public turn_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    SyouStarCount = 0;
    main_ = std::make_unique<TForm1>();
    main_->ShowMainScreen();
    Syou[SyouKanryou].Name = Sjis(u8"文官");
    MapSelIdx = 0;
    TurnLuck = 3;
    Beginner = 0;
    Year = 12;
    Lord(kPlayer, kChancellor, kAide);
    Lord(kAi, 20, 21);
    Vassal(kFinder, kPlayer, 0, 2, u8"趙雲");
    Gun[kPlayer].CampTosi = kCamp;
    Talent(kTalent, u8"諸葛亮");
    calls_.clear();
    TheTurnCalls = GameTurnCalls();
    TheTurnCalls.CheckChancellor = [this](int w) {
      calls_.push_back("check chancellor " + std::to_string(w));
      return false;
    };
    TheTurnCalls.PromptPlayerAction = [this] { calls_.push_back("prompt"); };
    platform::GetTranscript().Clear();
  }
  void TearDown() override {
    TheTurnCalls = GameTurnCalls();
    main_.reset();
    WorldTest::TearDown();
  }

  static void Vassal(int p, int w, int place, int slot, const char8_t* name) {
    TSyou& s = MakeVassal(p, w);
    s.Name = Sjis(name);
    s.SyouClass = ClassBukan;
    s.Health = s.HealthMax = 100;
    s.Heihou = 10;
    s.Place = static_cast<std::int8_t>(place);
    s.Slot = static_cast<std::int8_t>(slot);
    if (place == 0) {
      Gun[w].Seat[slot] = static_cast<std::uint8_t>(p);
    } else {
      Tosi[place].Officer(slot) = static_cast<std::uint8_t>(p);
    }
    ++Gun[w].SyouCount;
  }
  static void Lord(int w, int chancellor, int aide) {
    TGun& g = Gun[w];
    g.Rank = RankOfficial;
    g.Ruler = g.Chancellor = static_cast<std::uint8_t>(chancellor);
    g.Aide = static_cast<std::uint8_t>(aide);
    g.Fame = 100;
    Vassal(chancellor, w, 0, 0, u8"劉備");
    Syou[chancellor].Loyalty = LoyaltyLeader;
    Vassal(aide, w, 0, 1, u8"関羽");
  }
  // An unaffiliated person off the board, free to appear.
  static void Talent(int p, const char8_t* name) {
    TSyou& s = Syou[p];
    s.Name = Sjis(name);
    s.Status = StNormal;
    s.SyouGun = 0;
    s.Place = PlaceNone;
    s.Loyalty = LoyaltyUnaffiliated;
    s.Bu = s.Chi = s.Sei = 1;
    s.Health = 10;
    s.HealthMax = 60;
  }
  static void Hide(int p, int c, int img = 0) {
    Syou[p].Place = PlaceHidden;
    Tosi[c].StarSyou = static_cast<std::int8_t>(p);
    Tosi[c].StarImg = static_cast<std::int8_t>(img);
    ++SyouStarCount;
  }
  static std::vector<std::string> Lines() { return Shown(); }

  std::unique_ptr<TForm1> main_;
  std::vector<std::string> calls_;
};

// ---- Placing and the season ----

TEST_F(TalentTest, ATalentIsPlacedOnlyWhenEverythingAllowsIt) {
  struct Case {
    const char* name;
    void (*spoil)();
    bool placed;
  };
  const Case cases[] = {
      {"free_person", [] {}, true},
      {"city_taken", [] { Tosi[5].StarSyou = 41; }, false},
      {"serves_a_warlord", [] { Syou[kTalent].SyouGun = kAi; }, false},
      {"already_hidden", [] { Syou[kTalent].Place = PlaceHidden; }, false},
      {"dead", [] { Syou[kTalent].Status = StDead; }, false},
      {"six_hidden", [] { SyouStarCount = 6; }, false},
  };
  for (const Case& c : cases) {
    SetUp();
    c.spoil();
    const int count = SyouStarCount;
    PutSyouStar(kTalent, 5);
    EXPECT_EQ(Tosi[5].StarSyou == kTalent, c.placed) << c.name;
    EXPECT_EQ(SyouStarCount, count + (c.placed ? 1 : 0)) << c.name;
    if (c.placed) {
      EXPECT_EQ(Syou[kTalent].Place, PlaceHidden);
      EXPECT_EQ(Tosi[5].StarImg, 0) << "a new talent is not shown";
    }
    TearDown();
  }
  SetUp();
}

TEST_F(TalentTest, ATalentVanishesAndTheYearsDebutComesForward) {
  Hide(kTalent, 9, 2);
  main_->SyouStarImg[2]->Show();
  Year = 3;
  Gun[1].CampTosi = 12;
  Talent(55, u8"荀彧");
  Draw(3, 0);       // 0 < 1 talent: one vanishes
  Draw(33, 8);      // city 9
  Draw(7, 3);       // no wandering
  Draw(110, 109, 3);  // three tries, each beyond persons 1..72
  Draw(3, 0);       // the debut of 194: person 55 in warlord 1's camp city
  MoveSyouStars();
  EXPECT_EQ(Syou[kTalent].Place, PlaceNone);
  EXPECT_EQ(Tosi[9].StarSyou, 0);
  EXPECT_EQ(Tosi[9].StarImg, 0);
  EXPECT_FALSE(main_->SyouStarImg[2]->Visible());
  EXPECT_EQ(Tosi[12].StarSyou, 55);
  EXPECT_EQ(SyouStarCount, 1);
}

TEST_F(TalentTest, AStarHemmedInMovesOnTheFourthTryToItsFixedCity) {
  Hide(kTalent, 22, 3);  // city 22 has no links here: three tries find nothing
  Draw(3, 2);            // 2 is not below 1: nobody vanishes
  Draw(7, 4);
  Draw(6, 0, 3);
  Draw(110, 109, 3);
  MoveSyouStars();
  EXPECT_EQ(Tosi[22].StarSyou, 0);
  EXPECT_EQ(Tosi[19].StarSyou, kTalent);
  EXPECT_EQ(Tosi[19].StarImg, 3) << "a shown star keeps its image";
  EXPECT_EQ(SyouStarCount, 1);
}

TEST_F(TalentTest, NewTalentsComeFromTheYearsRangeOfPersons) {
  Year = 10;  // persons 1..86; cities 2..32 but one time in eight 3..19
  Talent(86, u8"龐統");
  Talent(30, u8"徐庶");
  Draw(3, 0);
  Draw(7, 0);
  Draw(110, 85);  // person 86
  Draw(8, 1);
  Draw(17, 0);    // city 3
  Draw(110, 86);  // person 87: beyond the range
  Draw(110, 29);  // person 30
  Draw(8, 0);
  Draw(31, 30);   // city 32
  MoveSyouStars();
  EXPECT_EQ(Tosi[3].StarSyou, 86);
  EXPECT_EQ(Tosi[32].StarSyou, 30);
  EXPECT_EQ(SyouStarCount, 2);
}

// ---- The star images ----

TEST_F(TalentTest, AStarTakesTheFirstImageNoCityShows) {
  Hide(41, 4, 1);  // image 1 is taken although its control happens to be hidden
  Hide(kTalent, 9);
  EXPECT_TRUE(ShowSyouStar(9));
  EXPECT_EQ(Tosi[9].StarImg, 2);
  EXPECT_TRUE(main_->SyouStarImg[2]->Visible());
  EXPECT_FALSE(ShowSyouStar(9)) << "shown already";
  EXPECT_FALSE(ShowSyouStar(10)) << "no talent there";
  for (int c = 11; c <= 14; ++c) Hide(50 + c, c, c - 8);  // images 3..6
  Hide(70, 15);
  EXPECT_FALSE(ShowSyouStar(15)) << "all six images are taken";
  EXPECT_EQ(Tosi[15].StarImg, 0);
}

// ---- Finding ----

struct FindCase {
  const char* name;
  int place, heihou, fav, status;
  std::vector<platform::ScriptedDraw> draws;
  bool found;
  const char8_t* line;  // a piece of the line the finder says
};

class FindTest : public TalentTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindTest, AVassalSearchesHisCityOrOneDrawn) {
  const FindCase& c = GetParam();
  Hide(kTalent, 9);
  TSyou& f = Syou[kFinder];
  if (c.place > 0) {
    Gun[kPlayer].Seat[2] = 0;
    f.Place = static_cast<std::int8_t>(c.place);
    f.Slot = 0;
    Tosi[c.place].Officer0 = kFinder;
  }
  f.Heihou = static_cast<std::int8_t>(c.heihou);
  f.FavPolicy = static_cast<std::uint8_t>(c.fav);
  f.Status = static_cast<std::int8_t>(c.status);
  f.Merit = 0;
  for (const platform::ScriptedDraw& d : c.draws) Draw(d.bound, d.value);
  FindSyouStar(kFinder);
  EXPECT_EQ(Tosi[9].StarImg != 0, c.found);
  const std::vector<std::string> lines = Lines();
  if (!c.found) {
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(f.Merit, 0);
    return;
  }
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(U(c.line)), std::string::npos) << lines[0];
  EXPECT_EQ(f.Health, 95);
  EXPECT_EQ(f.Merit, 6);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Finders, FindTest, ::testing::Values(
    FindCase{"garrison_searches_its_city", 9, 10, 0, StNormal, {}, true, u8"と申す人材を見つけました。"},
    FindCase{"dead_finder_finds_nothing", 9, 10, 0, StDead, {}, false, u8""},
    // 20 + 10 for the talent policy reaches 30: the city drawn, but he names the talent plainly
    FindCase{"talent_policy_lets_him_look_afar", 0, 20, PolTalent, StNormal, {{33, 8}}, true,
             u8"と申す人材を見つけました。"},
    // below 30 he searches the camp city instead of the one drawn
    FindCase{"poor_strategist_searches_the_camp", 0, 20, 0, StNormal, {{33, 8}}, false, u8""},
    FindCase{"strategist_reads_the_sky", 0, 40, 0, StNormal, {{33, 8}}, true, u8"に将星の輝きを見つけました。"}),
    [](const ::testing::TestParamInfo<FindCase>& param_info) { return std::string(param_info.param.name); });
// clang-format on

TEST_F(TalentTest, TheAideReadsTheStarsAndEveryVassalSearches) {
  Syou[kAide].Heihou = 40;
  Hide(kTalent, kCamp);
  Hide(41, 20);
  Draw(7, 4);  // 4 + 2 reaches 6
  Draw(6, 3);  // above 2: the count is told
  // the chancellor and the aide search from the headquarters, the finder too: each draws a city
  // and, below 30, searches the camp; only the first find there shows the star
  Draw(33, 0);
  Draw(33, 0);
  Draw(33, 0);
  ReportSyouStars();
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(U(u8"地上に[2]人ほど人材が埋もれているようです。")), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(U(u8"と申す人材を見つけました。")), std::string::npos) << lines[1];
  EXPECT_GT(Tosi[kCamp].StarImg, 0);
  EXPECT_EQ(Tosi[20].StarImg, 0);
}

TEST_F(TalentTest, ARecommendationNamesAnAcquaintance) {
  Hide(kTalent, 9);
  Draw(33, 8);
  Draw(3, 1);
  RecommendSyouStar(kFinder);
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(U(u8"私と日頃から懇意の人物ですが、")), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(U(u8"有為な人材として推薦いたします。")), std::string::npos) << lines[0];
  EXPECT_EQ(Syou[kFinder].Health, 96);
  Syou[kFinder].Health = 50;  // at half health nobody recommends
  Hide(41, 10);
  RecommendSyouStar(kFinder);
  EXPECT_EQ(Lines().size(), 1u);
}

// ---- Recruiting ----

TEST_F(TalentTest, TheFreeSeatIsTheFirstOpenSeatAfterTheChancellors) {
  EXPECT_EQ(FindFreeSeat(9, kPlayer), 0);
  EXPECT_EQ(MapSel[0].HitTosi, 9);
  EXPECT_EQ(MapSel[0].HitSlot, 3);  // seats 0..2 are held
  for (int k = 3; k < SeatCount; ++k) Gun[kPlayer].Seat[k] = SyouKanryou;  // closed seats are not free
  EXPECT_EQ(FindFreeSeat(9, kPlayer), -1);
  EXPECT_EQ(MapSel[0].HitSlot, -1);
  Gun[kPlayer].Seat[5] = 0;
  EXPECT_EQ(FindFreeSeat(0, kPlayer), -1) << "no city";
  EXPECT_EQ(FindFreeSeat(34, kPlayer), -1);
}

TEST_F(TalentTest, TheRecruitingScoreByAffinityAbilityLuckAndFame) {
  struct Case {
    int mode, w, affinity, type, luck, beginner, score;
  };
  // g = 1 + 1 + 1 (+1 for types 18, 19); fame 100 + 20.
  for (const Case c : {
           // a = 2 toward warlord 1: 50 + 120 + 50 x 3 x 3 - 300
           Case{RecruitByInvitation, 1, 213, 0, 3, 0, 320},
           // toward warlord 2 the tens digit: a = 1
           Case{RecruitByInvitation, 2, 213, 0, 3, 0, 50 + 120 + 50 * 3 * 2 - 300},
           // toward warlord 3 the units digit: a = 3
           Case{RecruitByInvitation, 3, 213, 0, 3, 0, 50 + 120 + 50 * 3 * 4 - 300},
           // warlord 4 has no digit: a = 0, no bonus
           Case{RecruitByInvitation, 4, 213, 0, 3, 0, 120 + 150 - 300},
           // a visit: 3 div 2 + 5 = 6 > 3: +50
           Case{RecruitByVisit, 4, 0, 0, 3, 0, 50 + 120 + 150 - 300},
           // an official (g 4) met with luck 1: 0 + 5 = 5 > 4 still; luck 6 ... 8 > 4
           Case{RecruitByVisit, 4, 0, 18, 1, 0, 50 + 120 + 50 - 400},
           // the beginner's help for the player only
           Case{RecruitByInvitation, 1, 0, 0, 2, 1, 100 + 120 + 100 - 300},
           Case{RecruitByInvitation, 2, 0, 0, 2, 1, 120 + 100 - 300},
       }) {
    Syou[kTalent].Affinity = static_cast<std::uint8_t>(c.affinity);
    Syou[kTalent].SyouType = static_cast<std::uint8_t>(c.type);
    TurnLuck = static_cast<std::int16_t>(c.luck);
    Beginner = static_cast<std::int8_t>(c.beginner);
    for (int w : {1, 2, 3, 4}) {
      Gun[w].Fame = 100;
      Gun[w].FameBonus = 20;
    }
    Hide(kTalent, 9);
    FindFreeSeat(9, c.w);
    EXPECT_EQ(CalcRecruitScore(c.mode, c.w), c.score) << "mode " << c.mode << " warlord " << c.w;
  }
}

TEST_F(TalentTest, AVisitWithPoorLuckCostsTheTalentsFavour) {
  Syou[kTalent].Bu = Syou[kTalent].Chi = Syou[kTalent].Sei = 3;  // g 9 is not below 1 + 5
  Hide(kTalent, 9);
  FindFreeSeat(9, kAi);
  TurnLuck = 2;
  // 0 - 50 + 100 + 50 x 2 x 2 - 900
  EXPECT_EQ(CalcRecruitScore(RecruitByVisit, kAi), -650);
}

TEST_F(TalentTest, ThePlayerRecruitsByInvitationWithEveryLine) {
  Syou[kTalent].Affinity = 200;  // a = 2: 50 + 100 + 450 - 300 > 0
  Hide(kTalent, 9, 1);
  main_->SyouStarImg[1]->Show();
  ASSERT_EQ(FindFreeSeat(9, kPlayer), 0);
  Draw(3, 2);
  Draw(2, 1);  // loyalty 4
  RecruitSyouStar(RecruitByInvitation, kPlayer);
  const TSyou& s = Syou[kTalent];
  EXPECT_EQ(s.SyouGun, kPlayer);
  EXPECT_EQ(s.Place, PlaceHQ);
  EXPECT_EQ(s.Slot, 3);
  EXPECT_EQ(s.Loyalty, 4);
  EXPECT_EQ(s.Health, s.HealthMax);
  EXPECT_EQ(Gun[kPlayer].Seat[3], kTalent);
  EXPECT_EQ(Gun[kPlayer].SyouCount, 4);
  EXPECT_EQ(Tosi[9].StarSyou, 0);
  EXPECT_EQ(Tosi[9].StarImg, 0);
  EXPECT_FALSE(main_->SyouStarImg[1]->Visible());
  EXPECT_EQ(SyouStarCount, 0);
  EXPECT_EQ(Syou[kChancellor].Health, 100) << "an invitation costs nothing";
  EXPECT_TRUE(RosterSound());
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(U(u8"を登用しました。")), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(U(u8"と申します。よろしくお願い致します。")), std::string::npos) << lines[1];
  bool announced = false;
  for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
    announced = announced || (e.source == "status" && platform::cp932::ToUtf8(e.text).find(U(u8"を登用しました。")) !=
                                                          std::string::npos);
  }
  EXPECT_TRUE(announced);
  EXPECT_EQ(calls_, (std::vector<std::string>{"check chancellor 1", "prompt"}));
}

TEST_F(TalentTest, AFailedVisitTakesTheStarOffAndTheVisitMayKillTheChancellor) {
  Syou[kTalent].Bu = Syou[kTalent].Chi = Syou[kTalent].Sei = 6;  // far beyond this court
  Syou[kChancellor].Health = 3;
  Hide(kTalent, 9, 2);
  ASSERT_EQ(FindFreeSeat(9, kPlayer), 0);
  Tosi[9].Owner = kPlayer;
  RecruitSyouStar(RecruitByVisit, kPlayer);
  EXPECT_LT(Syou[kChancellor].Status, 0) << "the visit's 4 health were his last";
  EXPECT_EQ(Tosi[9].StarSyou, kTalent) << "the talent stays hidden";
  EXPECT_EQ(Syou[kTalent].Place, PlaceHidden);
  EXPECT_EQ(Tosi[9].StarImg, 0);
  EXPECT_EQ(SyouStarCount, 1);
  bool failed = false;
  for (const std::string& line : Lines()) failed = failed || line.find(U(u8"の登用に失敗しました。")) != std::string::npos;
  EXPECT_TRUE(failed);
  EXPECT_EQ(calls_, (std::vector<std::string>{"check chancellor 1", "prompt"}));
}

TEST_F(TalentTest, ATalentGoneMeanwhileIsNotRecruited) {
  Hide(kTalent, 9);
  ASSERT_EQ(FindFreeSeat(9, kPlayer), 0);
  Tosi[9].StarSyou = 0;  // he vanished
  RecruitSyouStar(RecruitByVisit, kPlayer);
  EXPECT_EQ(Syou[kChancellor].Health, 100);
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(calls_, (std::vector<std::string>{"check chancellor 1", "prompt"}));
}

TEST_F(TalentTest, AComputerRecruitsInSilence) {
  Syou[kTalent].Affinity = 10;  // a = 1 toward warlord 2
  Hide(kTalent, 9);
  ASSERT_EQ(FindFreeSeat(9, kAi), 0);
  Draw(3, 0);
  Draw(2, 0);
  RecruitSyouStar(RecruitByVisit, kAi);
  EXPECT_EQ(Syou[kTalent].SyouGun, kAi);
  EXPECT_EQ(Gun[kAi].Seat[2], kTalent);
  EXPECT_EQ(Syou[kTalent].Loyalty, 1);
  EXPECT_EQ(Syou[20].Health, 97) << "a computer's visit costs its chancellor 3";
  EXPECT_TRUE(Lines().empty());
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(RosterSound());
}

// The recruiting mode's buttons: 招聘する invites, 自ら訪問 visits.
TEST_F(TalentTest, TheRecruitingButtonsInviteAndVisit) {
  AttachCommandPanel(*main_);
  Syou[kTalent].Affinity = 200;
  Hide(kTalent, 9);
  for (platform::SpeedButton* button : {&main_->sbnU1, &main_->sbnU2}) {
    Syou[kChancellor].Health = 100;
    UiMode = UiRecruit;
    ASSERT_EQ(FindFreeSeat(9, kPlayer), 0);
    SetUserButtons(111);
    Draw(3, 0);
    Draw(2, 0);
    platform::App().ClickControl(*button, platform::MouseButton::Left, {button->Width() / 2, button->Height() / 2});
    EXPECT_EQ(Syou[kTalent].SyouGun, kPlayer);
    EXPECT_EQ(Syou[kChancellor].Health, button == &main_->sbnU2 ? 96 : 100);
    // hide him again for the second button
    Gun[kPlayer].Seat[Syou[kTalent].Slot] = 0;
    --Gun[kPlayer].SyouCount;
    Talent(kTalent, u8"諸葛亮");
    Syou[kTalent].Affinity = 200;
    Hide(kTalent, 9);
  }
}

// ---- A special person's battle values ----

TEST_F(TalentTest, ASpecialPersonGetsFreshBattleValues) {
  TSyou& s = Syou[SyouCitySoldiers];
  s.Bu = 5;
  s.Chi = 2;
  s.Sei = 6;
  s.Status = StNotInPlay;
  Draw(6, 3);  // health 3 + 20 + 40
  Draw(5, 4);  // 強打 10 x 5
  Draw(5, 0);  // 牽制 6 x 5
  Draw(5, 2);  // 弓術 8 x 5
  Draw(5, 1);  // 兵法 7 x 2 + 5
  Draw(6, 5);
  Draw(5, 4);  // 内政 10 x 6
  Draw(5, 0);  // 外交 6 x 6
  InitSyouStats(SyouCitySoldiers);
  EXPECT_EQ(s.Health, 63);
  EXPECT_EQ(s.HealthMax, 63);
  EXPECT_EQ(s.Status, StNormal);
  EXPECT_EQ(s.Kyouda, 50);
  EXPECT_EQ(s.Kensei, 30);
  EXPECT_EQ(s.Kyuujutu, 40);
  EXPECT_EQ(s.Heihou, 19);
  EXPECT_EQ(s.Naisei, 60);
  EXPECT_EQ(s.Gaikou, 36);
  for (int k = 0; k < SkillCount; ++k) EXPECT_EQ(s.KnownSkill[k], -2);
}

}  // namespace
