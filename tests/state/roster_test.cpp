// Roster bookkeeping: seats and garrison slots rebuilt from the persons, seat closing, the
// administration, aide and income values, persons leaving play, and skill growth.
#include "state/roster.h"

#include <gtest/gtest.h>

#include <vector>

#include "blank_world.h"
#include "platform/scripted_random.h"

namespace {

// The warlord, city and person tables are globals, so each test starts by resetting them and then
// writes just the records it needs. The helpers set the persons' side (Place and Slot); seats and
// garrison slots stay empty until a test fills them or calls RebuildPlacement.
class RosterTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetWorld(); }
  // The raise tests install a script that lives on their own stack, so the pointer has to be
  // dropped before the next test can draw from it.
  void TearDown() override { platform::SetRandomSource(nullptr); }

  // A warlord of rank 2 whose chancellor (seat 0) has the given administration skill.
  static void MakeGun(int w, int chancellor, int naisei) {
    Gun[w].Rank = RankOfficial;
    Gun[w].Chancellor = static_cast<std::uint8_t>(chancellor);
    // SeatAt goes through MakeVassal, which sets all skills to 10, so the administration skill and
    // the leader's loyalty must be written after it. For the same reason a later SeatAt on the
    // chancellor would undo both.
    SeatAt(chancellor, w, 0).Naisei = static_cast<std::int8_t>(naisei);
    Syou[chancellor].Loyalty = LoyaltyLeader;
  }
  static TSyou& SeatAt(int p, int w, int seat) {
    TSyou& s = MakeVassal(p, w);
    s.Place = PlaceHQ;
    s.Slot = static_cast<std::int8_t>(seat);
    return s;
  }
  static TSyou& GarrisonAt(int p, int w, int city, int slot) {
    TSyou& s = MakeVassal(p, w);
    s.Place = static_cast<std::int8_t>(city);
    s.Slot = static_cast<std::int8_t>(slot);
    return s;
  }
  // Copies the whole row of seats, so that one comparison shows persons, gaps and placeholders
  // together.
  static std::vector<int> Seats(int w) {
    std::vector<int> seats;
    for (int k = 0; k < SeatCount; ++k) seats.push_back(Gun[w].Seat[k]);
    return seats;
  }
};

