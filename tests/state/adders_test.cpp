// The clamped adders: clipping, the cases where an adder cannot act, merit's skill growth and the
// dilution of the military-farm rate.
#include "state/adders.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "blank_world.h"
#include "platform/scripted_random.h"

namespace {

// Runs the adders on a world reset before each test. An adder gets the wanted change by reference:
// when it acts, it clips the target into its range and writes back the change that really
// happened; when it cannot act, it leaves both alone. The tests therefore look at the field and at
// d together, and for persons also at SyouDirty. Random draws come from a script set as the
// source, and TearDown unsets it so that no later test draws from it.
class AddersTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetWorld(); }
  void TearDown() override { platform::SetRandomSource(nullptr); }
};

struct PersonCase {
  const char* what;
  int p;
  int status;
  int start;
  int request;
  int expected_value;
  int expected_d;  // equals the request when the adder cannot act
  bool acts;
};

class LoyaltyTest : public AddersTest, public ::testing::WithParamInterface<PersonCase> {};

TEST_P(LoyaltyTest, ClipsOrLeavesAlone) {
  const PersonCase& c = GetParam();
  // One case names a person outside the table. The test must not touch that record itself, but
  // still makes the call, which has to cope with the index.
  if (Syou.Contains(c.p)) {
    Syou[c.p].Status = static_cast<std::int8_t>(c.status);
    Syou[c.p].Loyalty = static_cast<std::int8_t>(c.start);
  }
  // A copy, because the adder overwrites it with the change it applied.
  int d = c.request;
  AddSyouLoyalty(c.p, d);
  EXPECT_EQ(d, c.expected_d);
  if (Syou.Contains(c.p)) {
    EXPECT_EQ(Syou[c.p].Loyalty, c.expected_value);
  }
  EXPECT_EQ(SyouDirty, c.acts ? 1 : 0);
}

// In the first case 5 + 3 is clipped to 6, so d comes back as 1. A request of 0 still clips: 9
// falls to 6 and d becomes -3. The negative loyalties of leaders and unaffiliated persons are
// markers rather than points on the scale, so adding to them or clipping them to 0 would destroy
// their meaning.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoyaltyTest,
    ::testing::Values(PersonCase{"capped at six", 7, StNormal, 5, 3, 6, 1, true},
                      PersonCase{"floored at zero", 7, StNormal, 2, -9, 0, -2, true},
                      PersonCase{"sick persons change too", 7, StSick, 3, 2, 5, 2, true},
                      PersonCase{"out of range pulled back by zero", 7, StNormal, 9, 0, 6, -3, true},
                      PersonCase{"ruler or chancellor", 7, StNormal, LoyaltyLeader, 3, -1, 3, false},
                      PersonCase{"unaffiliated", 7, StNormal, LoyaltyUnaffiliated, 3, -2, 3, false},
                      PersonCase{"dead", 7, StDead, 3, 1, 3, 1, false},
                      PersonCase{"special person", SyouRebels, StNormal, 3, 1, 3, 1, false},
                      PersonCase{"person 0", 0, StNormal, 3, 1, 3, 1, false},
                      PersonCase{"outside the table", 141, StNormal, 0, 1, 0, 1, false}),
    [](const auto& param_info) {
      std::string name = param_info.param.what;
      // GoogleTest allows only letters, digits and underscores in the names of parameterised
      // cases, so the spaces have to go.
      for (char& ch : name) if (ch == ' ') ch = '_';
      return name;
    });

// Merit: the change is clipped to 0..9999, and exactly one skill rises when the hundreds digit
// went up, however many hundreds were crossed. A civil person's rise is one draw rnd(3).
struct MeritCase {
  int start;
  int request;
  int expected_merit;
  // The change after clipping: from 9990 a request of 20 leaves 9.
  int expected_d;
  bool raises;
};

class MeritTest : public AddersTest, public ::testing::WithParamInterface<MeritCase> {};

