// The fate of captives and displaced officers: hearings decided by the computer and by the player,
// the change of warlord, the search for a free post and the seized weapon.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/captive_lines.h"
#include "battle/captives.h"
#include "battle/relocation.h"
#include "battle_world.h"

namespace battle_test {
namespace {

constexpr int kCaptive = 30;

class CaptivesTest : public BattleWorld {
 protected:
  void SetUp() override {
    BattleWorld::SetUp();
    MakeWarlord(1, 1, u8"甲");
    MakeWarlord(2, 2, u8"乙");
    MakeWarlord(3, 3, u8"丙");
    GiveCity(5, 2);
    // The captive served warlord 3 at its headquarters, seat 3, and fought for side 1.
    Person(kCaptive, 3, PlaceHQ, 3);
    SetSide(0, 2, 0, 2, 0, 1000);
    SetSide(1, 3, 0, kCaptive, 0, 1000);
  }
  // Hearings until the disposal ends; the number held.
  int Dispose(int mode) {
    BtlState.UseCount = 0;
    int hearings = 1;
    while (DisposeCaptive(mode, kCaptive, 1)) ++hearings;
    return hearings;
  }
};

// The acceptance bound of an employment grows with the mode: a duel captive (2) is the easiest.
TEST_F(CaptivesTest, ComputerEmploysWhenTheCaptiveAccepts) {
  struct Case {
    int mode, fidelity, draw;
    bool employed;
  };
  for (const Case& c : {Case{0, 5, 3, false}, Case{2, 5, 3, true}, Case{2, 6, 5, false}, Case{0, 3, 5, true}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " fidelity " << c.fidelity);
    SetUp();
    Syou[kCaptive].Fidelity = static_cast<std::int8_t>(c.fidelity);
    Draw(6, c.draw);  // fidelity test
    if (c.draw + 1 + c.mode > c.fidelity) {
      Draw(6, 5);  // loyalty test
      if (c.employed) {
        Draw(3, 1);
        Draw(3, 2);
      }
    }
    BtlState.UseCount = 0;
    const bool again = DisposeCaptive(c.mode, kCaptive, 1);
    EXPECT_EQ(again, !c.employed);
    EXPECT_EQ(Syou[kCaptive].SyouGun, c.employed ? 2 : 3);
    if (c.employed) {
      EXPECT_EQ(Syou[kCaptive].Loyalty, 3);
      EXPECT_EQ(Tosi[5].Officer0, kCaptive);  // the battle city is searched first
      EXPECT_EQ(Syou[kCaptive].Place, 5);
      EXPECT_EQ(Gun[3].Seat[3], 0);
      EXPECT_TRUE(Said(u8"が帰順しました。"));
    }
    ExpectRosterConsistent();
    EXPECT_EQ(script_.Report(), "");
  }
}

TEST_F(CaptivesTest, RefusalsEndInExecutionAfterTheThirdHearing) {
  for (int i = 0; i < 3; ++i) Draw(6, 0);  // refuses three times
  Draw(6, 3);                              // then is executed at once
  EXPECT_EQ(Dispose(0), 4);
  EXPECT_EQ(Syou[kCaptive].Status, StDead);
  EXPECT_TRUE(Said(u8"が斬首されました。"));
}

// An independent winner cannot employ; from the fourth hearing it releases or executes.
TEST_F(CaptivesTest, IndependentWinnerReleasesOrExecutes) {
  BtlSide[0].SideGun = GunNeutral;
  Draw(6, 0);  // no forced execution
  Draw(5, 4);  // ability 3 falls short of 6: no execution
  Draw(2, 0);  // loyalty -1
  EXPECT_EQ(Dispose(0), 4);
  EXPECT_EQ(Syou[kCaptive].Status, StNormal);
  EXPECT_EQ(Syou[kCaptive].SyouGun, 3);
  EXPECT_EQ(Syou[kCaptive].Loyalty, 2);
  EXPECT_TRUE(Said(u8"が解放されました。"));
}

TEST_F(CaptivesTest, ComputerExecutesALeaderAfterTheThirdHearing) {
  Syou[kCaptive].Loyalty = LoyaltyLeader;
  Syou[kCaptive].Fidelity = 6;
  for (int i = 0; i < 3; ++i) Draw(6, 5);  // fidelity 6 and loyalty -1 never accept
  Draw(6, 0);
  Draw(5, 0);  // ability 3 >= 2, but loyalty -1 < rnd(4) + 2
  Draw(4, 0);
  EXPECT_EQ(Dispose(0), 4);
  EXPECT_EQ(Syou[kCaptive].Status, StDead);
}

class PlayerCaptivesTest : public CaptivesTest {
 protected:
  void SetUp() override {
    CaptivesTest::SetUp();
    BtlSide[0].SideGun = 1;  // the player's army took him in a battle on screen
    BtlState.BtlDisplay = 1;
    Gun[1].Name = Sjis(u8"甲");
    Syou[1].Name = Sjis(u8"宰相");
  }
};

TEST_F(PlayerCaptivesTest, ReleaseEmployAndExecuteOnThePersonWindow) {
  Syou[kCaptive].Weapon = 2;
  Syou[kCaptive].Kyuujutu = 30;
  TreasureStore.Fill(TreasureSlotEmpty);
  TreasureStore[1] = 3;  // slot 2 is the first empty one
  TreasureCount = 1;

  // Release: the chancellor speaks, the captive's loyalty falls, the winner gains fame.
  Gun[1].Fame = 100;
  Draw(5, 0);
  Draw(3, 2);
  Draw(3, 0);  // a = 3 + 2 - 0 = 5
  Draw(2, 1);
  AnswerWith({SWAnswerOk});
  EXPECT_EQ(Dispose(0), 1);
  EXPECT_TRUE(Said(u8"ここで命は取らぬ。"));
  EXPECT_EQ(Syou[kCaptive].Loyalty, 1);
  EXPECT_EQ(Gun[1].Fame, 103);
  EXPECT_EQ(Syou[kCaptive].SyouGun, 3);
  ASSERT_FALSE(buttons_seen_.empty());
  const Buttons question = buttons_seen_.front();
  EXPECT_EQ(question.ok, U(u8"放"));
  EXPECT_EQ(question.yes, U(u8"用"));
  EXPECT_EQ(question.no, U(u8"斬"));
  EXPECT_EQ(platform::cp932::ToUtf8(Form2->btnSKOk.Caption()), U(u8"閉じる"));
  EXPECT_EQ(Form2->btnSKOk.Width(), 39);

  // Employ: the captive accepts and speaks, the aide announces the new vassal.
  Syou[kCaptive].Loyalty = 1;
  Draw(5, 0);
  Draw(6, 5);
  Draw(6, 5);
  Draw(3, 0);
  Draw(3, 0);
  Draw(5, 0);
  AnswerWith({SWAnswerYes});
  EXPECT_EQ(Dispose(0), 1);
  EXPECT_EQ(Syou[kCaptive].SyouGun, 1);
  EXPECT_TRUE(Said(u8"が配下に加わりました。"));

  // Execute: the weapon goes into the first empty slot of the store.
  Syou[kCaptive].SyouGun = 3;
  Draw(5, 0);
  AnswerWith({SWAnswerNo});
  EXPECT_EQ(Dispose(0), 1);
  EXPECT_EQ(Syou[kCaptive].Status, StDead);
  EXPECT_TRUE(Said(u8"を斬首しました。"));
  EXPECT_EQ(TreasureStore[1], 3);
  EXPECT_EQ(TreasureStore[2], 2);
  EXPECT_EQ(TreasureCount, 2);
  EXPECT_EQ(Syou[kCaptive].Weapon, -1);
  EXPECT_EQ(Syou[kCaptive].Kyuujutu, 22);
}

TEST_F(PlayerCaptivesTest, EmploymentIsNotOfferedFromTheFourthHearing) {
  for (int i = 0; i < 3; ++i) {
    Draw(5, 0);
    Draw(6, 0);  // refuses
    Draw(4, 0);
  }
  Draw(6, 0);  // no forced execution
  Draw(5, 0);
  // 用 three times, each refusal heard; then the aide's word and 斬.
  AnswerWith({SWAnswerYes, SWAnswerOk, SWAnswerYes, SWAnswerOk, SWAnswerYes, SWAnswerOk, SWAnswerOk, SWAnswerNo});
  EXPECT_EQ(Dispose(0), 4);
  EXPECT_EQ(Syou[kCaptive].Status, StDead);
  bool disabled_seen = false;
  for (const Buttons& b : buttons_seen_) disabled_seen = disabled_seen || (b.yes == U(u8"－") && !b.yes_enabled);
  EXPECT_TRUE(disabled_seen);
  EXPECT_TRUE(Said(u8"もうこれ以上の説得は"));
}

// A ruler taken captive (fidelity 0, loyalty -1) with a draw of 0 has a sum of -1: he has
// nothing to say, and offers no terms.
TEST_F(PlayerCaptivesTest, ACaptiveRulerWithTheLowestDrawHasNothingToSay) {
  Syou[kCaptive].Fidelity = 0;
  Syou[kCaptive].Loyalty = LoyaltyLeader;
  Draw(5, 0);
  AnswerWith({SWAnswerNo});
  EXPECT_EQ(Dispose(0), 1);
  EXPECT_TRUE(Said(u8"なにも言う事はない。"));
  EXPECT_FALSE(Said(u8"条件によっては帰順しても良いが...。"));
}

TEST(CaptiveLines, TheCaptivesWordsFollowTheSum) {
  const std::vector<std::pair<int, const char8_t*>> cases = {
      {-7, u8"なにも言う事はない。"},
      {-1, u8"なにも言う事はない。"},
      {0, u8"条件によっては帰順しても良いが...。"},
      {3, u8"条件によっては帰順しても良いが...。"},
      {4, u8"なぜか斬られる気がしない。"},
      {5, u8"勝負に負けた上は、もはや...。"},
      {6, u8"勝負に負けた上は、もはや...。"},
      {7, u8"このような辱めを受けるとは...。\r\n無念じゃ。"},
      {8, u8"このような辱めを受けるとは...。\r\n無念じゃ。"},
      {9, u8"..........。"},
      {10, u8"この口惜しさ、如何ではらすべき!!"},
      {11, u8"...問答無用。さっさと斬れ!!"},
      {12, u8"なにも言う事はない。"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(std::string(CaptiveWords(v)), Sjis(text)) << "sum " << v;
}

TEST_F(PlayerCaptivesTest, WeaponLostWhenTheStoreIsFull) {
  for (int i = TreasureStore.First; i <= TreasureStore.Last; ++i) TreasureStore[i] = 1;
  TreasureCount = 4;
  Syou[kCaptive].Weapon = 0;
  SeizeWeapon(0, kCaptive, 1);
  EXPECT_EQ(DoneFlag, 0);
  EXPECT_EQ(TreasureCount, 4);
  for (int i = TreasureStore.First; i <= TreasureStore.Last; ++i) EXPECT_EQ(TreasureStore[i], 1);
  EXPECT_TRUE(Said(u8"宝物庫が満杯なので取得出来ませんでした。"));
}

TEST_F(CaptivesTest, ChangeOfWarlordWithoutAFreePostChangesNothing) {
  for (int k = 1; k < SeatCount; ++k) Gun[2].Seat[k] = SyouKanryou;  // closed seats
  Tosi[5].Officer0 = 2;
  Tosi[5].Officer1 = 2;
  EXPECT_EQ(ChangeSyouGun(0, 2, kCaptive), -1);
  EXPECT_EQ(Syou[kCaptive].SyouGun, 3);
  EXPECT_EQ(Syou[kCaptive].Loyalty, 3);
  EXPECT_EQ(Gun[3].Seat[3], kCaptive);
}

// The search for a free post: the battle city, its neighbours, its region, the headquarters, any
// city; a civil official never commands a garrison.
TEST_F(CaptivesTest, RelocationFollowsTheSearchOrder) {
  struct Case {
    const char* what;
    int syou_class;
    int cities_of_3[3];
    int city, slot;
  };
  const Case cases[] = {
      {"neighbour, slot 0", 1, {6, 9, 0}, 6, 0},
      {"civil official: slot 1 of the neighbour", 2, {6, 9, 0}, 6, 1},
      {"region before anything else", 1, {3, 9, 0}, 3, 0},
      {"headquarters before the far cities", 1, {9, 0, 0}, PlaceHQ, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    Gun[3].TosiCount = 0;
    for (const int city : c.cities_of_3) {
      if (city != 0) GiveCity(city, 3);
    }
    TSyou& p = Person(40, 3, 5, 1);  // his post in city 5 is lost
    Tosi[5].Officer0 = 2;
    p.SyouClass = static_cast<std::uint8_t>(c.syou_class);
    const int reached = RelocateSyou(1, 0, 40);
    EXPECT_EQ(reached, c.city == PlaceHQ ? 0 : c.city);
    EXPECT_EQ(p.Place, c.city);
    EXPECT_EQ(p.Slot, c.slot);
    EXPECT_EQ(Tosi[5].Officer1, 0);
  }
}

TEST_F(CaptivesTest, LeaderWithoutAPostDiesAndOthersFlee) {
  for (const int loyalty : {static_cast<int>(LoyaltyLeader), 3}) {
    SetUp();
    for (int k = 1; k < SeatCount; ++k) Gun[3].Seat[k] = SyouKanryou;
    TSyou& p = Person(40, 3, 5, 0);
    p.Loyalty = static_cast<std::int8_t>(loyalty);
    EXPECT_EQ(RelocateSyou(1, 0, 40), -1);
    EXPECT_EQ(Tosi[5].Officer0, 0);
    if (loyalty < 0) {
      EXPECT_EQ(p.Status, StDead);
      EXPECT_TRUE(Said(u8"は退路を断たれて、死亡しました。"));
    } else {
      EXPECT_EQ(p.SyouGun, 0);
      EXPECT_TRUE(Said(u8"は逃走し、野に隠れました。"));
    }
  }
}

TEST_F(CaptivesTest, CountFreePostsLeavesSlotZeroToTheMilitary) {
  Gun[2].Seat.Fill(SyouKanryou);
  Gun[2].Seat[0] = 2;
  Gun[2].Seat[4] = 0;
  GiveCity(6, 2);
  Tosi[5].Officer0 = 2;
  Syou[kCaptive].SyouClass = 1;
  EXPECT_EQ(CountFreePosts(kCaptive, 2), 4);  // seat 4, slot 1 of 5, both slots of 6
  Syou[kCaptive].SyouClass = 2;
  EXPECT_EQ(CountFreePosts(kCaptive, 2), 3);
  EXPECT_EQ(CountFreePosts(kCaptive, GunNeutral), 0);
}

}  // namespace
}  // namespace battle_test