// The chancellor's 45 closes no seat, so the empty seats come out as 0 and not as the placeholder.
// Being counted and being placed are separate: persons 5, 6 and 9 fill no place and still count
// for warlord 1.
TEST_F(RosterTest, RebuildPlacesEveryAvailableVassal) {
  MakeGun(1, 1, 45);
  SeatAt(2, 1, 3);
  GarrisonAt(3, 1, 10, 0);
  GarrisonAt(4, 1, 10, 1);
  MakeVassal(5, 1).Place = PlaceHidden;  // hidden, still a vassal
  MakeVassal(6, 1).Place = PlaceNone;    // off the board, still a vassal
  SeatAt(7, 1, 4).Status = StDead;        // dead: neither placed nor counted
  GarrisonAt(8, GunNeutral, 20, 0);      // an independent officer holds his city
  SeatAt(9, 1, 12);                       // a seat outside the grid fills nothing
  Tosi[10].Officer1 = 99;                 // stale values are cleared first
  Gun[2].Seat[5] = 42;
  Gun[2].SyouCount = 7;

  RebuildPlacement();

  EXPECT_EQ(Seats(1), (std::vector<int>{1, 0, 0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(Tosi[10].Officer0, 3);
  EXPECT_EQ(Tosi[10].Officer1, 4);
  EXPECT_EQ(Tosi[20].Officer0, 8);
  EXPECT_EQ(Gun[1].SyouCount, 7);  // 1, 2, 3, 4, 5, 6 and 9
  EXPECT_EQ(Gun[2].Seat[5], 0);
  EXPECT_EQ(Gun[2].SyouCount, 0);
}

// Persons 2 and 3 both claim seat 2, and the higher number holds it after the rebuild. In city 5
// the local power 111 takes the first officer slot from person 4, while person 6 keeps the second.
TEST_F(RosterTest, RebuildGivesAContestedPlaceToTheHigherNumberAndToTheLocalPower) {
  MakeGun(1, 1, 45);
  SeatAt(2, 1, 2);
  SeatAt(3, 1, 2);
  GarrisonAt(4, 1, 5, 0);
  GarrisonAt(6, 1, 5, 1);
  Tosi[5].LocalPower = 111;

  RebuildPlacement();

  EXPECT_EQ(Gun[1].Seat[2], 3);
  EXPECT_EQ(Tosi[5].Officer0, 111);
  EXPECT_EQ(Tosi[5].Officer1, 6);
}

// Seat closing by the chancellor's administration: 0..9 closes four seats, 10..19 three,
// 20..29 two, 30..39 one, 40 and more none.
struct SeatCase {
  const char* what;
  int naisei;
  std::vector<int> occupied;  // seats 1..7 holding a person before the rebuild
  std::vector<int> expected;  // the eight seats after it (person p sits in seat p - 10 at first)
};

// Takes the reset and the helpers from RosterTest and adds the case parameter.
class SeatLimitTest : public RosterTest, public ::testing::WithParamInterface<SeatCase> {};

TEST_P(SeatLimitTest, ClosesFromSevenDownwards) {
  const SeatCase& c = GetParam();
  MakeGun(3, 1, c.naisei);
  // Person 10 + seat starts in that seat, so a number in the expected row tells where its holder
  // came from: 17 in seat 5 has moved down from seat 7.
  for (int seat : c.occupied) SeatAt(10 + seat, 3, seat);
  RebuildPlacement();
  EXPECT_EQ(Seats(3), c.expected);
  // A person who is moved must have his own Slot changed along with the warlord's seat, or the
  // next rebuild, which works from the persons, would start from the old place. Empty and closed
  // seats have no person to check.
  for (int k = 1; k < SeatCount; ++k) {
    const int p = Gun[3].Seat[k];
    if (p != 0 && p != SyouKanryou) {
      EXPECT_EQ(Syou[p].Slot, k) << "person " << p;
    }
  }
}

// The placeholder person who stands in a closed seat.
constexpr int X = SyouKanryou;

// With 25, seats 7 and 6 close: 17 goes to seat 5 and 16 to seat 4, the highest open gaps, and
// seat 3 stays empty. With 30 and a single gap, 17 goes all the way to seat 1. When seats 1 to 7
// are full nobody can move, so an occupied seat stays open even at administration 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeatLimitTest,
    ::testing::Values(
        SeatCase{"two_closed_persons_move_down", 25, {1, 2, 6, 7}, {1, 11, 12, 0, 16, 17, X, X}},
        SeatCase{"four_closed_all_seats_full_stay_open", 5, {1, 2, 3, 4, 5, 6, 7},
                 {1, 11, 12, 13, 14, 15, 16, 17}},
        SeatCase{"four_closed_empty_seats", 0, {1}, {1, 11, 0, 0, X, X, X, X}},
        SeatCase{"one_closed", 35, {1, 2, 3, 4, 5, 6, 7}, {1, 11, 12, 13, 14, 15, 16, 17}},
        SeatCase{"one_closed_to_the_only_gap", 30, {2, 3, 4, 5, 6, 7}, {1, 17, 12, 13, 14, 15, 16, X}},
        SeatCase{"three_closed", 19, {7}, {1, 0, 0, 0, 17, X, X, X}},
        SeatCase{"none_closed_at_forty", 40, {7}, {1, 0, 0, 0, 0, 0, 0, 17}}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

// Calls LimitGunSeats without a rebuild, on seats written by hand. With 35 one seat may be closed,
// so seat 7 gets the placeholder and the old closures in 4 and 5 become empty seats again.
TEST_F(RosterTest, LimitReopensSeatsAChancellorCanFill) {
  MakeGun(2, 1, 35);  // one seat to close
  Gun[2].Seat[4] = X;
  Gun[2].Seat[5] = X;
  Gun[2].Seat[7] = 0;
  LimitGunSeats(2);
  // Seat 0 is still 0 because no rebuild has placed the chancellor; the limit finds him through
  // the Chancellor field instead.
  EXPECT_EQ(Seats(2), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, X}));

  Syou[1].Naisei = 45;  // a = 0: earlier closures stay until the next rebuild
  LimitGunSeats(2);
  EXPECT_EQ(Gun[2].Seat[7], X);
}

// Administration 0 would close four seats and move the holder of seat 7 down into a gap, so an
// unchanged seat 7 shows that the call did nothing.
TEST_F(RosterTest, LimitLeavesDestroyedWarlordsAndDeadChancellorsAlone) {
  MakeGun(1, 1, 0);
  Gun[1].Rank = RankDestroyed;
  Gun[1].Seat[7] = 5;
  LimitGunSeats(1);
  EXPECT_EQ(Gun[1].Seat[7], 5);

  MakeGun(2, 2, 0);
  Syou[2].Status = StDead;
  Gun[2].Seat[7] = 6;
  LimitGunSeats(2);
  EXPECT_EQ(Gun[2].Seat[7], 6);

  Gun[3].Rank = RankOfficial;  // a chancellor number outside the person table
  Gun[3].Chancellor = 200;
  Gun[3].Seat[7] = 6;
  LimitGunSeats(3);
  EXPECT_EQ(Gun[3].Seat[7], 6);
}

// An administration below 0 counts like 0 to 9. The emperor's status would stop the call for
// another chancellor, so the court needs an exception to the rule tested above.
TEST_F(RosterTest, LimitActsForTheEmperorThoughHeIsNotInPlay) {
  Gun[GunKan].Rank = RankEmperor;
  Gun[GunKan].Chancellor = SyouTensi;  // status -1, administration -2: four seats close
  LimitGunSeats(GunKan);
  EXPECT_EQ(Seats(GunKan), (std::vector<int>{0, 0, 0, 0, X, X, X, X}));
}

// The seats add up to 30 + 20 + 5 = 55. Half points of the city cost are dropped before
// subtracting: 3 cities cost 13, leaving 42, and 12 cost 54, leaving 1. The result is held between
// 0 and 49, so 0 and 1 city both give 49 and 13 cities give 0.
struct AdminCase {
  int cities;
  int expected;
};

class AdminTest : public RosterTest, public ::testing::WithParamInterface<AdminCase> {};

TEST_P(AdminTest, SubtractsFourAndAHalfACity) {
  MakeGun(1, 1, 30);
  SeatAt(2, 1, 1).Naisei = 20;
  SeatAt(3, 1, 2).Naisei = 5;
  SeatAt(4, 1, 3).Status = StDead;  // counts nothing
  Syou[4].Naisei = 60;
  // The rebuild clears this value, then closes seat 7 again because the chancellor's 30 closes one
  // seat, so the placeholder is there when CalcGunAdmin adds up the seats.
  Gun[1].Seat[7] = X;               // the placeholder counts nothing
  Syou[X].Naisei = 60;
  Gun[1].TosiCount = static_cast<std::int16_t>(GetParam().cities);
  RebuildPlacement();
  CalcGunAdmin(1);
  EXPECT_EQ(Gun[1].Admin, GetParam().expected);
}

// 55 administration in the seats.
INSTANTIATE_TEST_SUITE_P(Cases, AdminTest,
                         ::testing::Values(AdminCase{0, 49}, AdminCase{1, 49}, AdminCase{3, 42},
                                           AdminCase{4, 37}, AdminCase{12, 1}, AdminCase{13, 0},
                                           AdminCase{33, 0}));

// Warlord 4 keeps the rank of a reset record, and the old value must survive instead of being set
// to 0.
TEST_F(RosterTest, AdminIsLeftAloneForAWarlordOutOfPlay) {
  Gun[4].Admin = 12;
  CalcGunAdmin(4);
  EXPECT_EQ(Gun[4].Admin, 12);
}

// Warlord 2 has nobody in seat 1, so his aide becomes the placeholder person and not 0.
TEST_F(RosterTest, TheAideIsSeatOneOrThePlaceholder) {
  Gun[1].Seat[1] = 14;
  SetGunAide(1);
  EXPECT_EQ(Gun[1].Aide, 14);
  SetGunAide(2);
  EXPECT_EQ(Gun[2].Aide, SyouKanryou);
}

// Income is a tenth of the summed development plus 1, here 50 / 10 + 1 = 6. The extra 1 depends on
// rank, not on cities: the rebel without a city gets 1, the wandering warlord 0, which also
// replaces his old 55.
TEST_F(RosterTest, IncomeComesFromOwnedCities) {
  Gun[1].Rank = RankOfficial;  // landed, 50 development: 5 + 1
  Tosi[1].Owner = 1;
  Tosi[1].Develop = 20;
  Tosi[2].Owner = 1;
  Tosi[2].Develop = 30;
  Gun[2].Rank = RankWandering;  // no cities
  Gun[2].Income = 55;
  Gun[3].Rank = RankKing;       // every city at 699: capped at 999
  for (int c = 3; c <= TosiLast; ++c) {
    Tosi[c].Owner = 3;
    Tosi[c].Develop = 699;
  }
  Gun[4].Rank = RankRebel;
  // These two cities were given to warlord 3 by the loop above and are taken from him here; the
  // rest still carry him far past the cap.
  Tosi[33].Owner = GunKan;      // the court's and independent cities count for nobody
  Tosi[32].Owner = GunNeutral;
  CalcGunIncome();
  EXPECT_EQ(Gun[1].Income, 6);
  EXPECT_EQ(Gun[2].Income, 0);
  EXPECT_EQ(Gun[3].Income, 999);
  EXPECT_EQ(Gun[4].Income, 1);
  EXPECT_EQ(Gun[5].Income, 0);  // out of play
}

// SetSyouDead takes the variable that names the person by reference and sets it to 0. Here that
// variable is the Chancellor field itself, so the number has to be read before it is cleared.
// Ruler also names person 5 but was not passed, so it keeps its value.
TEST_F(RosterTest, DeathEmptiesThePlaceAndTheNamingByte) {
  MakeGun(2, 5, 45);
  Gun[2].Ruler = 5;
  GarrisonAt(6, 2, 14, 1);
  RebuildPlacement();
  ASSERT_EQ(Gun[2].SyouCount, 2);

  SetSyouDead(Gun[2].Chancellor);
  EXPECT_EQ(Gun[2].Chancellor, 0);
  EXPECT_EQ(Gun[2].Ruler, 5);
  EXPECT_EQ(Gun[2].Seat[0], 0);
  EXPECT_EQ(Gun[2].SyouCount, 1);
  EXPECT_EQ(Syou[5].Status, StDead);
  EXPECT_EQ(Syou[5].SyouGun, 2);  // other fields keep their values
  EXPECT_EQ(SyouDirty, 1);

  // The naming variable may have different integer types: an unsigned byte above, a signed byte
  // here, an int in the next test.
  std::int8_t star_syou = 6;
  SetSyouDead(star_syou);
  EXPECT_EQ(star_syou, 0);
  EXPECT_EQ(Tosi[14].Officer1, 0);
  EXPECT_EQ(Gun[2].SyouCount, 0);
}

// Place holds a city number only for garrison officers. For hidden or absent persons it is a
// special value that must not be used as an index into the cities, and person 8 has no warlord
// whose count could fall.
TEST_F(RosterTest, DeathOfAPersonWithoutACityIndexesNothing) {
  MakeVassal(7, 1).Place = PlaceHidden;
  MakeVassal(8, 0).Place = PlaceNone;
  int p = 7;
  SetSyouDead(p);
  EXPECT_EQ(Syou[7].Status, StDead);
  EXPECT_EQ(p, 0);
  p = 8;
  SetSyouDead(p);
  EXPECT_EQ(Syou[8].Status, StDead);
}

// A refused call changes nothing: the naming variable keeps its number and SyouDirty stays 0.
TEST_F(RosterTest, DeathAcceptsOnlyRegularPersons) {
  MakeVassal(SyouRebels, 8);
  std::uint8_t p = SyouRebels;
  SetSyouDead(p);
  EXPECT_EQ(p, SyouRebels);
  EXPECT_EQ(Syou[SyouRebels].Status, StNormal);
  EXPECT_EQ(SyouDirty, 0);
}

// Merit is cut to full hundreds and loses one hundred more, but not below 0: 250 gives 100, 9999
// gives 9800, and 99 and -1 give 0. Fidelity 6 drops to 4, while 5 stays 5, so this is no plain
// cap at 4.
struct FreeCase {
  int merit;
  int fidelity;
  int expected_merit;
  int expected_fidelity;
};

class FreeTest : public RosterTest, public ::testing::WithParamInterface<FreeCase> {};

TEST_P(FreeTest, LeavesUnaffiliated) {
  TSyou& s = SeatAt(9, 4, 3);
  s.Merit = static_cast<std::int16_t>(GetParam().merit);
  s.Fidelity = static_cast<std::int8_t>(GetParam().fidelity);
  s.Status = StSick;
  Gun[4].Seat[3] = 9;
  // Changes just the person's record, which is why DismissSyou, tested below, has to clear the
  // seat or garrison slot and lower the vassal count as well.
  SetSyouFree(9);
  EXPECT_EQ(s.Merit, GetParam().expected_merit);
  EXPECT_EQ(s.Fidelity, GetParam().expected_fidelity);
  EXPECT_EQ(s.Place, PlaceNone);
  EXPECT_EQ(s.SyouGun, 0);
  EXPECT_EQ(s.Loyalty, LoyaltyUnaffiliated);
  EXPECT_EQ(s.Status, StNormal);
  EXPECT_EQ(Gun[4].Seat[3], 9);  // the caller clears the seat
}

INSTANTIATE_TEST_SUITE_P(Cases, FreeTest,
                         ::testing::Values(FreeCase{250, 6, 100, 4}, FreeCase{99, 5, 0, 5},
                                           FreeCase{-1, 3, 0, 3}, FreeCase{100, 6, 0, 4},
                                           FreeCase{9999, 1, 9800, 1}));

// Covers both kinds of place, a garrison slot and a seat. Merit follows the rule of SetSyouFree:
// 340 becomes 200.
TEST_F(RosterTest, DismissalClearsThePlaceAndFreesThePerson) {
  MakeGun(1, 1, 45);
  GarrisonAt(2, 1, 10, 0).Merit = 340;
  SeatAt(3, 1, 5);
  RebuildPlacement();
  ASSERT_EQ(Gun[1].SyouCount, 3);

  DismissSyou(2);
  EXPECT_EQ(Tosi[10].Officer0, 0);
  EXPECT_EQ(Gun[1].SyouCount, 2);
  EXPECT_EQ(Syou[2].SyouGun, 0);
  EXPECT_EQ(Syou[2].Merit, 200);

  DismissSyou(3);
  EXPECT_EQ(Gun[1].Seat[5], 0);
  EXPECT_EQ(Gun[1].SyouCount, 1);
}

// An independent officer has no warlord to dismiss him, so he keeps both his allegiance and his
// garrison slot.
TEST_F(RosterTest, DismissalNeedsAWarlord) {
  GarrisonAt(2, GunNeutral, 20, 0);
  RebuildPlacement();
  DismissSyou(2);
  EXPECT_EQ(Syou[2].SyouGun, GunNeutral);
  EXPECT_EQ(Tosi[20].Officer0, 2);
}

TEST_F(RosterTest, RevealingCopiesAllSixSkills) {
  TSyou& s = MakeVassal(4, 1);
  // Gives the skills the distinct values 3, 13, 23 and so on up to 53, so a skill copied to the
  // wrong index would show.
  for (int k = 0; k < SkillCount; ++k) s.Skill(k) = static_cast<std::int8_t>(10 * k + 3);
  RevealAllSyouSkills(4);
  for (int k = 0; k < SkillCount; ++k) EXPECT_EQ(s.KnownSkill[k], 10 * k + 3);
}

// A skill rise: an officer may first grow his weapon's skill (rnd(3) = 1), then one of six; anyone
// else one of strategy, administration, diplomacy; a leader may grow administration once more.
struct RiseCase {
  const char* what;
  int syou_class;
  int weapon;
  int loyalty;
  // Each pair is the bound of a draw and its result, in the order in which RaiseSyouSkill must ask
  // for them.
  std::vector<platform::ScriptedDraw> draws;
  std::vector<int> expected_skills;  // from 10 each
};

class RaiseTest : public RosterTest, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(RaiseTest, FollowsTheDraws) {
  const RiseCase& c = GetParam();
  TSyou& s = MakeVassal(30, 1, c.loyalty);
  s.SyouClass = static_cast<std::uint8_t>(c.syou_class);
  s.Weapon = static_cast<std::int8_t>(c.weapon);
  platform::ScriptedRandom script(c.draws);
  platform::SetRandomSource(&script);
  RaiseSyouSkill(30);
  std::vector<int> skills;
  for (int k = 0; k < SkillCount; ++k) skills.push_back(s.Skill(k));
  EXPECT_EQ(skills, c.expected_skills);
  // Checks the draws as well as the skills, since an extra or missing draw would shift the random
  // numbers of whatever draws next.
  EXPECT_EQ(script.Report(), "");
}

// Expected skills run in index order, with strategy, administration and diplomacy at 3, 4 and 5,
// so a civil draw k raises skill 3 + k. An officer without a usable weapon still makes the first
// draw, though it raises nothing. Loyalty -1 marks the leader, who draws once more at the end: in
// leader_grows_administration both draws hit skill 4, taking it from 10 to 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaiseTest,
    ::testing::Values(
        RiseCase{"bow_then_strategy", ClassBukan, 2, 4, {{3, 1}, {6, 3}}, {10, 10, 11, 11, 10, 10}},
        RiseCase{"spear_not_this_time", ClassBukan, 4, 4, {{3, 2}, {6, 0}}, {11, 10, 10, 10, 10, 10}},
        RiseCase{"axe_twice_on_strike", ClassBukan, 6, 4, {{3, 1}, {6, 0}}, {12, 10, 10, 10, 10, 10}},
        RiseCase{"sword", ClassBukan, 1, 4, {{3, 1}, {6, 5}}, {10, 11, 10, 10, 10, 11}},
        RiseCase{"no_weapon", ClassBukan, -1, 4, {{3, 1}, {6, 4}}, {10, 10, 10, 10, 11, 10}},
        RiseCase{"book_not_a_weapon", ClassBukan, 9, 4, {{3, 1}, {6, 4}}, {10, 10, 10, 10, 11, 10}},
        RiseCase{"civil_strategy", ClassBunkan, 0, 4, {{3, 0}}, {10, 10, 10, 11, 10, 10}},
        RiseCase{"civil_diplomacy", ClassBunkan, 0, 4, {{3, 2}}, {10, 10, 10, 10, 10, 11}},
        RiseCase{"unset_class", ClassNone, 0, 4, {{3, 1}}, {10, 10, 10, 10, 11, 10}},
        RiseCase{"leader_grows_administration", ClassBunkan, -1, -1, {{3, 1}, {3, 1}}, {10, 10, 10, 10, 12, 10}},
        RiseCase{"leader_not_this_time", ClassBukan, -1, -1, {{3, 0}, {6, 2}, {3, 0}}, {10, 10, 11, 10, 10, 10}}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

// The script lets all three rises happen, for weapon, general skill and administration, with each
// skill already at its limit. The draws are still used up when the rise has no effect.
TEST_F(RosterTest, RaisingNeverPassesSixtyNine) {
  TSyou& s = MakeVassal(30, 1, LoyaltyLeader);
  s.SyouClass = ClassBukan;
  s.Weapon = 0;
  for (int k = 0; k < SkillCount; ++k) s.Skill(k) = SkillMax;
  platform::ScriptedRandom script({{3, 1}, {6, 0}, {3, 1}});
  platform::SetRandomSource(&script);
  RaiseSyouSkill(30);
  for (int k = 0; k < SkillCount; ++k) EXPECT_EQ(s.Skill(k), SkillMax);
  EXPECT_EQ(script.Report(), "");
}

// The ability sum is 6 + 2 + 1 = 9. Valour is the mean of the three weapon skills without its
// fraction: 31 / 3 gives 10 and 33 / 3 gives 11.
TEST_F(RosterTest, AbilitySumsTruncate) {
  TSyou& s = MakeVassal(40, 1);
  s.Bu = 6;
  s.Chi = 2;
  s.Sei = 1;
  s.Kyouda = 10;
  s.Kensei = 10;
  s.Kyuujutu = 11;
  EXPECT_EQ(SumSyouAbility(40), 9);
  EXPECT_EQ(GetSyouValour(40), 10);
  s.Kyuujutu = 13;
  EXPECT_EQ(GetSyouValour(40), 11);
}

}  // namespace