TEST_P(MeritTest, ClipsAndRaisesOnce) {
  const MeritCase& c = GetParam();
  MakeVassal(7, 1, 4, c.start).SyouClass = ClassBunkan;
  platform::ScriptedRandom script({});
  // Scripts one draw from rnd(3) that answers 1, the answer that raises Naisei. In the cases
  // without a rise nothing is scripted.
  if (c.raises) script.Expect(3, 1);  // 内政
  platform::SetRandomSource(&script);
  int d = c.request;
  AddSyouMerit(7, d);
  EXPECT_EQ(Syou[7].Merit, c.expected_merit);
  EXPECT_EQ(d, c.expected_d);
  // The vassal starts with a Naisei of 10, so 11 means exactly one rise, even where several
  // hundreds were crossed.
  EXPECT_EQ(Syou[7].Naisei, c.raises ? 11 : 10);
  EXPECT_EQ(SyouDirty, 1);
  EXPECT_EQ(script.Report(), "");
}

// Going from 190 to 210 takes the hundreds from 1 to 2 and raises a skill. Going from 150 to 450
// crosses three hundreds and still raises once. From 9990 to 9999 they stay at 99, and from 250 to
// 150 they fall, so neither raises anything.
INSTANTIATE_TEST_SUITE_P(Cases, MeritTest,
                         ::testing::Values(MeritCase{190, 20, 210, 20, true},
                                           MeritCase{150, 300, 450, 300, true},
                                           MeritCase{9990, 20, 9999, 9, false},
                                           MeritCase{0, 99, 99, 99, false},
                                           MeritCase{99, 1, 100, 1, true},
                                           MeritCase{250, -100, 150, -100, false},
                                           MeritCase{30, -50, 0, -30, false}));

TEST_F(AddersTest, MeritCannotActWithoutMeritOrAvailability) {
  platform::ScriptedRandom script({});
  platform::SetRandomSource(&script);
  MakeVassal(7, 1, 4, -1);  // no merit yet
  MakeVassal(8, 1, 4, 150).Status = StNotInPlay;
  MakeVassal(SyouDoctor, 0, 4, 150);  // a visitor's merit is his visit counter
  // Besides the three persons prepared above, this tries person 0 and an index beyond the table,
  // neither of which may be read as a record.
  for (int p : {7, 8, SyouDoctor, 0, 200}) {
    int d = 60;
    AddSyouMerit(p, d);
    EXPECT_EQ(d, 60) << "person " << p;
  }
  EXPECT_EQ(Syou[7].Merit, -1);
  EXPECT_EQ(Syou[8].Merit, 150);
  EXPECT_EQ(Syou[SyouDoctor].Merit, 150);
  EXPECT_EQ(SyouDirty, 0);
  // The refusal has to come before any draw. A stray draw would shift the random sequence for
  // whatever follows.
  EXPECT_EQ(script.draws_made(), 0);
}

struct SkillCase {
  int start;
  int request;
  int expected;
};

// Needs no world: the adder works on a plain skill variable handed to it, without knowing whose it
// is.
class SkillTest : public ::testing::TestWithParam<SkillCase> {};

TEST_P(SkillTest, StaysInZeroToSixtyNine) {
  std::int8_t skill = static_cast<std::int8_t>(GetParam().start);
  // The request is a constant here, so unlike the other adders this one does not report the change
  // it applied.
  AddSyouSkill(skill, GetParam().request);
  EXPECT_EQ(skill, GetParam().expected);
}

// A request of 0 also pulls a stored value back into range: -2 becomes 0 and 75 becomes 69.
INSTANTIATE_TEST_SUITE_P(Cases, SkillTest,
                         ::testing::Values(SkillCase{68, 8, 69}, SkillCase{-2, 0, 0},
                                           SkillCase{75, 0, 69}, SkillCase{10, -20, 0},
                                           SkillCase{30, 5, 35}, SkillCase{69, 1, 69}));

TEST_F(AddersTest, FameClipsAndTheBonusGivesWay) {
  Gun[2].Fame = 900;
  Gun[2].FameBonus = 90;
  int d = 50;
  AddGunFame(2, d);
  EXPECT_EQ(Gun[2].Fame, 950);
  // Fame and bonus together may not pass 999: at a fame of 950 there is room for 999 - 950 = 49,
  // so the bonus drops from 90 to 49.
  EXPECT_EQ(Gun[2].FameBonus, 49);
  EXPECT_EQ(d, 50);

  d = 100;
  AddGunFame(2, d);
  EXPECT_EQ(Gun[2].Fame, 999);
  EXPECT_EQ(Gun[2].FameBonus, 0);
  // Only 49 of the 100 fitted below 999, and with the fame at its cap no room is left for a bonus.
  EXPECT_EQ(d, 49);

  Gun[GunKan].Fame = 10;
  d = -30;
  AddGunFame(GunKan, d);  // the court's authority
  EXPECT_EQ(Gun[GunKan].Fame, 0);
  EXPECT_EQ(d, -10);

  Gun[3].Fame = 100;
  Gun[3].FameBonus = 50;
  d = -20;
  AddGunFame(3, d);  // a fall leaves the bonus alone
  EXPECT_EQ(Gun[3].FameBonus, 50);
}

