// The councils and the interview on the main window: the policy council's proposals by minister
// (scripted draws, with a redraw after an infeasible policy), every rule of the wandering-army
// council, a row that names nothing, a hunt between computer warlords with worked numbers, the
// answers of hosting and leaving alone, and the interview's effects. The transcript is the oracle.
#include "turn/councils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "platform/rnd.h"
#include "state/tables.h"
#include "turn/interview.h"
#include "turn/turns.h"
#include "ui/choice_panel.h"
#include "ui/main_window.h"
#include "ui/ui_modes.h"
#include "roster_check.h"
#include "world_fixture.h"

namespace {


constexpr int kPlayer = 1;
constexpr int kHunter = 2;
constexpr int kWanderer = 3;
constexpr int kChancellor = 10;
constexpr int kAide = 11;

class CouncilTest : public turn_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    main_ = std::make_unique<TForm1>();
    main_->ShowMainScreen();
    Syou[SyouKanryou].Name = Sjis(u8"文官");
    TurnLuck = 3;
    PlayerCallSyou = kChancellor;
    PlayerCallName = Sjis(u8"殿");
    Lord(kPlayer, kChancellor, u8"劉");
    Person(kAide, kPlayer, 1, u8"諸葛亮");
    Gun[kPlayer].Aide = kAide;
    Lord(kHunter, 20, u8"曹");
    Lord(kWanderer, 30, u8"呂");
    Gun[kWanderer].Rank = RankWandering;
    Gun[kWanderer].TosiCount = 0;
    Gun[kWanderer].CampTosi = 9;
    Tosi[9].CampGun = kWanderer;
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

  static TSyou& Person(int p, int w, int seat, const char8_t* name) {
    TSyou& s = MakeVassal(p, w);
    s.Name = Sjis(name);
    s.SyouClass = ClassBukan;
    s.Bu = s.Chi = s.Sei = 0;
    for (int k = 0; k < SkillCount; ++k) s.Skill(k) = 0;
    s.Health = s.HealthMax = 100;
    s.Life = 5;
    s.Fidelity = 3;
    s.SyouType = 0;
    s.Place = PlaceHQ;
    s.Slot = static_cast<std::int8_t>(seat);
    Gun[w].Seat[seat] = static_cast<std::uint8_t>(p);
    ++Gun[w].SyouCount;
    return s;
  }
  static void Lord(int w, int ruler, const char8_t* name) {
    TGun& g = Gun[w];
    g.Name = Sjis(name);
    g.Rank = RankOfficial;
    g.Ruler = g.Chancellor = static_cast<std::uint8_t>(ruler);
    g.Aide = SyouKanryou;
    g.Fame = 100;
    Person(ruler, w, 0, name).Loyalty = LoyaltyLeader;
  }
  // The person-window lines shown so far, in UTF-8.
  static std::vector<std::string> Spoken() {
    std::vector<std::string> lines;
    for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
      if (e.source == "person window") lines.push_back(platform::cp932::ToUtf8(e.text));
    }
    return lines;
  }
  static bool Contains(const std::vector<std::string>& lines, std::size_t i, const char8_t* piece) {
    return i < lines.size() && lines[i].find(U(piece)) != std::string::npos;
  }

  std::unique_ptr<TForm1> main_;
  std::vector<std::string> calls_;
};

// ---- The policy council ----

