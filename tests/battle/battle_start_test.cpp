// The start of a battle: whether it is shown, the commanders' march, the sides' morale and
// tactics, the court's judgement, and the order buttons of the first and later battle turns.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_machine.h"
#include "battle_fixture.h"
#include "platform/scripted_random.h"
#include "ui/main_window.h"

namespace battle_test {
namespace {

struct MoraleCase {
  const char* name;
  bool chancellor_leads;  // the player's chancellor 11 is side 0's vanguard
  bool defender_led;      // side 1 has its vanguard 21
  // Draws in the order the game asks for them: rnd(15) for side 0, rnd(6) only when the chancellor
  // leads, then rnd(15) for side 1.
  int draw0, draw_chancellor, draw1;
  int morale0, morale1;
};

class StartMoraleTest : public BattleTest, public ::testing::WithParamInterface<MoraleCase> {};

// Valour 30 gives 18; 30 and a draw of 0..14; 15 with a commander; 7 for the interceptor; 5 and a
// draw of 0..5 with the chancellor; 10 for warlord 1. Person 0's valour -2 gives -1.
TEST_P(StartMoraleTest, MoraleOfEachSide) {
  const MoraleCase& c = GetParam();
  // Person 11 stays vanguard in every case; only the office moves to 12, so the chancellor's bonus
  // is the one thing that changes for side 0.
  Gun[kPlayer].Chancellor = c.chancellor_leads ? 11 : 12;
  // A vanguard of 0 is an empty post: side 1 loses the 15 for a commander, and its valour is read
  // from person 0.
  if (!c.defender_led) BtlSide[1].Vanguard = 0;
  platform::ScriptedRandom script({});
  script.Expect(15, c.draw0);
  if (c.chancellor_leads) script.Expect(6, c.draw_chancellor);
  script.Expect(15, c.draw1);
  platform::SetRandomSource(&script);
  // The player takes part, so StartBtl stops at the first order, and the morale read below is
  // still the starting value.
  StartBtl();
  EXPECT_EQ(BtlSide[0].Morale, c.morale0);
  EXPECT_EQ(BtlSide[1].Morale, c.morale1);
  EXPECT_EQ(script.Report(), "");
}

// Plain: side 0 has 18 + 30 + 4 + 15 + 10 = 77 and side 1 has 18 + 30 + 0 + 15 + 7 = 70.
// ChancellorLeads adds 5 + 3 to side 0: 18 + 30 + 0 + 15 + 10 + 8 = 81. DefenderWithoutCommanders
// leaves side 1 with -1 + 30 + 9 + 7 = 45.
INSTANTIATE_TEST_SUITE_P(Morale, StartMoraleTest,
                         ::testing::Values(MoraleCase{"Plain", false, true, 4, 0, 0, 77, 70},
                                           MoraleCase{"ChancellorLeads", true, true, 0, 3, 14, 81, 84},
                                           MoraleCase{"DefenderWithoutCommanders", false, false, 0, 0, 9, 73, 45}),
                         [](const ::testing::TestParamInfo<MoraleCase>& param_info) { return std::string(param_info.param.name); });

TEST_F(BattleTest, TacticsComeFromTheStaffOfficerAndTheSumIsCapped) {
  MakeCommander(12, kPlayer, Sjis(u8"荀彧"));
  BtlSide[0].Staff = 12;
  Syou[11].Heihou = 30;
  Syou[12].Heihou = 50;
  MakeCommander(22, kEnemy, Sjis(u8"孔明"));
  BtlSide[1].Staff = 22;
  Syou[21].Heihou = 69;
  Syou[22].Heihou = 69;
  StartBtl();
  // Side 0 takes the staff officer's 50, not the vanguard's 30, and its sum 30 + 50 = 80 stays
  // under the cap. Side 1 would reach 69 + 69 = 138 and is held at 100.
  EXPECT_EQ(BtlSide[0].Gunbai, 50);
  EXPECT_EQ(BtlSide[0].StratSum, 80);
  EXPECT_EQ(BtlSide[1].Gunbai, 69);
  EXPECT_EQ(BtlSide[1].StratSum, 100);
}

// The march costs 7 health; a staff officer who dies of it leaves his post, and the interceptor's
// commanders can always change sides.
TEST_F(BattleTest, TheMarchCostsHealthAndADeadCommanderLeavesHisPost) {
  MakeCommander(22, kEnemy, Sjis(u8"孔明"));
  BtlSide[1].Staff = 22;
  // Exactly the cost of the march: 7 - 7 leaves 0, and he dies, while vanguard 21 comes through
  // with 53.
  Syou[22].Health = 7;
  // The answer has to be lined up first, because the window opens and closes inside StartBtl.
  AnswerWith(Form2->btnSKOk);  // the news of his death
  StartBtl();
  EXPECT_EQ(Syou[21].Health, 53);
  EXPECT_LT(Syou[22].Status, 0);
  EXPECT_EQ(BtlSide[1].Staff, 0);
  EXPECT_EQ(BtlSide[1].Vanguard, 21);
  EXPECT_EQ(BtlSide[1].CmdStatus[0], CmdCanTurn);
}

struct DisplayCase {
  const char* name;
  int side0_gun;
  int atk_side;
  int defence_type;
  bool shown;
};

class DisplayTest : public BattleTest, public ::testing::WithParamInterface<DisplayCase> {};

// Shown only when the player is side 0 and attacks or defends; a shown battle interrupts the turn.
TEST_P(DisplayTest, ShownWhenThePlayerTakesPart) {
  const DisplayCase& c = GetParam();
  BtlSide[0].SideGun = static_cast<std::uint8_t>(c.side0_gun);
  BtlState.AtkSide = static_cast<std::int8_t>(c.atk_side);
  // The two sides are numbered 0 and 1, so the defender is 1 - atk_side; the side kinds below must
  // agree with these roles.
  BtlState.DefSide = static_cast<std::int8_t>(1 - c.atk_side);
  BtlSide[0].SideKind = c.atk_side == 0 ? SideInvading : SideIntercepting;
  BtlSide[1].SideKind = c.atk_side == 0 ? SideIntercepting : SideInvading;
  BtlState.DefenceType = static_cast<std::int8_t>(c.defence_type);
  // TurnStep and Busy start with values that a shown battle changes, to TurnSuspended and 0, and
  // that one not shown must leave alone.
  TurnStep = TurnWarDone;
  Busy = 1;
  OtherwiseWhenIdle(ui_test::AnswerPatiently);  // a battle not shown runs through its settlement
  StartBtl();
  EXPECT_EQ(BtlState.BtlDisplay, c.shown ? 1 : 0);
  EXPECT_EQ(TurnStep, c.shown ? TurnSuspended : TurnWarDone);
  EXPECT_EQ(Busy, c.shown ? 0 : 1);
  if (c.shown) {
    EXPECT_EQ(UiMode, UiBtlOrder);
  } else {
    EXPECT_NE(UiMode, UiBtlOrder) << "no order is awaited";
    EXPECT_FALSE(main_->timBtlWait.Enabled());
  }
}

// The player's four cases cover an attack and each defence type from 0 to 2. ComputersFight
// repeats the values of PlayerAttacks with warlord 3 on side 0, so only the warlord decides that
// it is not shown.
INSTANTIATE_TEST_SUITE_P(Display, DisplayTest,
                         ::testing::Values(DisplayCase{"PlayerAttacks", 1, 0, 0, true},
                                           DisplayCase{"PlayersFieldArmyDefends", 1, 1, 1, true},
                                           DisplayCase{"PlayersFieldArmyInTheCity", 1, 1, 2, true},
                                           DisplayCase{"PlayersGarrisonDefends", 1, 1, 0, true},
                                           DisplayCase{"ComputersFight", 3, 0, 0, false}),
                         [](const ::testing::TestParamInfo<DisplayCase>& param_info) { return std::string(param_info.param.name); });

struct OrderCase {
  const char* name;
  bool player_attacks;
  bool later_turn;
  // Captions are kept as UTF-8 and converted with Sjis for the comparison; a caption of two dashes
  // goes with a button that is switched off.
  const char8_t* u1;
  const char8_t* u2;
  bool u1_on, u2_on;
};

class OrderButtonsTest : public BattleTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderButtonsTest, OrdersOfTheBattleTurn) {
  const OrderCase& c = GetParam();
  // The fixture starts with the player attacking, so only the defender's case has to swap the
  // roles, and both state and side kinds change together.
  if (!c.player_attacks) {
    BtlState.AtkSide = 1;
    BtlState.DefSide = 0;
    BtlSide[0].SideKind = SideIntercepting;
    BtlSide[1].SideKind = SideInvading;
    BtlState.DefenceType = 1;
  }
  StartBtl();
  // Opening the next battle turn directly skips the scene that the first order would play on the
  // timer.
  if (c.later_turn) StartBtlRound();
  EXPECT_EQ(UiMode, UiBtlOrder);
  EXPECT_EQ(main_->sbnU1.Caption(), Sjis(c.u1));
  EXPECT_EQ(main_->sbnU2.Caption(), Sjis(c.u2));
  EXPECT_EQ(main_->sbnUOk.Caption(), Sjis(u8"総退却"));
  EXPECT_EQ(main_->sbnU1.Enabled(), c.u1_on);
  EXPECT_EQ(main_->sbnU2.Enabled(), c.u2_on);
  EXPECT_TRUE(main_->sbnUOk.Enabled());
  // Each opened battle turn asks for orders once, so StartBtl and StartBtlRound together give 2,
  // while the line announcing the battle must still appear only once.
  EXPECT_EQ(StatusCount(Sjis(u8" 作戦行動をどうぞ。")), c.later_turn ? 2 : 1);
  EXPECT_EQ(StatusCount(Sjis(u8" 戦闘開始!!! \r\n")), 1);
}

// Just one of the first two buttons is on at a time: the second in the first turn, the first in a
// later one. The total retreat is on in both.
INSTANTIATE_TEST_SUITE_P(Orders, OrderButtonsTest,
                         ::testing::Values(OrderCase{"AttackerFirstTurn", true, false, u8"－－", u8"侵攻", false, true},
                                           OrderCase{"DefenderFirstTurn", false, false, u8"－－", u8"迎撃出陣", false, true},
                                           OrderCase{"LaterTurn", true, true, u8"戦闘", u8"－－", true, false}),
                         [](const ::testing::TestParamInfo<OrderCase>& param_info) { return std::string(param_info.param.name); });

struct CourtCase {
  const char* name;
  int atk_rank;
  bool imperial_target;
  bool director_is_ours;
  bool capital_ours;
  bool defender_holds_capital;
  int defender_rank;
  int rank_after;
};

class CourtTest : public BattleTest, public ::testing::WithParamInterface<CourtCase> {};

// The player (warlord 1, one city) attacks warlord 2; the emperor stays in city 9.
TEST_P(CourtTest, TheCourtJudgesTheAttacker) {
  const CourtCase& c = GetParam();
  Gun[kPlayer].Rank = static_cast<std::int8_t>(c.atk_rank);
  Gun[kPlayer].TosiCount = 1;
  Gun[kEnemy].Rank = static_cast<std::int8_t>(c.defender_rank);
  Gun[GunKan].CampTosi = 9;
  // The treaty value is 300 plus the number of the director's warlord: the player in one case,
  // warlord 3 in the others.
  Gun[GunKan].Treaty = static_cast<std::int16_t>(c.director_is_ours ? 300 + kPlayer : 300 + 3);
  // capital_ours is looked at first, then defender_holds_capital; when neither is set, warlord 3
  // owns the emperor's city.
  Tosi[9].Owner = c.capital_ours ? kPlayer : c.defender_holds_capital ? kEnemy : 3;
  Tosi[kTarget].Imperial = c.imperial_target ? 1 : 0;
  BoundRandom random;  // rnd(3) gives 0: no court scene
  platform::SetRandomSource(&random);
  StartBtl();
  EXPECT_EQ(Gun[kPlayer].Rank, c.rank_after);
}

// An imperial target makes the attacker a rebel unless the director or the capital is his, or he
// is a king already. A defender who holds the capital or is abdicating has the same effect
// although the target is an ordinary city. Where nothing is judged, rank_after equals atk_rank.
INSTANTIATE_TEST_SUITE_P(
    Court, CourtTest,
    ::testing::Values(CourtCase{"AttackOnTheImperialCity", RankOfficial, true, false, false, false, RankKing, RankRebel},
                      CourtCase{"TheDirectorIsOurs", RankWandering, true, true, false, false, RankKing, RankWandering},
                      CourtCase{"DefenderHoldsTheCapital", RankOfficial, false, false, false, true, RankKing, RankRebel},
                      CourtCase{"DefenderAbdicating", RankOfficial, false, false, false, false, RankAbdicating,
                                RankRebel},
                      CourtCase{"AKingIsNotJudged", RankKing, true, false, false, false, RankKing, RankKing},
                      CourtCase{"TheCapitalIsOurs", RankOfficial, true, false, true, false, RankKing, RankOfficial},
                      CourtCase{"AnOrdinaryWar", RankOfficial, false, false, false, false, RankKing, RankOfficial}),
    [](const ::testing::TestParamInfo<CourtCase>& param_info) { return std::string(param_info.param.name); });

// With the Director of the Secretariat a vassal of the attacker and the draw of 1, the court scene:
// eleven lines with the OK button.
TEST_F(BattleTest, TheCourtSceneWhenTheDirectorTurnsTheEmperorsAnger) {
  Gun[kPlayer].Rank = RankOfficial;
  Gun[GunKan].CampTosi = 9;
  Gun[GunKan].Treaty = 300 + kPlayer;
  // Person 12 sits in the court's chancellor seat but is made a commander of the player below,
  // which is what ties the director to the attacker.
  Gun[GunKan].Seat[SeatChancellor] = 12;
  MakeCommander(12, kPlayer, Sjis(u8"荀彧"));
  Tosi[kTarget].Imperial = 1;
  BoundRandom random;
  // Every rnd(3) gives 1 here, where CourtTest leaves it at 0 and so gets no scene.
  random.Cycle(3, {1});
  platform::SetRandomSource(&random);
  for (int i = 0; i < 11; ++i) AnswerWith(Form2->btnSKOk);
  StartBtl();
  // No answer may be left over, so the scene has at least eleven windows; the count of transcript
  // entries below also rules out a twelfth line.
  EXPECT_EQ(StepsLeft(), 0u);
  int lines = 0;
  for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
    if (e.source == "person window") ++lines;
  }
  EXPECT_EQ(lines, 11);
  // Attacking the imperial city would otherwise cost him his rank, as in AttackOnTheImperialCity;
  // after the scene it is unchanged.
  EXPECT_EQ(Gun[kPlayer].Rank, RankOfficial);
}

}  // namespace
}  // namespace battle_test