TEST_F(AddersTest, FameCannotActOutsideWarlordsOneToSeven) {
  // The neutral record exists in the table but is refused just like the indexes outside it.
  for (int w : {0, GunNeutral, 9, -1}) {
    int d = 5;
    AddGunFame(w, d);
    EXPECT_EQ(d, 5) << "warlord " << w;
  }
  EXPECT_EQ(Gun[0].Fame, 0);
  EXPECT_EQ(Gun[GunNeutral].Fame, 0);
}

TEST_F(AddersTest, FieldArmyTroopsDiluteTheFarmRateFirst) {
  Gun[1].Troops = 1000;
  Gun[1].FarmRate = 5;
  int d = 1000;
  AddTroops(0, 1, d);
  EXPECT_EQ(Gun[1].Troops, 2000);
  // The rate is spread over the larger army: 5 x 1000 / 2000 = 2.5. It has to be worked out from
  // the troops before the gain; with the 2000 already stored, 5 x 2000 / 3000 would round to 3.
  EXPECT_EQ(Gun[1].FarmRate, 2);  // 2.5 to the even neighbour
  EXPECT_EQ(d, 1000);

  // Taken literally, the formula would give 5 x 0 / 1000 = 0 and wipe out the rate, so an army
  // without troops is an exception.
  Gun[2].Troops = 0;
  Gun[2].FarmRate = 5;
  d = 1000;
  AddTroops(0, 2, d);
  EXPECT_EQ(Gun[2].Troops, 1000);
  EXPECT_EQ(Gun[2].FarmRate, 5);  // an empty army keeps its rate

  Gun[3].Troops = 999500;
  Gun[3].FarmRate = 10;
  d = 1000;
  AddTroops(0, 3, d);  // the dilution sees the clipped change
  // The cap of 999999 leaves room for 999999 - 999500 = 499.
  EXPECT_EQ(d, 499);
  EXPECT_EQ(Gun[3].Troops, 999999);
  EXPECT_EQ(Gun[3].FarmRate, 10);  // 9.995 rounds to 10

  Gun[4].Troops = 300;
  Gun[4].FarmRate = 40;
  d = -1000;
  AddTroops(0, 4, d);  // losses never change the rate
  // Only the 300 men who were there can be lost, and d says so.
  EXPECT_EQ(d, -300);
  EXPECT_EQ(Gun[4].Troops, 0);
  EXPECT_EQ(Gun[4].FarmRate, 40);
}

TEST_F(AddersTest, GarrisonTroopsIgnoreTheWarlord) {
  Tosi[5].Garrison = 20;
  int d = -50;
  // A city number other than 0 selects the garrison, and the warlord is then not consulted, not
  // even to refuse the neutral one. City 0 selects the warlord's field army.
  AddTroops(5, GunNeutral, d);
  EXPECT_EQ(Tosi[5].Garrison, 0);
  EXPECT_EQ(d, -20);
}

TEST_F(AddersTest, TroopsAndFoodCannotActOnTheNeutralRecordOrOutsideTheMap) {
  // The -1 shows whether the record was touched: had an adder acted, clipping would have lifted it
  // to at least 0.
  Gun[GunNeutral].Troops = -1;
  Gun[GunNeutral].Food = -1;
  for (auto add : {&AddTroops, &AddFood}) {
    // The last two pairs name a valid warlord with a city off the map. Such a call has to be
    // refused and must not fall back to that warlord's field army.
    for (auto [c, w] : {std::pair{0, GunNeutral}, std::pair{0, 0}, std::pair{34, 1}, std::pair{-1, 1}}) {
      int d = 700;
      add(c, w, d);
      EXPECT_EQ(d, 700) << "city " << c << " warlord " << w;
    }
  }
  EXPECT_EQ(Gun[GunNeutral].Troops, -1);
  EXPECT_EQ(Gun[GunNeutral].Food, -1);
  EXPECT_EQ(Gun[0].Troops, 0);
}