TEST_F(CouncilTest, EachMinisterProposesAFeasiblePolicy) {
  TGun& g = Gun[kPlayer];
  g.Troops = 999999;  // a levy cannot be proposed
  g.Food = 5000;
  Syou[kAide].SyouType = 19;  // a diplomat: diplomacy, but there is no partner
  Syou[kChancellor].SyouType = 5;  // a general: the levy
  // the aide (seat 1) speaks first: m = (4 + 0 + 3) div 7 + 1 = 2
  Draw(17, 4);
  Draw(2, 0);
  Draw(5, 2);  // his type's policy, diplomacy: no partner
  Draw(4, 1);  // falls back ...
  Draw(3, 1);  // ... to the talent policy
  Draw(6, 0);  // one of his skills made known
  // the chancellor: m = 1; his type's levy is not feasible, no fall-back, a new draw
  Draw(17, 0);
  Draw(1, 0);
  Draw(5, 3);
  Draw(4, 0);
  Draw(1, 0);
  Draw(5, 4);  // 待機 stands
  Draw(6, 0);
  HoldPolicyCouncil();
  EXPECT_EQ(SelSyou[0], kAide);
  EXPECT_EQ(SelValue[0], 600);
  EXPECT_EQ(SelSyou[1], kChancellor);
  EXPECT_EQ(SelValue[1], 100);
  EXPECT_EQ(SelSyou[2], 0);
  EXPECT_TRUE(IsChoiceOffered(0));
  EXPECT_TRUE(IsChoiceOffered(1));
  EXPECT_FALSE(IsChoiceOffered(2));
  EXPECT_TRUE(main_->pnlMdlPnl.Visible());
  EXPECT_EQ(main_->HelpContext, 1410);
  const std::vector<std::string> lines = Spoken();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], U(u8"人は国の礎。\r\n人材を発掘し登用しましょう。"));
  EXPECT_EQ(lines[1], U(u8"体力を温存し、鋭気を養い、有事に備えましょう。"));
  EXPECT_EQ(Syou[kAide].Merit, 2);
}

// ---- The wandering-army council ----

TEST_F(CouncilTest, EveryRuleOfTheWanderingCouncil) {
  TGun& g = Gun[kPlayer];
  g.Troops = 1000;
  g.Food = 100000;  // hosting is affordable
  Syou[kChancellor].Health = Syou[kAide].Health = 50;  // both too tired: leave alone
  TSyou& bold = Person(12, kPlayer, 7, u8"張飛");
  bold.Bu = 4;
  TSyou& kind = Person(13, kPlayer, 6, u8"糜竺");
  kind.Sei = 4;
  TSyou& clever = Person(14, kPlayer, 5, u8"孫乾");
  clever.Chi = 4;
  TSyou& middling = Person(15, kPlayer, 4, u8"簡雍");
  middling.Bu = middling.Chi = 1;
  Person(16, kPlayer, 3, u8"劉封");
  Draw(40, 0);
  Draw(3, 1);  // seat 7: 1 + 4 reaches 5: subjugation
  Draw(3, 0);
  Draw(3, 0);  // seat 6: 0 + 4 - 0 reaches 4: hosting
  Draw(3, 0);
  Draw(3, 0);
  Draw(3, 0);  // seat 5: 0 + 4 reaches 4, and 120 is above the fame 100: hosting
  Draw(10, 0);
  Draw(3, 0);
  Draw(3, 0);
  Draw(3, 0);  // seat 4: x = 5 + 2 - 0 = 7, affordable: hosting
  Draw(6, 5);
  Draw(3, 0);
  Draw(3, 0);
  Draw(3, 0);
  Draw(3, 0);  // seat 3: x = 0: leave alone
  Draw(6, 0);
  Draw(3, 0);
  HoldWanderCouncil(kWanderer);
  EXPECT_EQ(UiMode, UiWanderCouncil);
  const std::vector<int> values = {103, 203, 203, 203, 303, 303, 303};
  for (std::size_t j = 0; j < values.size(); ++j) EXPECT_EQ(SelValue[static_cast<int>(j)], values[j]) << "row " << j;
  const std::vector<std::string> lines = Spoken();
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_TRUE(Contains(lines, 0, u8"陣営への対処について、"));
  EXPECT_TRUE(Contains(lines, 1, u8"すぐ行って討ち取って参ります。"));
  EXPECT_TRUE(Contains(lines, 2, u8"仁徳を示し"));
  EXPECT_TRUE(Contains(lines, 3, u8"今は客として援助いたしましょう。"));
  EXPECT_TRUE(Contains(lines, 4, u8"難しい所ですが、"));
  EXPECT_TRUE(Contains(lines, 5, u8"様子を見られては?"));
  EXPECT_TRUE(Contains(lines, 6, u8"余裕が出来るまで、放置しておきましょう。"));
  EXPECT_EQ(bold.Merit, 2);
}

TEST_F(CouncilTest, NoCouncilWithATreatyPartnerOrWhenTheAideIsTurnedDown) {
  // 否 to the aide's question: nothing changes and nothing is drawn
  Backend().SetIdleHandler([] {
    platform::Form* form = platform::App().ActiveModalForm();
    if (form == nullptr) return false;
    form->SetModalResult(SWAnswerNo);
    return true;
  });
  UiMode = UiIdle;
  HoldWanderCouncil(kWanderer);
  EXPECT_EQ(UiMode, UiIdle);
  EXPECT_FALSE(main_->pnlMdlPnl.Visible());
  EXPECT_EQ(Spoken().size(), 1u);
}

