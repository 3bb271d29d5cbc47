// The ends of a game from prepared worlds: a warlord destroyed, the player destroyed, the last
// rival destroyed, the land unified; the result of each end code; the ending ceremony.
#include "turn/endings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ending_fixture.h"
#include "platform/events.h"
#include "state/tables.h"
#include "turn/ending_ceremony.h"
#include "turn/history_map.h"
#include "ui/command_panel.h"
#include "ui/main_window.h"
#include "ui/ui_modes.h"

namespace turn_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::string kVictoryBox = U(u8"(ゲームエンド)\r\n\r\n   プレーヤーの勝利\r\n\r\n\r\n        お疲れ様でした。");
const std::string kDefeatBox = U(u8"(ゲームエンド)\r\n\r\n\r\n        お疲れ様でした。");

// Three warlords: the player 曹 with cities 1..10, 劉 with 11..20 and the strongest, 孫, with
// 21..30; cities 31..33 are independent.
class EndingsTest : public EndingTest {
 protected:
  void SetUp() override {
    EndingTest::SetUp();
    MakeGun(1, u8"曹", u8"曹操", u8"荀彧", 100);
    MakeGun(2, u8"劉", u8"劉備", u8"孔明", 100);
    MakeGun(3, u8"孫", u8"孫権", u8"周瑜", 300);
    for (int c = 1; c <= 33; ++c) GiveCity(c, c <= 30 ? (c - 1) / 10 + 1 : GunNeutral);
    Settle();
  }

  // Leaves only warlords `a` and `b` in play (4..6 are never in play here).
  static void KeepOnly(int a, int b) {
    for (int w = 1; w <= 3; ++w) {
      if (w == a || w == b) continue;
      EmptyGun(w);
      Gun[w].Rank = RankDestroyed;
      for (int c = 1; c <= 33; ++c) {
        if (Tosi[c].Owner == w) Tosi[c].Owner = GunNeutral;
      }
      --GunLeft;
    }
    Settle();
  }
};

TEST_F(EndingsTest, RivalDestroyedWhileOthersRemainLeavesTheGameRunning) {
  // An officer of 劉 still counted at his post though the vassal count already says none, and a dead
  // one: the living one goes independent with the city, the dead one stays.
  EmptyGun(2);
  Settle();
  MakeMember(15, 2, u8"関羽", -1).Place = 11;
  Tosi[11].Officer0 = 15;
  MakeMember(16, 2, u8"張飛", -1).Status = StDead;
  Tosi[12].Officer1 = 16;
  Gun[2].CampTosi = 11;
  Tosi[11].CampGun = 2;
  GunMarkerOf(2)->Show();

  EXPECT_FALSE(CheckGunDestroyed(2));

  EXPECT_EQ(Gun[2].Rank, RankDestroyed);
  EXPECT_EQ(Gun[2].CampTosi, 0);
  EXPECT_EQ(Tosi[11].CampGun, 0);
  EXPECT_FALSE(GunMarkerOf(2)->Visible());
  for (int c = 11; c <= 20; ++c) EXPECT_EQ(Tosi[c].Owner, GunNeutral) << "city " << c;
  EXPECT_EQ(Gun[2].TosiCount, 10) << "the fallen warlord's record keeps the count of the cities he held";
  EXPECT_EQ(Tosi[10].Owner, 1);
  EXPECT_EQ(Syou[15].SyouGun, GunNeutral);
  EXPECT_EQ(Syou[16].SyouGun, 2);
  EXPECT_EQ(GunLeft, 2);
  EXPECT_EQ(SyouDirty, 1);
  EXPECT_EQ(GunDirty, 1);
  EXPECT_FALSE(main_->pnlHaikei.Visible());
  EXPECT_NE(UiMode, UiGameOver);
  EXPECT_THAT(ShownBy("status"), ElementsAre(U(u8" 劉陣営は滅亡しました。")));
  EXPECT_THAT(Spoken(), ElementsAre(U(u8"荀彧:  劉陣営は滅亡しました。")));
  EXPECT_TRUE(ShownBy("message box").empty());
}