TEST_F(AddersTest, FoodClipsInFieldArmyAndCity) {
  Gun[GunKan].Food = 999000;
  int d = 5000;
  AddFood(0, GunKan, d);
  EXPECT_EQ(Gun[GunKan].Food, 999999);
  EXPECT_EQ(d, 999);

  Tosi[33].TosiFood = 100;
  d = -500;
  // City 33 is the highest accepted here, and warlord 0 does no harm because a city is named.
  AddFood(33, 0, d);
  EXPECT_EQ(Tosi[33].TosiFood, 0);
  EXPECT_EQ(d, -100);
}

// The city adders and the city count share one pattern: index check, then clipping. The case's
// name says which field it targets; an index outside the table must leave d as requested.
struct CityCase {
  // The first word selects the field that is filled and checked, so a new case has to begin with
  // support, develop or count to be checked beyond d.
  const char* what;
  void (*add)(int, int&);
  // A city for the support and develop cases, a warlord for the count cases.
  int index;
  int start;
  int request;
  int expected_value;
  int expected_d;
};

class CityAdderTest : public AddersTest, public ::testing::WithParamInterface<CityCase> {};

// The target fields may differ in integer type, so the cast is made to whatever type the field
// has.
template <typename T>
void Put(T& field, int v) { field = static_cast<T>(v); }

TEST_P(CityAdderTest, Clips) {
  const CityCase& c = GetParam();
  const std::string_view kind = c.what;
  // The index is looked up in both tables, but only the table belonging to the case's kind is
  // used. An index outside it skips the field checks and leaves the check on d.
  const bool city = Tosi.Contains(c.index);
  const bool gun = Gun.Contains(c.index);
  if (kind.starts_with("support") && city) Put(Tosi[c.index].Support, c.start);
  if (kind.starts_with("develop") && city) Put(Tosi[c.index].Develop, c.start);
  if (kind.starts_with("count") && gun) Put(Gun[c.index].TosiCount, c.start);
  int d = c.request;
  c.add(c.index, d);
  EXPECT_EQ(d, c.expected_d);
  if (kind.starts_with("support") && city) {
    EXPECT_EQ(Tosi[c.index].Support, c.expected_value);
  }
  if (kind.starts_with("develop") && city) {
    EXPECT_EQ(Tosi[c.index].Develop, c.expected_value);
  }
  if (kind.starts_with("count") && gun) {
    EXPECT_EQ(Gun[c.index].TosiCount, c.expected_value);
  }
}

