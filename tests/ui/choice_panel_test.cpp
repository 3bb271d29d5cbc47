// The choice panel during a game: the opener's protocol, the confirmation questions of the radio
// buttons, and the OK's resolutions of the policy council, the wandering army, the sortie troops,
// the title vote and the treasure gift.
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "battle/campaign.h"
#include "choice_panel_fixture.h"
#include "state/name_tables.h"
#include "state/scenario.h"
#include "ui/choice_panel.h"
#include "ui/ui_modes.h"

namespace startup_test {
namespace {

// The first opening fills rows 0 to 2 and the second only row 0, so any trace in rows 1 and up
// must come from the earlier panel. Open clears the rows before offering its own, and that order
// is what the loop checks.
TEST_F(ChoicePanelTest, OpeningClearsWhatAnEarlierPanelLeft) {
  Open(UiPolicyCouncil, {{300, 5}, {400, 6}, {100, 7}});
  Open(UiTitleVote, {{1, 8}});
  EXPECT_EQ(SelValue[0], 1);
  for (int i = 1; i < ChoiceCount; ++i) {
    EXPECT_EQ(SelValue[i], 0) << i;
    EXPECT_EQ(SelSyou[i], 0) << i;
    EXPECT_FALSE(IsChoiceOffered(i)) << i;
  }
  EXPECT_TRUE(Main().pnlMdlPnl.Visible());
  EXPECT_TRUE(Main().bbnMdlOk.Enabled());
  EXPECT_EQ(Main().lblMdlMsg.Caption(), " 選んで下さい。");
}

// Each case puts its value in row 1 and clicks it, then compares the panel's message. Where the
// mode has no question, the text given at opening must still stand.
TEST_F(ChoicePanelTest, ARadioButtonAsksTheQuestionOfItsPanel) {
  struct Case {
    std::int16_t mode;
    std::int32_t value;
    std::string question;
  };
  const std::string second = Gun[2].Name.Str();
  // For the two councils a value holds the decision in its hundreds and a warlord in the last two
  // digits: 502 is 5 for 外交 and 2 for the partner, while 300 names no warlord. The vote uses plain
  // 1 and 2, the troop list an amount.
  const Case cases[] = {
      {UiPolicyCouncil, 502, second + "陣営への\r\n[外交]でよろしいですか?"},
      {UiPolicyCouncil, 300, "[徴収]でよろしいですか?"},
      {UiWanderCouncil, 202, "流軍[" + second + "]陣営を\r\n[客将]にしますか?"},
      {UiWanderCouncil, 102, "流軍[" + second + "]陣営を\r\n[討伐]しますか?"},
      {UiWanderCouncil, 302, "流軍[" + second + "]陣営を\r\n[放置]しますか?"},
      {UiTitleVote, 1, "[賛成]に決定しますか?"},
      {UiTitleVote, 2, "[反対]に決定しますか?"},
      {UiTroopAmount, 5000, " 選んで下さい。"},  // the troop list keeps its prompt
      {UiGift, 0, " 選んで下さい。"},
  };
  for (const Case& c : cases) {
    Open(c.mode, {{0, 0}, {c.value, static_cast<std::int16_t>(vassal)}});
    // Opening leaves the OK enabled, so it is switched off here; otherwise the last check would
    // pass even if the click did nothing to it.
    Main().bbnMdlOk.SetEnabled(false);
    ClickChoice(1);
    EXPECT_EQ(Main().lblMdlMsg.Caption(), c.question) << "UiMode " << c.mode << ", value " << c.value;
    EXPECT_TRUE(Main().bbnMdlOk.Enabled());
  }
}

// The cases run one after another in the same game, so merit and food are read afresh before each
// OK and only the change is compared.
TEST_F(ChoicePanelTest, ThePolicyCouncilSetsThePolicyAndTheChancellorAnnouncesIt) {
  struct Case {
    std::int32_t value;
    bool by_chancellor;
    int lines;  // spoken after the OK
  };
  const Case cases[] = {
      {100, false, 1}, {700, true, 1}, {502, false, 3}, {502, true, 2}, {800, false, 3}, {800, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("value " + std::to_string(c.value) + (c.by_chancellor ? " by the chancellor" : " by a vassal"));
    // An earlier case may have left a pending treaty or a palace builder; zeroing both means the
    // checks below can only be met by this case.
    Gun[1].Treaty = 0;
    Gun[1].PalaceSyou = 0;
    const int proposer = c.by_chancellor ? chancellor : vassal;
    const int merit = Syou[proposer].Merit;
    const std::int32_t food = Gun[1].Food;
    Open(UiPolicyCouncil, {{c.value, static_cast<std::int16_t>(proposer)}});
    Confirm(c.lines);
    // Integer division drops the partner: 502 gives policy 5, 800 gives 8.
    const int policy = c.value / 100;
    EXPECT_EQ(Gun[1].Policy, policy);
    EXPECT_EQ(Syou[proposer].Merit, merit + 5);
    EXPECT_EQ(Shown("status"), std::vector<std::string>{" " + PolicyName[policy].Str() + "政策に決議しました。"});
    const std::vector<std::string> spoken = Shown("person window");
    ASSERT_EQ(spoken.size(), static_cast<std::size_t>(c.lines));
    if (policy == PolDiplomacy) {
      EXPECT_EQ(spoken[0], "これより基本政策を\r\n" + Gun[2].Name.Str() + "陣営への[外交]に定める。");
      // Envoy and partner are packed into one negative number: person 12 sent to warlord 2 would
      // give -1202.
      EXPECT_EQ(Gun[1].Treaty, -(proposer * 100 + 2)) << "the envoy and the partner, pending";
      EXPECT_EQ(Gun[1].Food, food - 10000) << "a landed warlord pays for the embassy";
    } else {
      EXPECT_EQ(spoken[0], "これより基本政策を\r\n[" + PolicyName[policy].Str() + "]に定める。");
      EXPECT_EQ(Gun[1].Food, food);
    }
    if (policy == PolPalace) {
      EXPECT_EQ(Gun[1].PalaceSyou, proposer);
    }
    // Two lines mean the chancellor takes on his own proposal and says so after the announcement.
    // Value 700 needs only the announcement, so it skips this check.
    if (c.by_chancellor && c.lines == 2) {
      EXPECT_EQ(spoken[1], policy == PolDiplomacy ? "わし自ら、交渉に赴こう。" : "わし自ら、宮殿の造営を行うぞ。");
    }
    // Three lines are the announcement, the chancellor's charge to the proposer and the proposer's
    // reply.
    if (!c.by_chancellor && c.lines == 3) {
      // The chancellor addresses him by name.
      const std::string named = "[" + Syou[proposer].Name.Str() + "]";
      const std::string& thanks = spoken[1];
      // The charge has several wordings, so one of the three is accepted.
      EXPECT_TRUE(thanks == named + "、頼むぞ。" || thanks == named + "、頼んだぞ。" || thanks == named + "、任せたぞ。");
      EXPECT_EQ(platform::GetTranscript().Entries().back().speaker, Syou[proposer].Name.Str()) << "he answers";
    }
  }
}

TEST_F(ChoicePanelTest, DiplomacyOfAWanderingWarlordCostsNoFood) {
  Gun[1].Rank = RankWandering;
  const std::int32_t food = Gun[1].Food;
  // Value 503 is diplomacy with warlord 3. The chancellor proposes it himself, hence two lines
  // rather than three.
  Open(UiPolicyCouncil, {{503, static_cast<std::int16_t>(chancellor)}});
  Confirm(2);
  EXPECT_EQ(Gun[1].Treaty, -(chancellor * 100 + 3));
  EXPECT_EQ(Gun[1].Food, food);
}

TEST_F(ChoicePanelTest, TheAnswerToAWanderingArmyCountsAsATalk) {
  Open(UiWanderCouncil, {{102, static_cast<std::int16_t>(vassal)}, {302, static_cast<std::int16_t>(vassal)}});
  ClickChoice(1);
  platform::GetTranscript().Clear();
  Confirm(1);  // the player's word: the army is left alone
  EXPECT_EQ(SelIdx, 1);
  // The action adds 3 to the units of ActCount, the digit that marks talks; military actions count
  // in the tens.
  EXPECT_EQ(ActCount, 3);
  EXPECT_EQ(Shown("status"), std::vector<std::string>{" 放置対応に決議しました。"});
  EXPECT_EQ(Shown("person window"), std::vector<std::string>{"急いで対する事もあるまい。\r\n放置しておく。"});
  EXPECT_EQ(SelValue[1], 0) << "the council's rows are spent";
}

TEST_F(ChoicePanelTest, TheTroopChoiceAppointsMarchesNothingOrCallsOff) {
  struct Case {
    std::int32_t value;
    bool attacking;
    std::vector<std::string> status;
    std::vector<std::string> spoken;
    // What follows the lines listed in the case. With Nothing the transcript must match them
    // exactly; with the other two the game plays on, so only its beginning is compared.
    enum Then { Nothing, Battle, CityTaken } then = Nothing;
  };
  const Case cases[] = {
      {-1, true, {" 中止しました。"}, {}},
      // The defender's answer is decided again: without the army nearby the garrison defends, and
      // the battle begins.
      {-1, false, {" 選択をやり直します。"}, {"許昌 を\r\n守備隊で迎撃します。"}, Case::Battle},
      {0, true, {" 兵力が無くては出兵できません。"}, {"恐れながら、\r\n出陣できる兵と兵糧が無くては、出兵を行えません。"}},
      // The garrison retreats and the attacker takes the city; its officers flee.
      {0, false, {" 兵力が無くては出兵できません。"}, {"残念です。\r\n出陣できる兵と兵糧が無く、退却しました。"}, Case::CityTaken},
  };
  StillWorld();  // the turn a battle resumes runs on to the player's prompt and changes nothing
  for (const Case& c : cases) {
    SCOPED_TRACE("value " + std::to_string(c.value) + (c.attacking ? " attacking" : " defending"));
    // The acting warlord decides the player's role: 1 is the player attacking, 2 makes the player
    // the defender.
    ActGun = c.attacking ? 1 : 2;
    if (!c.attacking) {
      // Warlord 2 attacks 許昌 (city 10) while the player's army is dispersed.
      Gun[1].CampTosi = 0;
      Tosi[10].CampGun = 0;
      InitBtl(1, 2, 10);
      BtlSide[1].SideTroops = 3000;
    }
    Open(UiTroopAmount, {{c.value, 0}});
    // The battle or the fall of the city brings further dialogue beyond the lines Confirm answers.
    if (c.then != Case::Nothing) AnswerEverythingElse();
    Confirm(static_cast<int>(c.spoken.size()));
    OtherwiseWhenIdle({});
    std::vector<std::string> status = Shown("status");
    std::vector<std::string> spoken = Shown("person window");
    if (c.then == Case::Battle) {
      // Guards the index on the next line, which reads the first status after the expected ones.
      ASSERT_GT(status.size(), c.status.size());
      EXPECT_EQ(status[c.status.size()], " 戦闘開始!!! \r\n");
    }
    if (c.then == Case::CityTaken) {
      EXPECT_EQ(Tosi[10].Owner, 2);
    }
    if (c.then != Case::Nothing) {
      // Cuts off what came later, but never lengthens: a transcript that is too short stays short
      // and fails the comparison instead of being padded with empty strings.
      status.resize(std::min(status.size(), c.status.size()));
      spoken.resize(std::min(spoken.size(), c.spoken.size()));
    }
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(spoken, c.spoken);
    if (c.attacking) {
      EXPECT_EQ(UiMode, UiIdle) << "back at the prompt, no appointment follows";
    } else {
      EXPECT_NE(UiMode, UiAppoint) << "no appointment follows";
    }
  }

  // The last case left warlord 2 acting.
  ActGun = 1;
  // Set so that the later check for 0 proves the OK released it.
  Busy = 1;
  Open(UiTroopAmount, {{9000, 0}, {6750, 0}, {4500, 0}, {2250, 0}});
  // Row 2 holds 4500, and the army takes the same amount of food.
  ClickChoice(2);
  Confirm();
  EXPECT_EQ(BtlSide[0].SideTroops, 4500);
  EXPECT_EQ(BtlSide[0].SideFood, 4500);
  EXPECT_EQ(UiMode, UiAppoint);
  EXPECT_EQ(Busy, 0);
  EXPECT_EQ(Main().sbnU1.Caption(), "先鋒任命");
  EXPECT_EQ(Main().sbnU2.Caption(), "参軍任命");
  EXPECT_EQ(Main().sbnUOk.Caption(), "出陣");
  EXPECT_EQ(Shown("status"),
            std::vector<std::string>{" 兵力[4500]で出兵します。\r\n出陣する将を先鋒と参軍に任命してください。"});
}

TEST_F(ChoicePanelTest, TheTitleVoteIsAnnounced) {
  for (std::int32_t vote : {1, 2}) {
    Open(UiTitleVote, {{vote, static_cast<std::int16_t>(vassal)}});
    Confirm(vote == 1 ? 5 : 0);  // the kingship is proclaimed in five lines; a lone refusal is silent
    EXPECT_EQ(Shown("status"), std::vector<std::string>{vote == 1 ? " 就任に決議しました。" : " 就任を拒否しました。"});
  }
}

TEST_F(ChoicePanelTest, ARowThatWasNotOfferedIsACancelNeverAnIndex) {
  // A known policy to start from: had row 0 been taken instead of the selected row 3, 700 would
  // have changed it.
  Gun[1].Policy = PolRest;
  // The initially selected row 3 is hidden; its stale value from an earlier panel is gone.
  Open(UiPolicyCouncil, {{700, static_cast<std::int16_t>(vassal)}}, 3);
  SelValue[3] = 0;
  Confirm();
  EXPECT_EQ(SelIdx, 3);
  EXPECT_EQ(Gun[1].Policy, PolRest);
  EXPECT_EQ(Shown("status"), std::vector<std::string>{" 中止しました。"});

  // An offered row of value 0 reports missing troops, as the cases above show. Row 5 also holds 0
  // but was not offered, and that makes it a cancel.
  Open(UiTroopAmount, {{5000, 0}}, 5);
  Confirm();
  EXPECT_EQ(UiMode, UiIdle) << "an unoffered troop row is the list's 中止: back at the prompt";
  EXPECT_EQ(Shown("status"), std::vector<std::string>{" 中止しました。"});
}

TEST_F(ChoicePanelTest, TheGiftHandsOverAndFinishesTheAction) {
  // Both rows have value 0, so only the second number tells the treasures apart; row 1 starts
  // selected and needs no click.
  Open(UiGift, {{0, 0}, {0, 1}}, 1);
  Confirm();
  EXPECT_EQ(SelIdx, 1);
  EXPECT_EQ(SelSyou[SelIdx], 1) << "the store slot, not the row";
}

TEST_F(ChoicePanelTest, AnOkInAnyOtherStateDoesNothing) {
  Open(UiIdle, {{700, static_cast<std::int16_t>(vassal)}});
  Gun[1].Policy = PolRest;
  // Clicked directly, because Confirm would also demand that the panel closes. In a council this
  // row would set policy 7; here the OK merely switches itself off.
  Click(Main().bbnMdlOk);
  EXPECT_EQ(Gun[1].Policy, PolRest);
  EXPECT_TRUE(platform::GetTranscript().Entries().empty());
  EXPECT_FALSE(Main().bbnMdlOk.Enabled());
}

}  // namespace
}  // namespace startup_test