TEST_F(EndingsTest, PlayerDestroyedWhileTwoRivalsRemainIsADefeat) {
  EmptyGun(1);
  Settle();
  // 孫 is the strongest: fame 300 x (10 + 10) div 100 against 劉's 100 x 20 div 100.

  EXPECT_TRUE(CheckGunDestroyed(1));

  EXPECT_EQ(Gun[1].Rank, RankDestroyed);
  EXPECT_EQ(UiMode, UiGameOver);
  EXPECT_EQ(TurnStep, TurnSuspended);
  EXPECT_EQ(Busy, 0);
  EXPECT_EQ(main_->HelpContext, 1010);
  // Without the first year's snapshot no replay is offered.
  EXPECT_FALSE(main_->sbnU1.Enabled());
  EXPECT_THAT(Spoken(), ElementsAre(U(u8"文官:  曹陣営は滅亡しました。"),
                                    U(u8"孫権: [曹操]が死んだか。\r\nなかなか感慨深いものだ...。"),
                                    U(u8"孫権:  さあ、我らには全国平定の大仕事が待っているぞ。\r\n\r\n更に頑張らねば。")));
  EXPECT_THAT(ShownBy("status"),
              ElementsAre(U(u8" 曹陣営は滅亡しました。"),
                          U(u8" 曹陣営は滅亡しました。\r\n\r\n(ゲームエンド:ｼﾅﾘｵ1)\r\n敗北条件:滅亡\r\n\r\n        お疲れ様でした。\r\n        ([×]ﾎﾞﾀﾝで終了)")));
  EXPECT_THAT(ShownBy("message box"), ElementsAre(kDefeatBox));
  // The last snapshot was taken.
  EXPECT_TRUE(HasRekiZu(Year));
  EXPECT_EQ(RekiZu[Year].GunTosi[1], RekiZuOutOfPlay);
  EXPECT_EQ(RekiZu[Year].TosiOwner[1], GunNeutral);
}

TEST_F(EndingsTest, PlayerDestroyedWithOneRivalLeftAnnouncesTheRivalAndEndsOnce) {
  KeepOnly(1, 2);
  EmptyGun(1);
  Settle();
  ASSERT_EQ(GunLeft, 2);

  EXPECT_TRUE(CheckGunDestroyed(1));

  EXPECT_EQ(UiMode, UiGameOver);
  EXPECT_THAT(Spoken(), ElementsAre(U(u8"文官:  曹陣営は滅亡しました。"),
                                    U(u8"文官: [劉]陣営によって、他の能動群雄が全て駆逐されました。"),
                                    U(u8"文官: [劉]陣営の「根絶」勝利条件達成です。"),
                                    U(u8"劉備: [曹操]が死んだか。\r\nなかなか感慨深いものだ...。"),
                                    U(u8"劉備:  さあ、我らには全国平定の大仕事が待っているぞ。\r\n\r\n更に頑張らねば。")));
  EXPECT_THAT(ShownBy("message box"), ElementsAre(kDefeatBox));
  EXPECT_EQ(CountShown("status", U(u8" 曹陣営は滅亡しました。")), 1);
}