// The upper limits differ: 100 for support, 699 for development and 33 for the city count. With
// development at 690 a request of 20 therefore applies 9. The neutral record's count of -1 must
// stay as it is, while the court's count is changed like any warlord's.
INSTANTIATE_TEST_SUITE_P(
    Cases, CityAdderTest,
    ::testing::Values(CityCase{"support_capped", &AddTosiSupport, 12, 95, 10, 100, 5},
                      CityCase{"support_floored", &AddTosiSupport, 1, 3, -10, 0, -3},
                      CityCase{"support_city_0", &AddTosiSupport, 0, 50, 10, 50, 10},
                      CityCase{"support_city_34", &AddTosiSupport, 34, 50, 10, 50, 10},
                      CityCase{"develop_capped", &AddTosiDevelop, 33, 690, 20, 699, 9},
                      CityCase{"develop_floored", &AddTosiDevelop, 7, 40, -50, 0, -40},
                      CityCase{"develop_city_0", &AddTosiDevelop, 0, 40, 5, 40, 5},
                      CityCase{"count_capped", &AddGunTosiCount, 1, 32, 5, 33, 1},
                      CityCase{"count_court", &AddGunTosiCount, GunKan, 1, -2, 0, -1},
                      CityCase{"count_neutral", &AddGunTosiCount, GunNeutral, -1, 1, -1, 1}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

// The farm rate is held in single precision before rounding: 64 x 167969 / 524391 is
// 20.50000095..., which single precision holds as 20.5, rounded to the even 20.
struct DiluteCase {
  int rate;
  // The strength before the gain, so the divisor is troops + added.
  int troops;
  int added;
  int expected;
};

class DiluteTest : public AddersTest, public ::testing::WithParamInterface<DiluteCase> {};

TEST_P(DiluteTest, RoundsHalvesToEven) {
  const DiluteCase& c = GetParam();
  Gun[6].FarmRate = static_cast<std::int8_t>(c.rate);
  Gun[6].Troops = c.troops;
  DiluteFarmRate(6, c.added);
  EXPECT_EQ(Gun[6].FarmRate, c.expected);
  // DiluteFarmRate changes the rate alone; adding the men is left to the caller.
  EXPECT_EQ(Gun[6].Troops, c.troops);
}

// Halves go to the even neighbour in both directions: 2.5 falls to 2, while 1.5 rises to 2 and
// 37.5 to 38. The case with 64 has the divisor 167969 + 356422 = 524391. Gains of 0 or less leave
// the rate alone, where the bare formula would turn 40 x 1000 / 500 into 80.
INSTANTIATE_TEST_SUITE_P(Cases, DiluteTest,
                         ::testing::Values(DiluteCase{5, 1000, 1000, 2},     // 2.5
                                           DiluteCase{3, 1000, 1000, 2},     // 1.5
                                           DiluteCase{75, 1000, 1000, 38},   // 37.5
                                           DiluteCase{50, 3000, 1000, 38},   // 37.5
                                           DiluteCase{100, 999999, 999999, 50},
                                           DiluteCase{64, 167969, 356422, 20},
                                           DiluteCase{1, 1, 999999, 0},
                                           DiluteCase{40, 1000, 0, 40},
                                           DiluteCase{40, 1000, -500, 40},
                                           DiluteCase{0, 1000, 1000, 0}));

TEST_F(AddersTest, DiluteIgnoresWarlordsOutsideTheTable) {
  DiluteFarmRate(9, 1000);
  DiluteFarmRate(-1, 1000);
  Gun[GunNeutral].Troops = -1;
  // The neutral rate starts at -1, so a dilution that acted on this record and rounded or clipped
  // the rate to 0 would show.
  Gun[GunNeutral].FarmRate = -1;
  DiluteFarmRate(GunNeutral, 1000);
  EXPECT_EQ(Gun[GunNeutral].FarmRate, -1);
}

}  // namespace

namespace {

// Targets and requests at the extremes of 32 bits: the sum is never taken in 32 bits, the target
// ends inside its range and the applied change is what really happened.
TEST_F(AddersTest, ExtremeValuesAndRequestsNeverOverflow) {
  struct Case {
    const char* what;
    std::int32_t start;
    int request;
    std::int32_t expected;
    // Not always start plus request clipped: where the real change does not fit an int, d holds
    // the nearest value that does.
    int expected_d;
  };
  // Lifting -2^31 to 0 is a change of 2^31, one more than an int can hold, so d stops at
  // INT32_MAX. From -2^31 + 1 the change just fits. That last case also shows a requested loss
  // coming back as a gain, because the clipping outweighs the request.
  const Case cases[] = {
      {"a garrison of -2^31 pulled up to 0", INT32_MIN, 0, 0, INT32_MAX},
      {"a garrison of 2^31-1 pulled down", INT32_MAX, 0, 999999, 999999 - INT32_MAX},
      {"a huge gain on a full store", 999999, INT32_MAX, 999999, 0},
      {"a huge loss", 500, INT32_MIN, 0, -500},
      {"a huge loss on -2^31+1", -2147483647, INT32_MIN, 0, 2147483647},
  };
  // Garrison, field army food and field army troops share the range 0 to 999999, so one row of
  // numbers serves all three.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Tosi[10].Garrison = c.start;
    int d = c.request;
    AddTroops(10, 0, d);
    EXPECT_EQ(Tosi[10].Garrison, c.expected);
    EXPECT_EQ(d, c.expected_d);

    Gun[2].Food = c.start;
    d = c.request;
    AddFood(0, 2, d);
    EXPECT_EQ(Gun[2].Food, c.expected);
    EXPECT_EQ(d, c.expected_d);

    Gun[2].Troops = c.start;
    // A rate of 0 stays 0 under dilution, which keeps the farm rate out of a test that is about
    // the troop sums.
    Gun[2].FarmRate = 0;
    d = c.request;
    AddTroops(0, 2, d);
    EXPECT_EQ(Gun[2].Troops, c.expected);
    EXPECT_EQ(d, c.expected_d);
  }
}

}  // namespace