// ---- Carrying the answer out ----

TEST_F(CouncilTest, ARowThatNamesNothingShowsTheErrorBox) {
  struct Case {
    std::int32_t value;
    int person;
    const char* text;
  };
  for (const Case& c : {Case{403, 20, " Error 流軍への対応実行:4, 3, 20"}, Case{109, 20, " Error 流軍への対応実行:1, 9, 20"},
                        Case{103, 0, " Error 流軍への対応実行:1, 3, 0"}}) {
    ActGun = kHunter;
    SelIdx = 0;
    SelValue[0] = c.value;
    SelSyou[0] = static_cast<std::int16_t>(c.person);
    platform::GetTranscript().Clear();
    ExecWanderResponse();
    const auto& shown = platform::GetTranscript().Entries();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].source, "message box");
    EXPECT_EQ(shown[0].text, c.text);
  }
  // A wanderer without a camp city is no target.
  Gun[kWanderer].CampTosi = 0;
  SelValue[0] = 103;
  SelSyou[0] = 20;
  platform::GetTranscript().Clear();
  ExecWanderResponse();
  EXPECT_EQ(platform::GetTranscript().Entries().front().source, "message box");
  EXPECT_EQ(Syou[20].Merit, 0);
}

// Warlord 2 hunts down wanderer 3 (one person) in silence but for the news.
TEST_F(CouncilTest, AHuntBetweenComputerWarlordsWithWorkedNumbers) {
  ActGun = kHunter;
  TGun& hunter = Gun[kHunter];
  TGun& hunted = Gun[kWanderer];
  hunter.Troops = 1000;
  hunter.Food = 1000;
  hunter.Fame = 200;
  hunted.Troops = 5500;
  hunted.Food = 2000;
  TSyou& f = Syou[20];
  f.Heihou = 30;
  f.Kyouda = f.Kensei = f.Kyuujutu = 10;  // valour 10
  TSyou& a = Syou[30];
  a.Chi = 1;
  a.Bu = 1;
  a.Kyouda = a.Kensei = a.Kyuujutu = 10;
  BtlState.BtlDisplay = 1;
  SelIdx = 0;
  SelValue[0] = 100 + kWanderer;
  SelSyou[0] = 20;
  // strategy: mode 12 finds person 30; 29 + 15 is not below his 兵法 0
  Draw(1, 0);
  Draw(1, 0);
  Draw(10, 0);
  Draw(30, 29);
  // valour: mode 11 finds him too; 10 is not above 0 + 20
  Draw(1, 0);
  Draw(1, 0);
  Draw(10, 0);
  Draw(30, 0);
  // caught; he has life 5, and the fatal throw
  Draw(15, 4);
  Draw(100, 0);  // prisoners: (30 + 100 + 0) x 5 + 500 div 3 = 816
  Draw(100, 0);  // spoils: (0 + 90 + 30) x 2 + 0 = 240
  Draw(7, 2);    // health 9 + 2
  ExecWanderResponse();
  EXPECT_LT(a.Status, 0) << "the wanderer's ruler fell";
  EXPECT_EQ(BtlState.TgtTosi, 9);
  EXPECT_EQ(hunter.Troops, 1816);
  EXPECT_EQ(hunted.Troops, 5500 - 816);
  EXPECT_EQ(hunter.Food, 1240);
  EXPECT_EQ(hunter.Fame, 200 - 9);  // -5 - 100 div 25
  EXPECT_EQ(f.Health, 89);
  EXPECT_EQ(f.Merit, 20);
  EXPECT_EQ(BtlState.BtlDisplay, 1) << "the display is as it was before the hunt";
  const std::vector<std::string> lines = Spoken();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(Contains(lines, 0, u8"討伐隊を差し向けたそうです。"));
  EXPECT_TRUE(Contains(lines, 1, u8"は死亡しました。"));
  EXPECT_TRUE(turn_test::RosterSound());
}