TEST_F(EndingsTest, LastRivalDestroyedIsTheEradicationVictoryWithTheCeremony) {
  KeepOnly(1, 2);
  EmptyGun(2);
  MakeMember(13, 1, u8"夏侯惇", -1).Merit = 50;
  MakeMember(14, 1, u8"荀攸", -1).SyouClass = 2;
  Settle();

  EXPECT_TRUE(CheckGunDestroyed(2));

  EXPECT_EQ(UiMode, UiGameOver);
  EXPECT_EQ(MsgText, Sjis(u8"根絶"));
  EXPECT_EQ(Syou[13].TaskCode, 1);  // 前将軍
  EXPECT_EQ(Syou[12].TaskCode, 2);  // the aide, 後将軍
  EXPECT_EQ(Syou[14].TaskCode, 5);  // 丞相
  EXPECT_EQ(Syou[11].TaskCode, 0);  // the ruler appoints, he is not appointed
  const std::vector<std::string> spoken = Spoken();
  ASSERT_GE(spoken.size(), 5U);
  EXPECT_EQ(spoken[1], U(u8"荀彧: [曹]陣営によって、他の能動群雄が全て駆逐されました。"));
  EXPECT_EQ(spoken[3], U(u8"荀彧: 他の群雄をすべて滅亡させました。\r\nこれでもはや、天下を得たも同然です....。"));
  EXPECT_EQ(spoken[4], U(u8"荀彧: これより、\r\n功臣の任命を執り行います。"));
  EXPECT_THAT(spoken, Contains(U(u8"荀攸: 真の勝利です!!\r\nおめでとうございました。\r\n曹操様。")));
  EXPECT_THAT(ShownBy("status"),
              Contains(U(u8" プレーヤーの勝利\r\n\r\n(ゲームエンド:ｼﾅﾘｵ1)\r\n勝利条件:根絶(197年)\r\n\r\n        お疲れ様でした。\r\n([×]ﾎﾞﾀﾝで終了できます。)")));
  EXPECT_THAT(ShownBy("message box"), ElementsAre(kVictoryBox));
}

// The decision rests on the warlords in play, not on a damaged counter.
struct CounterCase {
  int gun_left;   // the counter before the destruction
  int keep;       // 0: all three in play; else the rival kept beside the player
  int destroyed;  // the rival destroyed
  bool ends;
};

class DamagedCounterTest : public EndingsTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(DamagedCounterTest, CountsWhoIsInPlay) {
  const CounterCase& k = GetParam();
  if (k.keep != 0) KeepOnly(1, k.keep);
  GunLeft = static_cast<std::int8_t>(k.gun_left);
  EmptyGun(k.destroyed);
  Settle();

  EXPECT_EQ(CheckGunDestroyed(k.destroyed), k.ends);

  EXPECT_GE(Gun[1].Rank, 0);
  EXPECT_EQ(UiMode == UiGameOver, k.ends);
  if (k.ends) {
    EXPECT_EQ(MsgText, Sjis(u8"根絶"));  // the player's victory, never a defeat
  }
  EXPECT_EQ(GunLeft, k.gun_left - 1);
}

INSTANTIATE_TEST_SUITE_P(Counters, DamagedCounterTest,
                         ::testing::Values(CounterCase{2, 0, 2, false},  // says two, three in play
                                           CounterCase{1, 0, 3, false},
                                           CounterCase{5, 2, 2, true},   // says five, two in play
                                           CounterCase{2, 3, 3, true}));  // a sound counter

TEST_F(EndingsTest, WarlordsThatAreNotDestroyed) {
  // Vassals but no city: it becomes a wandering army in the camp it has.
  for (int c = 11; c <= 20; ++c) Tosi[c].Owner = GunNeutral;
  Gun[2].TosiCount = 0;
  Gun[2].CampTosi = 15;
  Tosi[15].CampGun = 2;
  EXPECT_FALSE(CheckGunDestroyed(2));
  EXPECT_EQ(Gun[2].Rank, RankWandering);

  // Already out of play, or not a warlord: nothing happens.
  Gun[3].Rank = RankDestroyed;
  EmptyGun(3);
  Settle();
  EXPECT_FALSE(CheckGunDestroyed(3));
  EXPECT_FALSE(CheckGunDestroyed(0));
  EXPECT_FALSE(CheckGunDestroyed(8));
  EXPECT_FALSE(CheckGunDestroyed(-1));
  EXPECT_EQ(Tosi[21].Owner, 3);
  EXPECT_EQ(GunLeft, 3);
  EXPECT_TRUE(Spoken().empty());
  EXPECT_TRUE(ShownBy("status").empty());
}

