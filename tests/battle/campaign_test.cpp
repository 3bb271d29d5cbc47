// The campaign's set-up and the troops each side sends: the computer attacker's sortie by route
// kind, the garrison's and the field army's shares against the attacker, the defence decision's
// turn steps and the reset of the battle record.
#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "battle/campaign.h"
#include "battle/forecast.h"
#include "campaign_fixture.h"
#include "ui/choice_panel.h"
#include "ui/ui_modes.h"

namespace campaign_test {
namespace {

using CampaignSetUpTest = CampaignTest;

TEST_F(CampaignSetUpTest, InitBtlSetsBothSidesAndClearsTheLastBattle) {
  // The fields start with values other than the ones a new battle begins with, so a field that
  // InitBtl forgets keeps its old value and fails the checks below.
  BtlState.DuelResult = 3;
  BtlState.BtlDisplay = 1;
  BtlState.Scene = 104;
  BtlState.SceneStep = 5;
  BtlState.FoodRetreat = 1;
  BtlState.Engaged = 1;
  BtlSide[1].SideTosi = 9;
  BtlSide[1].Vanguard = 40;
  BtlSide[1].SideTroops = 700;
  // SetUp already linked these cities with kind 10. Link reuses the entry that names the same
  // city, so this overwrites the kind instead of adding a second route.
  Link(kCamp, kTarget, 28);
  InitBtl(0, 1, kTarget);
  EXPECT_EQ(BtlState.RouteKind, 28);
  EXPECT_EQ(BtlState.SrcTosi, kCamp);
  EXPECT_EQ(BtlState.TgtTosi, kTarget);
  EXPECT_EQ(BtlState.AtkSide, 0);
  EXPECT_EQ(BtlState.DefSide, 1);
  EXPECT_EQ(BtlState.TurnMax, 4);
  EXPECT_EQ(BtlState.TurnNo, -1);
  EXPECT_EQ(BtlState.ActSide, -1);
  EXPECT_EQ(BtlState.StratResult, -1);
  // The results go to -1 and not 0, because 0 is itself an outcome: the duel counts as ended from
  // 0 upwards.
  EXPECT_EQ(BtlState.DuelResult, -1);
  EXPECT_EQ(BtlState.BtlDisplay, 0);
  EXPECT_EQ(BtlState.Scene, 0);
  EXPECT_EQ(BtlState.SceneStep, 0);
  EXPECT_EQ(BtlState.FoodRetreat, 0);
  EXPECT_EQ(BtlState.Engaged, 0);
  EXPECT_EQ(BtlSide[0].SideGun, 1);
  EXPECT_EQ(BtlSide[0].SideTosi, 0);
  EXPECT_EQ(BtlSide[0].SideKind, 1);
  EXPECT_EQ(BtlSide[1].SideGun, 2);
  // The defender's source stays open at -1 until DecideDefence picks it: 0 for the field army, the
  // city's number for its garrison.
  EXPECT_EQ(BtlSide[1].SideTosi, -1);
  EXPECT_EQ(BtlSide[1].SideKind, 2);
  EXPECT_EQ(BtlSide[1].Vanguard, 0);
  EXPECT_EQ(BtlSide[1].SideTroops, 0);

  // A wandering army rising in its own camp city crosses no link.
  Gun[1].Rank = RankWandering;
  // The defending warlord is taken from the city's owner, so the camp city must belong to warlord
  // 2 for side 1 to be his.
  Tosi[kCamp].Owner = 2;
  InitBtl(0, 1, kCamp);
  EXPECT_EQ(BtlState.RouteKind, 0);
  EXPECT_EQ(BtlSide[1].SideGun, 2);
}

TEST_F(CampaignSetUpTest, ComputerSortieBySizeOfTheDefenceAndTheRoute) {
  struct Case {
    int kind;
    // The expected amounts are whole quarters of the 48000 men: 12000 is one, 24000 two, 36000
    // three and 48000 all. They grow with the raised defence E, so 7000 draws two quarters and
    // 11000 three.
    std::int32_t sent;  // from 48000 usable men against a garrison of 1000
  };
  // Raised defence E by kind: 10, 20, 30, 40 keep 1000; 24 11000; 28 7000; 34 12000; 38 22000; 44 5000.
  const Case cases[] = {{10, 12000}, {20, 12000}, {30, 12000}, {40, 12000}, {24, 36000},
                        {28, 24000}, {34, 36000}, {38, 48000}, {44, 24000}};
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    // AiAttack clears the links of both cities before it lays the new one, so the kind of the case
    // before cannot remain, and it runs InitBtl last, once the route is there to be read.
    AiAttack(c.kind);
    Gun[1].CampTosi = 0;  // the player's army cannot help the city
    Tosi[kTarget].Garrison = 1000;
    Tosi[kTarget].TosiFood = 9000;
    // Refilled in each case, since the sortie takes its men and food out of these stocks.
    Gun[2].Troops = 48000;
    Gun[2].Food = 50000;
    Seat(30, u8"太史慈", 2, 0, 5, 2);
    // The same person is passed for both posts on purpose; he must end up as vanguard with the
    // staff post empty.
    SendAiSortie(30, 30);
    EXPECT_EQ(BtlSide[1].SideTroops, c.sent);
    // Each man takes one unit of food along, so both stocks fall by the same amount.
    EXPECT_EQ(BtlSide[1].SideFood, c.sent);
    EXPECT_EQ(Gun[2].Troops, 48000 - c.sent);
    EXPECT_EQ(Gun[2].Food, 50000 - c.sent);
    EXPECT_EQ(BtlSide[1].Vanguard, 30);
    EXPECT_EQ(BtlSide[1].Staff, 0) << "the vanguard never also holds the staff post";
  }
  // The player's aide reports the attack.
  EXPECT_EQ(Spoken().back(), U8(u8"郭嘉: 河北の許昌 に|孫策陣営の[太史慈]が|攻め込みました!!"));
}

TEST_F(CampaignSetUpTest, GarrisonSendsItsShareAgainstTheAttacker) {
  struct Case {
    const char* what;
    std::int32_t garrison, food;
    bool ownerCamped;  // the owner's field army camps elsewhere: half the garrison stays
    std::int32_t attackers;
    std::int32_t sent;
  };
  // Against 1000 attackers, 12000 men send a quarter, 5000 a half, 3000 three quarters and 2999
  // everyone. With a camp elsewhere, 7 men first leave 3 behind; the other 4 are at least three
  // times the single attacker, so one quarter of them stays too and 3 march.
  const Case cases[] = {
      {"nine times the attackers", 12000, 20000, false, 1000, 3000},
      {"five times", 5000, 20000, false, 1000, 3000 - 500},
      {"three times", 3000, 20000, false, 1000, 3000 - 750},
      {"fewer than three times", 2999, 20000, false, 1000, 2999},
      {"the larger half with a camp", 7, 20000, true, 1, 4 - 1},
      {"at most the food", 12000, 800, false, 1000, 800},
      {"nothing to send", 0, 0, false, 1000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InitBtl(0, 1, kTarget);
    // City 9 only has to differ from the target; 0 means that the owner has no camp.
    Gun[2].CampTosi = c.ownerCamped ? 9 : 0;
    Tosi[kTarget].Garrison = c.garrison;
    Tosi[kTarget].TosiFood = c.food;
    // Set after InitBtl, which resets the side records, and before DecideDefence, which weighs the
    // garrison against this number.
    BtlSide[0].SideTroops = c.attackers;
    DecideDefence();
    EXPECT_EQ(BtlState.DefenceType, DefGarrison);
    EXPECT_EQ(BtlSide[1].SideTosi, kTarget);
    EXPECT_EQ(BtlSide[1].SideTroops, c.sent);
    EXPECT_EQ(BtlSide[1].SideFood, c.sent);
    EXPECT_EQ(Tosi[kTarget].Garrison, c.garrison - c.sent);
    EXPECT_EQ(Tosi[kTarget].TosiFood, c.food - c.sent);
    // Without officers the city soldiers lead.
    EXPECT_EQ(BtlSide[1].Vanguard, SyouCitySoldiers);
    EXPECT_EQ(BtlSide[1].Staff, 0);
  }
  // The officers lead when there are any.
  InitBtl(0, 1, kTarget);
  // One filled post is enough to keep the city soldiers from leading: the empty slot 0 gives no
  // vanguard, and the officer in slot 1 becomes the staff.
  Tosi[kTarget].Officer0 = 0;
  Tosi[kTarget].Officer1 = 40;
  MakePerson(40, Sjis(u8"韓当"), Tosi[kTarget].Owner);
  TSyou& officer = Syou[40];
  officer.Place = kTarget;
  officer.Slot = 1;
  officer.Health = officer.HealthMax = 60;
  DecideDefence();
  EXPECT_EQ(BtlSide[1].Vanguard, 0);
  EXPECT_EQ(BtlSide[1].Staff, 40);
}

TEST_F(CampaignSetUpTest, ArmyCampedInTheCityAlwaysInterceptsWithItsShare) {
  struct Case {
    std::int32_t usable, attackers, sent;
    int staff;  // with food to spare (the smaller armies) an outmatched army sends its vanguard alone
  };
  // The part held back is counted in quarters rounded down. For 9999 men a quarter is 2499, two of
  // them stay and 5001 march; for 3000 men 750 stay and 2250 march.
  const Case cases[] = {
      {20000, 1000, 5000, 21}, {9999, 1000, 9999 - 2 * 2499, 0}, {3000, 1000, 3000 - 750, 0}, {2999, 1000, 2999, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.usable);
    // Fresh commanders each time: the battle of the case before may have worn them out.
    Seat(20, u8"孫策", 2, 0, 5, 2);
    Seat(21, u8"周瑜", 2, 1, 2, 6);
    // The camp is recorded twice, in the warlord and in the city, and both entries must agree.
    Gun[2].CampTosi = kTarget;
    Tosi[kTarget].CampGun = 2;
    // The garrison gets men and food of its own, so the check below can tell whether the army's
    // sortie drew on them.
    Tosi[kTarget].Garrison = 800;
    Tosi[kTarget].TosiFood = 800;
    Gun[2].Troops = c.usable;
    Gun[2].Food = 30000;
    InitBtl(0, 1, kTarget);
    BtlSide[0].SideTroops = c.attackers;
    BtlSide[0].Vanguard = kChancellor;
    DecideDefence();
    EXPECT_EQ(BtlState.DefenceType, DefCampArmy);
    EXPECT_EQ(BtlSide[1].SideTosi, 0);
    EXPECT_EQ(BtlSide[1].SideTroops, c.sent);
    EXPECT_EQ(Gun[2].Troops, c.usable - c.sent);
    EXPECT_EQ(Gun[2].Food, 30000 - c.sent);
    EXPECT_EQ(Tosi[kTarget].Garrison, 800) << "the garrison stays in the castle";
    EXPECT_EQ(BtlSide[1].Vanguard, 20);
    EXPECT_EQ(BtlSide[1].Staff, c.staff);
  }
}

TEST_F(CampaignSetUpTest, PlayerAskedToIntercept) {
  struct Case {
    const char* what;
    int camp;              // the player's camp city
    std::int8_t stepBefore;
    std::vector<int> answers;
    std::int8_t stepAfter;
    std::int16_t mode;     // UiTroopAmount when the army answers; the garrison's battle is shown
    bool cancelOffered;  // read when the troop panel is up
  };
  constexpr int kNear = 8;
  const Case cases[] = {
      {"army in the city: told, no question, no 中止", kTarget, TurnCouncilDone, {}, TurnSuspended, UiTroopAmount, false},
      {"army next door, Yes", kNear, TurnCouncilDone, {6}, TurnSuspended, UiTroopAmount, true},
      {"army next door, No: the garrison defends", kNear, TurnCouncilDone, {7}, TurnSuspended, UiBtlOrder, false},
      {"asked again after the troop choice, No", kNear, TurnSuspended, {7}, TurnSuspended, UiBtlOrder, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeCity(kNear, Sjis(u8"陳留"));
    Tosi[kNear].Owner = 1;
    // AiAttack then clears the entries of kTarget but not those of kNear, so the route remains
    // only in the direction from the camp to the city.
    Link(kNear, kTarget, 10);
    AiAttack(10);
    Gun[1].CampTosi = static_cast<std::int8_t>(c.camp);
    Gun[1].Troops = Gun[1].Food = 8000;
    // With the army camped next door half of the garrison is usable, 1000 men; they are fewer than
    // three times the 3000 attackers, so all of them go.
    Tosi[kTarget].Garrison = Tosi[kTarget].TosiFood = 2000;
    // The computer is side 1 here and the player defends as side 0, the reverse of the tests
    // above.
    BtlSide[1].SideTroops = 3000;
    Seat(30, u8"太史慈", 2, 0, 5, 2);
    BtlSide[1].Vanguard = 30;
    TurnStep = c.stepBefore;
    UiMode = UiIdle;
    main_->pnlMdlPnl.Hide();
    // Spoken reads the whole transcript, so lines of the case before would otherwise hide a case
    // in which nobody speaks.
    platform::GetTranscript().Clear();
    AnswerWith(c.answers);
    DecideDefence();
    EXPECT_EQ(TurnStep, c.stepAfter);
    EXPECT_EQ(UiMode, c.mode);
    if (c.mode == UiTroopAmount) {
      EXPECT_EQ(IsChoiceOffered(7), c.cancelOffered);
    }
    const std::vector<std::string> spoken = Spoken();
    ASSERT_FALSE(spoken.empty());
    if (c.mode == UiTroopAmount) {
      EXPECT_EQ(BtlSide[0].SideTosi, 0);
      EXPECT_EQ(Gun[1].Troops, 8000) << "nothing leaves before the player's 出陣";
    } else {
      EXPECT_EQ(spoken.back(), U8(u8"荀彧: 許昌 を|守備隊で迎撃します。"));
      EXPECT_EQ(BtlSide[0].SideTosi, kTarget);
      EXPECT_EQ(BtlSide[0].SideTroops, 1000) << "the larger half of the garrison stays with the army's land";
    }
  }
}

TEST_F(CampaignSetUpTest, TroopPanelAmounts) {
  struct Case {
    std::int32_t usable;
    std::int32_t amounts[4];
  };
  // Choice i offers the usable men less i quarters, each rounded down. For 10001 the quarter is
  // 2500, which gives 7501, 5001 and 2501; for 3 it is 0, so all four choices are the same.
  const Case cases[] = {{7, {7, 6, 5, 4}}, {10001, {10001, 7501, 5001, 2501}}, {0, {0, 0, 0, 0}}, {3, {3, 3, 3, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.usable);
    Gun[1].Troops = c.usable;
    // Food exceeds the men by 100, so the amounts depend on the troops alone.
    Gun[1].Food = c.usable + 100;
    InitBtl(0, 1, kTarget);
    SelectSortieTroops();
    EXPECT_EQ(UiMode, UiTroopAmount);
    for (int i = 0; i < 4; ++i) {
      // The four amounts are offered even when they are 0 or equal.
      EXPECT_TRUE(IsChoiceOffered(i));
      EXPECT_EQ(SelValue[i], c.amounts[i]) << "choice " << i;
    }
    EXPECT_FALSE(IsChoiceOffered(4));
    EXPECT_TRUE(IsChoiceOffered(7));
    // The cancel choice carries -1, which no troop amount can be, as 0 men is a valid amount.
    EXPECT_EQ(SelValue[7], -1);
    EXPECT_EQ(LastStatus(), U8(u8" 出兵させる兵数を選んでください。\r\n"));
  }
}

}  // namespace
}  // namespace campaign_test