TEST_F(CouncilTest, HostingAndLeavingAlone) {
  // The envoy's negotiation that follows throws dice of its own: a seeded generator serves them.
  platform::SetRandomSource(nullptr);
  platform::SeedRandom(7);
  ActGun = kPlayer;
  Person(12, kPlayer, 2, u8"孫乾");
  SelIdx = 1;
  SelValue[1] = 200 + kWanderer;
  SelSyou[1] = 12;
  ExecWanderResponse();
  std::vector<std::string> lines = Spoken();
  ASSERT_GE(lines.size(), 3u) << "the council's three lines, then the negotiation";
  EXPECT_TRUE(Contains(lines, 0, u8"客将として援助することにする。"));
  EXPECT_TRUE(Contains(lines, 1, u8"、贈り物を持って、早速交渉に赴いてくれ。"));
  EXPECT_TRUE(Contains(lines, 2, u8"陣営に客将になるよう、交渉して参ります。"));
  platform::GetTranscript().Clear();
  SelValue[1] = 300 + kWanderer;
  ExecWanderResponse();
  EXPECT_EQ(Spoken(), std::vector<std::string>{U(u8"急いで対する事もあるまい。\r\n放置しておく。")});
}

// ---- The interview ----

TEST_F(CouncilTest, TheInterviewsMeetingAndWhatFollows) {
  ActGun = kPlayer;
  TSyou& m = Person(12, kPlayer, 2, u8"趙雲");
  m.Loyalty = 2;
  m.Merit = 0;
  m.SyouType = 0;  // no advice
  m.Place = PlaceHQ;
  Gun[kPlayer].Fame = 150;  // one round
  MdlSyou = 12;
  Draw(15, 14);  // no sighting: 44 is above his 兵法 0
  Draw(30, 29);  // no urgent proposal: 49 is not below 0 + 8
  Draw(15, 14);  // no fortune
  Draw(7, 6);    // no store notice: 13 is above 3 + 2
  // no army is in the field, so the report from the headquarters finds neither target nor threat;
  // no advice, no talent
  for (int w = GunFirst; w <= GunActorLast; ++w) Gun[w].CampTosi = 0;
  Draw(6, 2);    // the meeting: 2 and 2 reach loyalty 2
  Draw(6, 2);
  Draw(3, 1);    // two skills made known (the chancellor's 兵法 0)
  Draw(6, 0);
  Draw(6, 3);
  HoldInterview();
  EXPECT_EQ(m.Loyalty, 3);
  EXPECT_EQ(m.Merit, 2);
  EXPECT_EQ(m.Health, 97);
  EXPECT_EQ(Syou[kChancellor].Health, 98);
  EXPECT_EQ(m.KnownSkill[0], 0);
  EXPECT_EQ(m.KnownSkill[3], 0);
  std::vector<std::string> status;
  bool boxed = false;
  for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
    if (e.source == "status") status.push_back(platform::cp932::ToUtf8(e.text));
    boxed = boxed || e.kind == "person box";
  }
  EXPECT_TRUE(boxed) << "his person box is shown";
  ASSERT_EQ(status.size(), 3u);
  EXPECT_NE(status[0].find(U(u8" 個別面談 開始[")), std::string::npos);
  EXPECT_EQ(status[1], U(u8" 忠誠が[+1]上昇しました。"));
  EXPECT_EQ(status[2], U(u8" 個別面談を行いました。"));
  EXPECT_EQ(calls_, (std::vector<std::string>{"check chancellor 1", "prompt"}));
}

TEST_F(CouncilTest, AFortuneByTheLuckOfTheSeason) {
  ActGun = kPlayer;
  TSyou& m = Person(12, kPlayer, 2, u8"管輅");
  m.Heihou = 40;
  MdlSyou = 12;
  TurnLuck = 4;
  Year = 3;
  Draw(15, 14);  // no sighting: 44 is above 40
  Draw(30, 29);
  Draw(12, 0);   // no reading of the talent stars: 0 + 2 is below 12
  Draw(15, 0);   // 30 is not above 40
  Draw(6, 4);    // 4 > 3: he casts the fortune
  Draw(6, 5);    // the meeting: loyalty 4 out of reach of 5? 5 reaches 4 ...
  Draw(6, 0);    // ... 0 does not
  Draw(3, 0);
  Draw(6, 0);
  HoldInterview();
  const std::vector<std::string> lines = Spoken();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], U(u8"先ほど私が易を経てましたところ、\r\n小吉と出ました。\r\n今期はまずまず、無難です。"));
}

}  // namespace