TEST_F(EndingsTest, PlayerUnifiesTheLand) {
  for (int c = 1; c <= 33; ++c) Tosi[c].Owner = 1;
  MakeMember(14, 1, u8"荀攸", -1).SyouClass = 2;
  Settle();

  EXPECT_TRUE(CheckUnification());

  EXPECT_EQ(UiMode, UiGameOver);
  EXPECT_EQ(MsgText, Sjis(u8"統一"));
  const std::vector<std::string> spoken = Spoken();
  ASSERT_GE(spoken.size(), 3U);
  EXPECT_EQ(spoken[0], U(u8"荀彧: [曹]陣営によって、天下が統一されました。"));
  EXPECT_EQ(spoken[1], U(u8"荀彧: やりました!!\r\n\r\n中国全土を統一しました.....。"));
  EXPECT_EQ(spoken[2], U(u8"荀彧: これより、\r\n功臣の任命を執り行います。"));
  EXPECT_THAT(ShownBy("status"), Contains(HasSubstr(U(u8"勝利条件:統一(197年)"))));
  EXPECT_THAT(ShownBy("message box"), ElementsAre(kVictoryBox));
}

TEST_F(EndingsTest, RivalUnifiesTheLand) {
  for (int c = 1; c <= 33; ++c) Tosi[c].Owner = 3;

  EXPECT_TRUE(CheckUnification());

  EXPECT_EQ(UiMode, UiGameOver);
  EXPECT_THAT(Spoken(), ElementsAre(U(u8"荀彧: [孫]陣営によって、天下が統一されました。"),
                                    U(u8"荀彧: ........。\r\n[孫権]の手によって、中国全土が統一されました....。")));
  EXPECT_THAT(ShownBy("status"), ElementsAre(U(u8" (ゲームエンド:ｼﾅﾘｵ1)\r\n\r\n敗北条件:他国の勝利\r\n\r\n\r\n        お疲れ様でした。\r\n        ([×]ﾎﾞﾀﾝで終了)")));
  EXPECT_THAT(ShownBy("message box"), ElementsAre(kDefeatBox));
}

TEST_F(EndingsTest, LandNotUnified) {
  for (int c = 1; c <= 33; ++c) Tosi[c].Owner = 2;
  Tosi[33].Owner = 3;  // one city short
  EXPECT_FALSE(CheckUnification());
  for (int c = 1; c <= 33; ++c) Tosi[c].Owner = GunKan;  // the court is no warlord
  EXPECT_FALSE(CheckUnification());
  for (int c = 1; c <= 33; ++c) Tosi[c].Owner = GunNeutral;
  EXPECT_FALSE(CheckUnification());
  EXPECT_NE(UiMode, UiGameOver);
  EXPECT_TRUE(Spoken().empty());
}

// Each end code's result on the status line.
struct CodeCase {
  int code;
  std::string status_part;  // UTF-8
  bool victory;
};

class EndCodeTest : public EndingsTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(EndCodeTest, ShowsItsResult) {
  const CodeCase& k = GetParam();
  Scenario = 2;
  Year = 20;
  EndGame(k.code);
  EXPECT_THAT(ShownBy("status"), Contains(HasSubstr(k.status_part)));
  EXPECT_THAT(ShownBy("status"), Contains(HasSubstr(U(u8"(ゲームエンド:ｼﾅﾘｵ2)"))));
  EXPECT_THAT(ShownBy("message box"), ElementsAre(k.victory ? kVictoryBox : kDefeatBox));
  EXPECT_EQ(UiMode, UiGameOver);
  EXPECT_EQ(TurnStep, TurnSuspended);
  EXPECT_EQ(Busy, 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, EndCodeTest,
                         ::testing::Values(CodeCase{EndUnification, U(u8"勝利条件:統一(212年)"), true},
                                           CodeCase{EndZenjou, U(u8"勝利条件:禅譲(212年)"), true},
                                           CodeCase{EndEradication, U(u8"勝利条件:根絶(212年)"), true},
                                           CodeCase{EndDestroyed, U(u8"敗北条件:滅亡"), false},
                                           CodeCase{EndOtherWins, U(u8"敗北条件:他国の勝利"), false},
                                           CodeCase{EndTimeLimit, U(u8"敗北条件:制限期間限界"), false}));

// The replay is offered when the history holds the scenario's first year.
struct ReplayCase {
  int scenario;
  int recorded;  // the year recorded before the end (0 none)
  bool offered;
};

class ReplayOfferTest : public EndingsTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(ReplayOfferTest, NeedsTheFirstYear) {
  const ReplayCase& k = GetParam();
  Scenario = static_cast<std::int8_t>(k.scenario);
  Year = 20;
  if (k.recorded != 0) RecordRekiZu(k.recorded);
  main_->sbnU2.SetEnabled(true);
  main_->sbnUOk.SetEnabled(true);

  EndGame(EndOtherWins);

  EXPECT_EQ(main_->sbnU1.Enabled(), k.offered);
  EXPECT_FALSE(main_->sbnU2.Enabled());
  EXPECT_FALSE(main_->sbnUOk.Enabled());
  if (k.offered) {
    EXPECT_EQ(main_->sbnU1.Caption(), Sjis(u8"戦史再生"));
  }
  EXPECT_EQ(CountShown("message box", U(u8"戦史を再生いたします。")), k.offered ? 1 : 0);
  EXPECT_EQ(UiMode, UiGameOver);  // answered No
}

INSTANTIATE_TEST_SUITE_P(FirstYears, ReplayOfferTest,
                         ::testing::Values(ReplayCase{1, 1, true}, ReplayCase{2, 17, true},
                                           ReplayCase{2, 1, false},  // a loaded game without 209's map
                                           ReplayCase{1, 17, false}, ReplayCase{1, 0, false}));

TEST_F(EndingsTest, DefeatThenTheReplayRunsToItsEnd) {
  for (int y = 1; y <= 4; ++y) RecordRekiZu(y);
  EmptyGun(1);
  Settle();
  replay_answer = platform::mrYes;

  EXPECT_TRUE(CheckGunDestroyed(1));
  ASSERT_EQ(UiMode, UiReplay);
  EXPECT_EQ(Busy, 1);
  EXPECT_TRUE(main_->timBtlWait.Enabled());

  // Years 1..5 (5 recorded by the end itself), then the stop.
  EXPECT_EQ(RunReplay(), 6);
  EXPECT_EQ(UiMode, UiGameOver);
  EXPECT_EQ(Busy, 0);
  EXPECT_FALSE(main_->timBtlWait.Enabled());
  EXPECT_TRUE(main_->sbnU1.Enabled());
  EXPECT_EQ(main_->sbnU1.Caption(), Sjis(u8"戦史再生"));
  EXPECT_FALSE(main_->sbnU2.Enabled());
  EXPECT_FALSE(main_->sbnUOk.Enabled());
}

// The whole way as the player meets it: the replay plays on the battle timer, and the replay button
// plays it again.
TEST_F(EndingsTest, ReplayPlaysOnTheBattleTimerAndAgainFromItsButton) {
  AttachCommandPanel(*main_);
  main_->Show();
  OpSpeed = 1;
  for (int y = 1; y <= 2; ++y) RecordRekiZu(y);
  for (int c = 1; c <= 33; ++c) Tosi[c].Owner = 1;
  MakeMember(14, 1, u8"荀攸", -1).SyouClass = 2;
  Settle();
  replay_answer = platform::mrYes;

  ASSERT_TRUE(CheckUnification());
  ASSERT_EQ(UiMode, UiReplay);
  // Years 1 and 2 are shown; the replay stops at the empty year 3 (the last snapshot, year 5, lies
  // beyond the gap).
  EXPECT_TRUE(Backend().RunTimersOut(10 * (1 * 300 + 400)));
  EXPECT_EQ(UiMode, UiGameOver);
  EXPECT_EQ(RekiYear, 3);
  ASSERT_TRUE(main_->sbnU1.Reachable());
  EXPECT_EQ(main_->sbnU1.Caption(), Sjis(u8"戦史再生"));

  platform::App().ClickControl(main_->sbnU1, platform::MouseButton::Left, {2, 2});
  EXPECT_EQ(UiMode, UiReplay);
  EXPECT_EQ(RekiYear, 1);
  EXPECT_TRUE(Backend().RunTimersOut(10 * (1 * 300 + 400)));
  EXPECT_EQ(UiMode, UiGameOver);
  EXPECT_EQ(RekiYear, 3);
}

// ---- The ceremony ----

class CeremonyTest : public EndingTest {
 protected:
  void SetUp() override {
    EndingTest::SetUp();
    MakeGun(1, u8"曹", u8"曹操", u8"荀彧");
    Gun[1].Rank = RankOfficial;
    Syou[12].SyouClass = 2;
    Settle();
  }
  // A military (1) or civil (2) vassal of the player with the given score terms.
  static TSyou& Vassal(int p, const char8_t* name, int cls, int merit) {
    TSyou& s = MakeMember(p, 1, name, -1);
    s.SyouClass = static_cast<std::uint8_t>(cls);
    s.Merit = static_cast<std::int16_t>(merit);
    return s;
  }
  static std::vector<int> Appointed() {
    std::vector<int> ranks;
    for (int p = 1; p <= 110; ++p) {
      if (Syou[p].TaskCode != 0) ranks.push_back(p * 10 + Syou[p].TaskCode);
    }
    return ranks;
  }
};

TEST_F(CeremonyTest, ChoosesTheBestEligibleVassalForEachRank) {
  Vassal(20, u8"甲", 1, 100);
  Vassal(21, u8"乙", 1, 300);
  Vassal(22, u8"丙", 1, 100);  // ties with 甲, found later
  Vassal(23, u8"丁", 1, 900).Fidelity = 0;
  Vassal(24, u8"戊", 1, 900).Status = StNotInPlay;
  Vassal(25, u8"己", 1, 900).SyouGun = 2;
  Vassal(26, u8"庚", 1, 50).Status = StSick;  // sick is still available
  Vassal(30, u8"辛", 2, 100);
  Vassal(31, u8"壬", 2, 900).Fidelity = 0;
  Syou[40].TaskCode = 7;  // cleared first
  Syou[12].Merit = 0;
  Syou[12].Naisei = 0;

  AppointKousin(0);

  // 乙 1, 甲 2 (before 丙), 丙 3, 庚 4; 辛 5, the aide 荀彧 6.
  EXPECT_THAT(Appointed(), ElementsAre(126, 202, 211, 223, 264, 305));
}

TEST_F(CeremonyTest, FullVictoryLines) {
  Vassal(20, u8"甲", 1, 100);
  Vassal(30, u8"辛", 2, 100);
  PlayerCallName = Sjis(u8"殿");

  AppointKousin(0);

  EXPECT_THAT(ShownBy("status"), ElementsAre(U(u8" 功臣の任命  (ｴﾝﾃﾞｨﾝｸﾞ)")));
  EXPECT_THAT(Spoken(), ElementsAre(U(u8"荀彧: これより、\r\n功臣の任命を執り行います。"),
                                    U(u8"荀彧:  前将軍、[甲]。\r\n"),
                                    U(u8"甲: おめでとうございます。\r\n曹操様。"),
                                    U(u8"荀彧:  丞相、[辛]。\r\n"),
                                    U(u8"辛: おめでとうございます。\r\n曹操様。"),
                                    U(u8"文官:  軍師、[荀彧]。\r\n"),  // the aide himself: the official announces
                                    U(u8"荀彧: おめでとうございます。\r\n"),
                                    U(u8"曹操: 皆の者。\r\nよくぞ、ここまで力を貸してくれた。"),
                                    U(u8"曹操: それ以外の者達も、\r\nよく今まで付いて来てくれた。"),
                                    U(u8"曹操: 改めて皆に礼を言う。\r\n\r\n本当にありがとう。"),
                                    U(u8"辛: 真の勝利です!!\r\nおめでとうございました。\r\n曹操様。")));
  const std::vector<platform::TranscriptEntry>& entries = platform::GetTranscript().Entries();
  std::vector<std::string> kinds;
  for (const platform::TranscriptEntry& e : entries) {
    if (e.source == "person window") kinds.push_back(e.kind);
  }
  EXPECT_THAT(kinds, ElementsAre("0", "91", "0", "95", "0", "96", "0", "0", "0", "0", "0"));
}

TEST_F(CeremonyTest, PartialVictoryLinesAndAnEmptyChancellorRank) {
  Vassal(20, u8"甲", 1, 400);
  Vassal(21, u8"乙", 1, 300);
  Vassal(22, u8"丙", 1, 200);
  Vassal(23, u8"丁", 1, 100);
  Syou[12].SyouClass = 1;  // no civil officer: ranks 5 and 6 stay empty
  Syou[12].Merit = 0;

  AppointKousin(1);

  const std::vector<std::string> spoken = Spoken();
  EXPECT_THAT(spoken, Contains(U(u8"甲: これからでございます。\r\n曹操様。")));
  EXPECT_THAT(spoken, Contains(U(u8"乙: さよう!!\r\nここから、大逆転で我らの大勝利、間違いなしだ。")));
  EXPECT_THAT(spoken, Contains(U(u8"丙: ひとまずはここまで来れました。\r\nしかし、曹操様。\r\nまだまだ、気を抜いてはなりませんぞ。")));
  EXPECT_THAT(spoken, Contains(U(u8"丁: 曹操様。\r\n逆境にあるぐらいが、かえって励みになりもうす。")));
  ASSERT_GE(spoken.size(), 3U);
  EXPECT_EQ(spoken[spoken.size() - 3], U(u8"曹操: これから始まる新たな時代にも、皆の力が是非とも必要だ。"));
  EXPECT_EQ(spoken[spoken.size() - 2], U(u8"曹操: 我らが造る、新しい国の元で、心を一つにして戦おうではないか。"));
  // Nobody holds rank 5: the closing line has no speaker of its own.
  EXPECT_EQ(spoken.back(),
            U(u8"文官: 後漢末期をくぐり抜け、三国の時代にまで生き残れました。\r\n\r\n真の勝利ではありませんが、部分的勝利と申せましょう。"));
  EXPECT_EQ(spoken.size(), 1 + 4 * 2 + 3 + 1U);
}

// How the vassals address the ruler, seen in the 前将軍's answer.
struct TitleCase {
  int rank;
  bool ruler_leads;  // the ruler is his own chancellor
  std::string title;  // UTF-8
};

class CeremonyTitleTest : public CeremonyTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(CeremonyTitleTest, AddressesTheRuler) {
  const TitleCase& k = GetParam();
  Gun[1].Rank = static_cast<std::int8_t>(k.rank);
  if (!k.ruler_leads) Gun[1].Chancellor = 12;
  PlayerCallName = Sjis(u8"魏王様");
  Tosi[4].Owner = 1;  // the kingdom of 魏 is his: a king keeps its title
  Vassal(20, u8"甲", 1, 100);
  AppointKousin(0);
  EXPECT_THAT(Spoken(), Contains(U(u8"甲: おめでとうございます。\r\n") + std::string(k.title) + U(u8"。")));
}

INSTANTIATE_TEST_SUITE_P(Ranks, CeremonyTitleTest,
                         ::testing::Values(TitleCase{RankKing, true, U(u8"魏王様")}, TitleCase{RankKing, false, U(u8"大王様")},
                                           TitleCase{RankAbdicating, true, U(u8"魏王様")},
                                           TitleCase{RankEmperor, true, U(u8"陛下")},
                                           TitleCase{RankOfficial, true, U(u8"曹操様")},
                                           TitleCase{RankWandering, false, U(u8"曹操様")}));

}  // namespace
}  // namespace turn_test
