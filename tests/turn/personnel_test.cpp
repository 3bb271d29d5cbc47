// The personnel commands on real rosters: the player's two-click moves between seats and garrison
// slots with their refusals, the swap under them and its guards, the computer's MoveSyouTo, and
// what a click on a unit means in each interaction mode. After every step the whole roster is
// checked: every person in play stands in exactly one seat or slot, the one his record names.
#include "turn/personnel.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../state/scenario_fixture.h"
#include "battle/battle_state.h"
#include "platform/events.h"
#include "state/roster.h"
#include "turn/turns.h"
#include "ui/main_window.h"
#include "ui/map_sel.h"
#include "ui/other_windows.h"
#include "ui/ui_modes.h"
#include "roster_check.h"
#include "world_fixture.h"

namespace {

using turn_test::RosterSound;

// Everything a move may change, for comparing a world before and after a step.
struct Roster {
  // Indexed by person number, from record 0 up to and including SyouSentinel, so a stray write to
  // the record behind "nobody" shows up as a difference too.
  std::vector<std::tuple<int, int, int>> persons;  // place, slot, warlord
  // Flattened: seat k of warlord w stands at w * SeatCount + k.
  std::vector<int> seats;
  // Two entries for a city: slot 0 of city c at 2 * c, slot 1 at 2 * c + 1.
  std::vector<int> officers;
  friend bool operator==(const Roster&, const Roster&) = default;
};

// Copies the values, so the result stays as it was while the world moves on. A test takes it just
// before the step under test and compares it with a fresh one afterwards; equality then means that
// no person, seat or slot changed.
Roster TakeRoster() {
  Roster r;
  for (int p = 0; p <= SyouSentinel; ++p) r.persons.emplace_back(Syou[p].Place, Syou[p].Slot, Syou[p].SyouGun);
  for (int w = 0; w <= GunLast; ++w) {
    for (int k = 0; k < SeatCount; ++k) r.seats.push_back(Gun[w].Seat[k]);
  }
  for (int c = 0; c <= TosiLast; ++c) {
    r.officers.push_back(Tosi[c].Officer0);
    r.officers.push_back(Tosi[c].Officer1);
  }
  return r;
}

// ---- Picks as the hit tests make them ----

TMapSel SeatPick(int w, int k) {
  // City 0 stands for the headquarters. The person is read from the seat now, so a pick built
  // before a change keeps naming the old holder; build it after the world is prepared.
  return TMapSel{static_cast<std::int16_t>(w), 0, Gun[w].Seat[k], static_cast<std::int16_t>(k)};
}
TMapSel CityPick(int c, int s) {
  // The warlord is the city's present owner, not the player, which is how a pick of a foreign city
  // comes to carry a foreign warlord. The city must exist: check the -1 of City or ForeignCity
  // before calling.
  return TMapSel{Tosi[c].Owner, static_cast<std::int16_t>(c), Tosi[c].Officer(s), static_cast<std::int16_t>(s)};
}

class PersonnelTest : public turn_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    scenario_test::Build(1);
    // Installed after Build, here and wherever a test builds again, so that the script is the
    // source in force when the commands run.
    platform::SetRandomSource(&script_);  // the commands draw nothing
    Syou[SyouKanryou].Name = Sjis(u8"文官");
    main_ = std::make_unique<TForm1>();
    main_->ShowMainScreen();
    // The player's warlord is the acting and the shown one, and no pick is waiting: the state from
    // which a first click begins a move.
    PlayerGun = 1;
    ActGun = 1;
    ShownGun = 1;
    UiMode = UiIdle;
    MapSelIdx = 0;
    ActCount = 0;
    Busy = 0;
    GunDirty = 0;
    CreateOtherWindows();  // the info window's options at their defaults: the horse gallops
    // A fatal failure in SetUp keeps the test body from running, so no test works on a roster that
    // was broken from the start; TearDown still runs.
    ASSERT_TRUE(RosterSound()) << "the scenario's own roster";
    // Cleared last, so that StatusLines and LastStatus see nothing from the set-up.
    platform::GetTranscript().Clear();
  }
  void TearDown() override {
    DestroyOtherWindows();
    // A test that stops between the two clicks of a move leaves this timer running; it is switched
    // off while its form still exists.
    main_->timBtlWait.SetEnabled(false);
    main_.reset();
    WorldTest::TearDown();
  }

  // A click on the unit the hit test found: it fills the current entry, then the dispatcher runs.
  static void Click(const TMapSel& pick) {
    // MapSelIdx is 0 before a first pick and 1 while a move waits for its target, so two clicks
    // fill MapSel[0] and then MapSel[1]. The index is moved by the handler, not here.
    MapSel[MapSelIdx] = pick;
    HandleSyouClick();
  }

  // The status lines shown, in UTF-8.
  static std::vector<std::string> StatusLines() {
    std::vector<std::string> lines;
    for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
      if (e.source == "status") lines.push_back(platform::cp932::ToUtf8(e.text));
    }
    return lines;
  }
  static std::string LastStatus() {
    const std::vector<std::string> lines = StatusLines();
    // With nothing shown the result is an empty string, so a comparison with an expected line
    // fails normally instead of reading the back of an empty vector.
    return lines.empty() ? std::string() : lines.back();
  }
  static std::string NameOf(int p) { return scenario_test::NameOf(p); }

  // A seat of the player's headquarters 1..7 whose person is a regular vassal of the given class
  // (0: any class); -1 when there is none.
  static int VassalSeat(int syou_class = 0) {
    // The lowest matching seat is returned, so calls repeated on an unchanged roster name the same
    // person.
    for (int k = 1; k < SeatCount; ++k) {
      const int p = Gun[PlayerGun].Seat[k];
      // An empty seat holds 0 and drops out here together with the bureaucrat and others outside
      // the regular range.
      if (p < SyouFirst || p > SyouRegularLast) continue;
      if (syou_class == 0 || Syou[p].SyouClass == syou_class) return k;
    }
    return -1;
  }
  static int EmptySeat() {
    for (int k = 1; k < SeatCount; ++k) {
      if (Gun[PlayerGun].Seat[k] == 0) return k;
    }
    return -1;
  }
  // A city of warlord w (without a local power) whose slot s holds a regular person (occupied) or
  // nobody; -1 when there is none.
  static int City(int w, int s, bool occupied) {
    for (int c = TosiFirst; c <= TosiLast; ++c) {
      if (Tosi[c].Owner != w || Tosi[c].LocalPower != 0) continue;
      const int q = Tosi[c].Officer(s);
      // The two questions are not opposites: a slot held by someone outside the regular range
      // counts neither as occupied nor as free.
      if (occupied ? (q >= SyouFirst && q <= SyouRegularLast) : q == 0) return c;
    }
    return -1;
  }
  static int ForeignCity() {
    for (int c = TosiFirst; c <= TosiLast; ++c) {
      // Independent cities count as foreign too. The commander slot must be filled, because
      // ForeignPerson takes its person from there.
      if (Tosi[c].Owner != PlayerGun && Tosi[c].LocalPower == 0 && Tosi[c].Officer0 != 0) return c;
    }
    return -1;
  }

  // The world's own empty seat or garrison slot for a move, made when the scenario has none.
  int FreeSeat() {
    int k = EmptySeat();
    if (k < 0) {
      // Send the last seated vassal to a garrison slot: an empty seat results.
      const int c = City(PlayerGun, 1, false);
      k = VassalSeat(ClassBukan);
      // EXPECT and not ASSERT: gtest's fatal assertions need a function returning void.
      EXPECT_GE(c, 0);
      MapSel[0] = SeatPick(PlayerGun, k);
      MapSel[1] = CityPick(c, 1);
      // The pair is filled by hand and swapped directly, without the click dispatcher. Both MapSel
      // entries are overwritten, so call this before the first click of a move and not between the
      // two.
      EXPECT_TRUE(SwapMapSel());
    }
    return k;
  }

  std::unique_ptr<TForm1> main_;
};

// ---- The invariant itself ----

TEST_F(PersonnelTest, RosterCheckHoldsForBothScenariosAndFindsACorruptedSlot) {
  for (int scenario : {1, 2}) {
    scenario_test::Build(scenario);
    EXPECT_TRUE(RosterSound()) << "scenario " << scenario;
  }
  platform::SetRandomSource(&script_);
  // The loop ended with scenario 2, so the corruptions below are made on that roster.
  const int k = VassalSeat();
  ASSERT_GE(k, 0);
  const int c = City(PlayerGun, 1, false);
  ASSERT_GE(c, 0);
  Tosi[c].Officer1 = Gun[PlayerGun].Seat[k];  // one person in two places
  EXPECT_FALSE(RosterSound());
  // Undone first, so that the next failure can only come from the wrong record.
  Tosi[c].Officer1 = 0;
  // The number always differs from k and stays a valid seat: k = 3 becomes 7, k = 7 becomes 6. The
  // record is thus wrong without being out of range.
  Syou[Gun[PlayerGun].Seat[k]].Slot = static_cast<std::int8_t>(k == 7 ? 6 : 7);  // the record points elsewhere
  EXPECT_FALSE(RosterSound());
}

// ---- The two-click move ----

TEST_F(PersonnelTest, FirstClickOnAnEmptySlotDoesNothing) {
  const int c = City(PlayerGun, 1, false);
  ASSERT_GE(c, 0);
  const Roster before = TakeRoster();
  UiMode = UiMoveWait;  // whatever the mode says, an empty first pick is not taken
  Click(CityPick(c, 1));
  EXPECT_EQ(MapSelIdx, 0);
  EXPECT_EQ(UiMode, UiMoveWait);
  EXPECT_TRUE(StatusLines().empty());
  EXPECT_TRUE(TakeRoster() == before);
}

TEST_F(PersonnelTest, MoveToAnEmptyGarrisonSlotTakesTwoClicksAndCostsNoAction) {
  const int k = VassalSeat(ClassBukan);
  const int c = City(PlayerGun, 1, false);
  ASSERT_GE(k, 0);
  ASSERT_GE(c, 0);
  const int p = Gun[PlayerGun].Seat[k];
  // Any count other than the 0 of the set-up would do; it must come out of the move unchanged.
  ActCount = 10;

  Click(SeatPick(PlayerGun, k));
  EXPECT_EQ(MapSelIdx, 1);
  EXPECT_EQ(UiMode, UiMoveWait);
  EXPECT_TRUE(main_->timBtlWait.Enabled());
  EXPECT_EQ(platform::App().ScreenCursor(), 23);
  // Between the two clicks the commands are locked and the OK button is off; both the finished
  // move and a refusal must lift the lock again.
  EXPECT_EQ(CmdLocked, 1);
  EXPECT_FALSE(main_->sbnUOk.Enabled());
  EXPECT_EQ(LastStatus(), " [" + NameOf(p) + U(u8"]をどこに移動させますか?"));
  EXPECT_TRUE(RosterSound());

  Click(CityPick(c, 1));
  EXPECT_EQ(LastStatus(), U(u8" 移動させました。"));
  EXPECT_EQ(MapSelIdx, 0);
  EXPECT_EQ(UiMode, UiIdle);
  EXPECT_FALSE(main_->timBtlWait.Enabled());
  EXPECT_EQ(platform::App().ScreenCursor(), platform::crDefault);
  EXPECT_EQ(CmdLocked, 0);
  EXPECT_TRUE(main_->sbnU1.Enabled());   // talk still free
  EXPECT_FALSE(main_->sbnU2.Enabled());  // the military action was used before the move
  EXPECT_EQ(ActCount, 10);
  // A move has four places to write: the old seat is emptied, the new slot filled, and the
  // person's record gets its Place and its Slot. Leaving one out would break the roster check.
  EXPECT_EQ(Gun[PlayerGun].Seat[k], 0);
  EXPECT_EQ(Tosi[c].Officer1, p);
  EXPECT_EQ(Syou[p].Place, c);
  EXPECT_EQ(Syou[p].Slot, 1);
  // SetUp left this at 0, so the move itself has set it.
  EXPECT_EQ(GunDirty, 1);
  EXPECT_TRUE(RosterSound());
}

TEST_F(PersonnelTest, SwapsASeatWithAGarrisonAndRecomputesAdministrationAndAide) {
  const int c = City(PlayerGun, 0, true);
  ASSERT_GE(c, 0);
  const int commander = Tosi[c].Officer0;
  const int aide = Gun[PlayerGun].Seat[SeatAide];
  ASSERT_GE(aide, SyouFirst);
  ASSERT_LE(aide, SyouRegularLast);
  Syou[aide].SyouClass = ClassBukan;  // so that he may command the garrison
  // Only the aide governs: the headquarters' administration is his alone.
  for (int k = 0; k < SeatCount; ++k) {
    // The guard keeps seat values that are no person number from being used as an index.
    if (Syou.Contains(Gun[PlayerGun].Seat[k])) Syou[Gun[PlayerGun].Seat[k]].Naisei = 0;
  }
  // The commander brings no administration with him, so his arrival cannot hide the loss of the
  // aide's 30.
  Syou[commander].Naisei = 0;
  Syou[aide].Naisei = 30;
  Gun[PlayerGun].TosiCount = 0;
  CalcGunAdmin(PlayerGun);
  // Asserted before the move: the 0 expected below then proves that the swap recomputed the value,
  // from 30 with the old aide to 0 with the new one.
  ASSERT_EQ(Gun[PlayerGun].Admin, 30);

  // The garrison is picked first and the seat second, the reverse of the test above; a swap must
  // give the same kind of result either way round.
  Click(CityPick(c, 0));
  Click(SeatPick(PlayerGun, SeatAide));
  EXPECT_EQ(LastStatus(), U(u8" 移動させました。"));
  EXPECT_EQ(Tosi[c].Officer0, aide);
  EXPECT_EQ(Gun[PlayerGun].Seat[SeatAide], commander);
  // The aide is recorded twice, in his seat and in this field, and the two must stay equal after a
  // swap.
  EXPECT_EQ(Gun[PlayerGun].Aide, commander);
  EXPECT_EQ(Gun[PlayerGun].Admin, 0);
  EXPECT_TRUE(RosterSound());
}

TEST_F(PersonnelTest, MovesBetweenSeatsAndBetweenGarrisons) {
  const int k = VassalSeat();
  ASSERT_GE(k, 0);
  const int p = Gun[PlayerGun].Seat[k];
  const int free_seat = FreeSeat();
  ASSERT_GE(free_seat, 0);
  Click(SeatPick(PlayerGun, k));
  Click(SeatPick(PlayerGun, free_seat));
  EXPECT_EQ(Gun[PlayerGun].Seat[free_seat], p);
  EXPECT_EQ(Syou[p].Slot, free_seat);
  EXPECT_TRUE(RosterSound());

  // Looked up only now, because FreeSeat may have filled a garrison slot to make room. Both may be
  // the same city; the expectations hold then as well, with the commander going from slot 0 to
  // slot 1.
  const int from = City(PlayerGun, 0, true);
  const int to = City(PlayerGun, 1, false);
  ASSERT_GE(from, 0);
  ASSERT_GE(to, 0);
  const int commander = Tosi[from].Officer0;
  Click(CityPick(from, 0));
  Click(CityPick(to, 1));
  EXPECT_EQ(Tosi[from].Officer0, 0);
  EXPECT_EQ(Tosi[to].Officer1, commander);
  EXPECT_TRUE(RosterSound());
}

TEST_F(PersonnelTest, TheSameUnitTwiceMovesNothing) {
  const int k = VassalSeat();
  ASSERT_GE(k, 0);
  const Roster before = TakeRoster();
  Click(SeatPick(PlayerGun, k));
  Click(SeatPick(PlayerGun, k));
  // The second click swaps the unit with itself. It counts as a completed move with the usual
  // message, and the seat must not be left empty by it.
  EXPECT_EQ(LastStatus(), U(u8" 移動させました。"));
  EXPECT_EQ(MapSelIdx, 0);
  EXPECT_TRUE(TakeRoster() == before);
  EXPECT_TRUE(RosterSound());
}

TEST_F(PersonnelTest, WithoutTheHorseOptionTheMoveWaitsIdleWithAStillCursor) {
  Form3->cbxOpUmaPaka.SetChecked(false);
  const int k = VassalSeat();
  ASSERT_GE(k, 0);
  Click(SeatPick(PlayerGun, k));
  // Without the horse the mode stays idle and no timer runs, so MapSelIdx alone tells that a move
  // is waiting for its target.
  EXPECT_EQ(MapSelIdx, 1);
  EXPECT_EQ(UiMode, UiIdle);
  EXPECT_FALSE(main_->timBtlWait.Enabled());
  EXPECT_EQ(platform::App().ScreenCursor(), 23);
}

// The refusals, tested on the pick just made, first or second.
TEST_F(PersonnelTest, RefusesTheChancellorTheBureaucratAndForeignCities) {
  struct Case {
    const char* name;
    bool second;  // the refused unit is the target of a move
    // A function and not a finished pick: the world is rebuilt for each case, and a pick made
    // earlier would carry a person read from the old one.
    TMapSel (*pick)();
    const char8_t* text;
  };
  static constexpr auto kChancellorSeat = [] { return SeatPick(PlayerGun, SeatChancellor); };
  static constexpr auto kBureaucrat = [] {
    Gun[PlayerGun].Seat[7] = SyouKanryou;  // a closed seat
    return SeatPick(PlayerGun, 7);
  };
  static constexpr auto kForeign = [] { return CityPick(ForeignCity(), 0); };
  const Case cases[] = {
      {"chancellor first", false, kChancellorSeat, u8" 群雄や宰相は中央軍から移動できません。"},
      {"chancellor second", true, kChancellorSeat, u8" 群雄や宰相は中央軍から移動できません。"},
      {"bureaucrat first", false, kBureaucrat, u8" 官僚は中央軍から移動できません。"},
      {"bureaucrat second", true, kBureaucrat, u8" 官僚は中央軍から移動できません。"},
      {"foreign city first", false, kForeign, u8" 移動指定が可能なのは自国だけです。"},
      {"foreign city second", true, kForeign, u8" 移動指定が可能なのは自国だけです。"},
  };
  // Checked once for all cases: they rebuild the same scenario, and CityPick must not be given -1.
  ASSERT_GE(ForeignCity(), 0);
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    // Building again also removes the bureaucrat whom an earlier case put into seat 7.
    scenario_test::Build(1);
    platform::SetRandomSource(&script_);
    UiMode = UiIdle;
    MapSelIdx = 0;
    // Made before VassalSeat is asked, since the bureaucrat's pick overwrites seat 7 and the mover
    // must be chosen from the seats as they then are.
    const TMapSel refused = t.pick();
    if (t.second) {
      const int k = VassalSeat();
      ASSERT_GE(k, 0);
      Click(SeatPick(PlayerGun, k));
      ASSERT_EQ(MapSelIdx, 1);
    }
    // Taken after the pick's own change to the seats and after the first click, so the comparison
    // covers the refused click alone.
    const Roster before = TakeRoster();
    Click(refused);
    EXPECT_EQ(LastStatus(), U(t.text));
    // A refused target drops the whole move, the first pick included; the player starts again from
    // the beginning.
    EXPECT_EQ(MapSelIdx, 0);
    EXPECT_EQ(UiMode, UiIdle);
    EXPECT_EQ(CmdLocked, 0);
    EXPECT_FALSE(main_->timBtlWait.Enabled());
    EXPECT_TRUE(TakeRoster() == before);
    EXPECT_TRUE(RosterSound());
  }
}

TEST_F(PersonnelTest, ACivilOfficialNeverTakesAGarrisonsCommanderSlot) {
  const int k = VassalSeat(ClassBunkan);
  const int c = City(PlayerGun, 0, true);
  ASSERT_GE(k, 0) << "a civil official in the player's headquarters";
  ASSERT_GE(c, 0);
  // A military commander leaves the official's class as the one reason for the refusal.
  Syou[Tosi[c].Officer0].SyouClass = ClassBukan;
  struct Case {
    const char* name;
    // Finished picks will do here, because both moves are refused and the roster they were read
    // from does not change.
    TMapSel first;
    TMapSel second;
  };
  // In both orders the swap would put the official into slot 0. In the second he is the target and
  // not the one being moved, so the rule has to look at where each of the two would end up.
  const Case cases[] = {
      {"the official onto the commander", SeatPick(PlayerGun, k), CityPick(c, 0)},
      {"the commander onto the official", CityPick(c, 0), SeatPick(PlayerGun, k)},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    const Roster before = TakeRoster();
    Click(t.first);
    Click(t.second);
    EXPECT_EQ(LastStatus(), U(u8" 先鋒職に文官は任命できません。"));
    EXPECT_EQ(MapSelIdx, 0);
    EXPECT_EQ(CmdLocked, 0);
    EXPECT_TRUE(TakeRoster() == before);
  }
  // Into an empty commander slot neither.
  const int empty = City(PlayerGun, 0, false);
  // The scenario may have no such city; this part is then left out.
  if (empty >= 0) {
    MapSel[0] = SeatPick(PlayerGun, k);
    MapSel[1] = CityPick(empty, 0);
    // Called without the click handler: the swap itself refuses the official.
    EXPECT_FALSE(SwapMapSel());
  }
  // Slot 1 takes him.
  const int second = City(PlayerGun, 1, false);
  ASSERT_GE(second, 0);
  Click(SeatPick(PlayerGun, k));
  Click(CityPick(second, 1));
  EXPECT_EQ(LastStatus(), U(u8" 移動させました。"));
  EXPECT_TRUE(RosterSound());
}

// A first pick that no longer stands where it was made is refused, and the roster stays whole.
TEST_F(PersonnelTest, AStaleFirstPickIsRefused) {
  const int k = VassalSeat();
  const int c = City(PlayerGun, 1, false);
  ASSERT_GE(k, 0);
  ASSERT_GE(c, 0);
  const int p = Gun[PlayerGun].Seat[k];
  Click(SeatPick(PlayerGun, k));
  ASSERT_EQ(MapSelIdx, 1);
  // MoveSyouTo fills both MapSel entries for its own swap, so the waiting pick is set aside here
  // and put back afterwards.
  const TMapSel first = MapSel[0];
  // Meanwhile he was sent to a garrison by other means.
  ASSERT_TRUE(MoveSyouTo(p, PlayerGun, c, 0, 1));
  MapSel[0] = first;  // the dialogue's pick is still the old one
  const Roster before = TakeRoster();
  // Seat k at least is empty now, since he has left it; the seat found may be k itself.
  const int free_seat = EmptySeat();
  ASSERT_GE(free_seat, 0);
  Click(SeatPick(PlayerGun, free_seat));
  // The text is the one for civil officials, although the target is a headquarters seat: a swap
  // refused for a stale pick is reported with the same words.
  EXPECT_EQ(LastStatus(), U(u8" 先鋒職に文官は任命できません。"));
  EXPECT_EQ(MapSelIdx, 0);
  EXPECT_TRUE(TakeRoster() == before);
  EXPECT_TRUE(RosterSound());
}

// ---- The swap's guards and MoveSyouTo ----

TEST_F(PersonnelTest, SwapRefusesPersonsOffTheBoardAndPicksOutsideTheTables) {
  const int k = VassalSeat();
  ASSERT_GE(k, 0);
  const int p = Gun[PlayerGun].Seat[k];
  const TMapSel good = SeatPick(PlayerGun, k);
  struct Case {
    const char* name;
    TMapSel bad;
  };
  // The fields are warlord, city, person and slot. City 0 is the headquarters, so the rows with
  // city 0 try the seat number and those with city 1 the garrison slot: {1, 1, 0, 2} asks for slot
  // 2 where there are just 0 and 1.
  const Case cases[] = {
      {"city 34", {1, 34, 0, 0}},
      {"city -1", {1, -1, 0, 0}},
      {"city -2", {1, -2, 0, 1}},
      {"garrison slot 2", {1, 1, 0, 2}},
      {"garrison slot -1", {1, 1, 0, -1}},
      {"seat 8", {1, 0, 0, 8}},
      {"seat -1", {1, 0, 0, -1}},
      {"warlord 0", {0, 0, 0, 3}},
      {"warlord 8", {8, 0, 0, 3}},
      {"person 141", {1, 0, 141, 3}},
  };
  for (const Case& t : cases) {
    // Each bad pick is tried in both entries beside a good one, so a check on one entry alone
    // would not pass.
    for (bool bad_first : {true, false}) {
      SCOPED_TRACE(std::string(t.name) + (bad_first ? " as first pick" : " as target"));
      const Roster before = TakeRoster();
      MapSel[0] = bad_first ? t.bad : good;
      MapSel[1] = bad_first ? good : t.bad;
      EXPECT_FALSE(SwapMapSel());
      EXPECT_TRUE(TakeRoster() == before);
    }
  }
  for (std::int8_t place : {PlaceHidden, PlaceNone}) {
    SCOPED_TRACE(int{place});
    const int hidden = Gun[PlayerGun].Seat[k];
    Syou[hidden].Place = place;
    // The record and the seat are changed together: a person off the board may not be named by a
    // seat, and the roster check below must still hold.
    Gun[PlayerGun].Seat[k] = 0;
    const int free_seat = EmptySeat();
    const Roster before = TakeRoster();
    EXPECT_FALSE(MoveSyouTo(hidden, PlayerGun, 0, 0, free_seat));
    MapSel[0] = SeatPick(PlayerGun, free_seat);
    // Written out by hand, because SeatPick would read the 0 now standing in the seat and the
    // person off the board would not be in the pick.
    MapSel[1] = {PlayerGun, 0, static_cast<std::int16_t>(hidden), static_cast<std::int16_t>(k)};
    EXPECT_FALSE(SwapMapSel()) << "nobody swaps with a person off the board";
    EXPECT_TRUE(TakeRoster() == before);
    EXPECT_TRUE(RosterSound());
    // Put back for the next round and for the checks after the loop. His Slot was not touched and
    // still names k.
    Syou[hidden].Place = PlaceHQ;
    Gun[PlayerGun].Seat[k] = static_cast<std::uint8_t>(hidden);
  }
  EXPECT_EQ(Gun[PlayerGun].Seat[k], p);
  EXPECT_FALSE(MoveSyouTo(0, PlayerGun, 0, 0, k)) << "nobody to move";
  // Place 0 is the headquarters, a valid target, so the range must be tested before the number is
  // narrowed to 16 bits.
  EXPECT_FALSE(MoveSyouTo(p, PlayerGun, 0x10000, 0, 0)) << "a city number that would wrap round to 0";
  EXPECT_TRUE(RosterSound());
}

TEST_F(PersonnelTest, MoveSyouToSwapsWithTheTargetAndOverwritesBothPicks) {
  // A computer warlord puts a garrison commander into a headquarters seat, swapping with its holder.
  const int w = 2;
  const int c = City(w, 0, true);
  ASSERT_GE(c, 0);
  const int commander = Tosi[c].Officer0;
  // The bound is tested before the seat is read. Civil officials are passed over because the
  // holder will land in the commander's slot, which refuses them.
  int k = 1;
  while (k < SeatCount && (Gun[w].Seat[k] < SyouFirst || Gun[w].Seat[k] > SyouRegularLast ||
                           Syou[Gun[w].Seat[k]].SyouClass == ClassBunkan)) {
    ++k;
  }
  ASSERT_LT(k, SeatCount);
  const int holder = Gun[w].Seat[k];
  // The arguments are the person, the target's warlord, its city (0 the headquarters), the person
  // expected there and the slot.
  ASSERT_TRUE(MoveSyouTo(commander, w, 0, holder, k));
  EXPECT_EQ(Gun[w].Seat[k], commander);
  EXPECT_EQ(Tosi[c].Officer0, holder);
  EXPECT_EQ(MapSel[0].HitSyou, commander);
  EXPECT_EQ(MapSel[1].HitSyou, holder);
  EXPECT_EQ(MapSel[1].HitSlot, k);
  EXPECT_TRUE(RosterSound());

  // The court takes him into its seat 0: he changes warlord, which the caller records.
  const int court_seat = Gun[GunKan].Seat[0];
  ASSERT_TRUE(MoveSyouTo(commander, GunKan, 0, court_seat, 0));
  // MoveSyouTo changes places and not allegiance, so both records get their new warlord here,
  // before the roster is checked.
  Syou[commander].SyouGun = GunKan;
  // With court seat 0 empty nobody came back in exchange: seat k is then empty too, and record 0
  // must not be written.
  if (court_seat != 0) Syou[court_seat].SyouGun = static_cast<std::uint8_t>(w);
  EXPECT_EQ(Gun[GunKan].Seat[0], commander);
  EXPECT_EQ(Gun[w].Seat[k], court_seat);
  EXPECT_TRUE(RosterSound());
}

// ---- What a click means in each mode ----

class SyouClickTest : public PersonnelTest {
 protected:
  void SetUp() override {
    PersonnelTest::SetUp();
    // Answers the person window with the queued answers, then with OK.
    Backend().SetIdleHandler([this] {
      platform::Form* form = platform::App().ActiveModalForm();
      // With no window open there is nothing to answer, and false reports that the handler did no
      // work.
      if (form == nullptr) return false;
      int answer = SWAnswerOk;
      if (!answers_.empty()) {
        answer = answers_.front();
        // An answer serves one window; those opened after the queue is empty get OK.
        answers_.pop_front();
      }
      form->SetModalResult(answer);
      return true;
    });
    // A caption that no command sets, so that a button left alone can be told from one given a new
    // text.
    main_->sbnU1.SetCaption("x");
    main_->sbnU2.SetCaption("x");
  }

  // The lines spoken in the person window, "speaker: text" in UTF-8.
  static std::vector<std::string> Spoken() {
    std::vector<std::string> lines;
    for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
      // Just the text is kept; the speaker is asked for with LastSpeaker.
      if (e.source == "person window") lines.push_back(platform::cp932::ToUtf8(e.text));
    }
    return lines;
  }

  static std::string LastSpeaker() {
    const auto& entries = platform::GetTranscript().Entries();
    // Searched from the newest entry backwards, passing over status lines shown after the last
    // spoken one.
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
      if (e->source == "person window") return platform::cp932::ToUtf8(e->speaker);
    }
    return {};
  }

  static int ForeignPerson() { return Tosi[ForeignCity()].Officer0; }
  static int Vassal() { return Gun[PlayerGun].Seat[VassalSeat()]; }
  // A regular person in the player's seats 1..7 other than `except`.
  static int OtherVassal(int except) {
    for (int k = 1; k < SeatCount; ++k) {
      const int p = Gun[PlayerGun].Seat[k];
      if (p >= SyouFirst && p <= SyouRegularLast && p != except) return p;
    }
    // 0 is what an empty slot holds, so a caller who needs a real person must make sure that a
    // second vassal is seated.
    return 0;
  }

  std::deque<int> answers_;
};

TEST_F(SyouClickTest, InterviewAndGiftPicks) {
  struct Case {
    const char* name;
    int (*person)();
    int treasures;
    std::int16_t mode;  // the mode afterwards
    bool picked;        // MdlSyou names him
    const char8_t* line;
    const char8_t* u1;  // captions afterwards ("x": unchanged)
    const char8_t* u2;
    bool u1_on, u2_on, ok_on;
  };
  static constexpr auto kBureaucrat = [] { return int{SyouKanryou}; };
  static constexpr auto kPlayersChancellor = [] { return int{Gun[PlayerGun].Chancellor}; };
  const Case cases[] = {
      {"the bureaucrat", kBureaucrat, 1, UiPickInterviewee, false,
       u8" 官僚とは面談できません。\r\n配下の人物ﾕﾆｯﾄを選択して下さい。", u8"x", u8"x", false, false, true},
      {"another warlord's person", ForeignPerson, 1, UiPickInterviewee, false,
       u8" 配下でない[@]と面談はできません。\r\n配下武将を選んでください。", u8"x", u8"x", false, false, true},
      {"the chancellor with treasures", kPlayersChancellor, 2, UiInterview, true, u8" [@]に宝物を与えますか?", u8"x",
       u8"宝物下賜", false, true, true},
      {"the chancellor without treasures", kPlayersChancellor, 0, UiPickInterviewee, false,
       u8" 群雄や宰相と面談はできません。\r\n配下の人物ﾕﾆｯﾄを選択して下さい。", u8"x", u8"x", false, false, true},
      {"a vassal with treasures", Vassal, 1, UiInterview, true, u8" [@]と個別面談を行いますか?", u8"面談開始",
       u8"宝物下賜", true, true, true},
      {"a vassal without treasures", Vassal, 0, UiInterview, true, u8" [@]と個別面談を行いますか?", u8"面談開始",
       u8"宝物下賜", true, false, true},
  };
  for (const Case& t : cases) {
    // The same click must give the same result as a first choice and as a change of mind: in
    // UiInterview a refused person sends the mode back to UiPickInterviewee.
    for (std::int16_t mode : {UiPickInterviewee, UiInterview}) {
      SCOPED_TRACE(std::string(t.name) + " in mode " + std::to_string(mode));
      UiMode = mode;
      MdlSyou = 0;
      // The treasures decide whether a gift can be offered. The chancellor can receive a gift but
      // no interview, so at 0 nothing is left for him and he is refused; a vassal at 0 merely
      // loses the gift button.
      TreasureCount = static_cast<std::uint8_t>(t.treasures);
      main_->sbnU1.SetCaption("x");
      main_->sbnU2.SetCaption("x");
      const int a = t.person();
      ASSERT_GT(a, 0);
      TMapSel pick{Syou[a].SyouGun, 0, static_cast<std::int16_t>(a), 0};
      Click(pick);
      std::string line = U(t.line);
      // The sign stands for the person's name, known only once the case has chosen him; a line
      // without it is compared as it is.
      if (const std::size_t at = line.find('@'); at != std::string::npos) line.replace(at, 1, NameOf(a));
      EXPECT_EQ(LastStatus(), line);
      EXPECT_EQ(UiMode, t.mode);
      EXPECT_EQ(MdlSyou, t.picked ? a : 0);
      EXPECT_EQ(main_->sbnU1.Caption(), Sjis(t.u1));
      EXPECT_EQ(main_->sbnU2.Caption(), Sjis(t.u2));
      // The buttons are not reset between cases. The chancellor without treasures follows a case
      // that left the second button on, so the handler has to switch it off itself.
      EXPECT_EQ(main_->sbnU1.Enabled(), t.u1_on);
      EXPECT_EQ(main_->sbnU2.Enabled(), t.u2_on);
      EXPECT_EQ(main_->sbnUOk.Enabled(), t.ok_on);
    }
  }
  // An empty slot is no pick at all.
  platform::GetTranscript().Clear();
  UiMode = UiPickInterviewee;
  Click(TMapSel{1, 0, 0, 5});
  EXPECT_TRUE(StatusLines().empty());
  EXPECT_EQ(UiMode, UiPickInterviewee);
}

TEST_F(SyouClickTest, AClickOnAnAppointedCommanderReleasesHim) {
  const int k = VassalSeat();
  ASSERT_GE(k, 0);
  const int vanguard = Gun[PlayerGun].Seat[k];
  // The chancellor may not be moved from his seat, yet he can hold the staff post, so the two
  // posts have different holders.
  const int staff = Gun[PlayerGun].Seat[SeatChancellor];
  struct Case {
    const char* name;
    int person;
    int vanguard_after, staff_after;
    const std::string line;
  };
  const std::string released = U(u8"]の任命を解除しました。\r\n出陣する将を任命してください。");
  const Case cases[] = {
      {"the vanguard", vanguard, 0, staff, " [" + NameOf(vanguard) + released},
      {"the staff officer", staff, vanguard, 0, " [" + NameOf(staff) + released},
      {"someone else", OtherVassal(vanguard), vanguard, staff,
       U(u8" 任命ボタンを押してから、配下の人物ﾕﾆｯﾄを選択して下さい。\r\n")},
      {"an empty slot", 0, vanguard, staff, U(u8" 任命ボタンを押してから、配下の人物ﾕﾆｯﾄを選択して下さい。\r\n")},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    // Both posts are filled anew for each case. A release must clear the post of the person
    // clicked and leave the other, and the 0 of an empty slot matches neither.
    BtlSide[0].Vanguard = static_cast<std::uint8_t>(vanguard);
    BtlSide[0].Staff = static_cast<std::uint8_t>(staff);
    UiMode = UiAppoint;
    Click(TMapSel{PlayerGun, 0, static_cast<std::int16_t>(t.person), 0});
    EXPECT_EQ(LastStatus(), t.line);
    EXPECT_EQ(UiMode, UiAppoint);
    EXPECT_EQ(BtlSide[0].Vanguard, t.vanguard_after);
    EXPECT_EQ(BtlSide[0].Staff, t.staff_after);
  }
}

TEST_F(SyouClickTest, AVanguardPickOfACivilOfficialReturnsToTheAppointment) {
  const int k = VassalSeat(ClassBunkan);
  ASSERT_GE(k, 0);
  const int official = Gun[PlayerGun].Seat[k];
  BtlSide[0].Vanguard = 0;
  UiMode = UiPickVanguard;
  // Set to something other than the default, so that the handler's reset of the cursor can be
  // seen.
  platform::App().SetScreenCursor(21);
  Click(SeatPick(PlayerGun, k));
  EXPECT_EQ(LastStatus(), U(u8" 先鋒職に文官は任命できません。\r\n出陣する将を任命してください。"));
  EXPECT_EQ(UiMode, UiAppoint);
  EXPECT_EQ(platform::App().ScreenCursor(), platform::crDefault);
  EXPECT_TRUE(main_->sbnU1.Enabled());
  EXPECT_TRUE(main_->sbnU2.Enabled());
  EXPECT_TRUE(main_->sbnUOk.Enabled());
  EXPECT_EQ(BtlSide[0].Vanguard, 0);
  // Another warlord's official is left to the appointment, which takes only the player's persons.
  Syou[official].SyouGun = 2;
  platform::GetTranscript().Clear();
  UiMode = UiPickVanguard;
  // The pick still carries the player's number and his record alone says 2, so it is the record
  // that decides whose person he is.
  Click(SeatPick(PlayerGun, k));
  EXPECT_EQ(UiMode, UiPickVanguard);
  EXPECT_TRUE(StatusLines().empty());
}

TEST_F(SyouClickTest, TheSuccessorChancellorIsConfirmedByTheAide) {
  const int k = SeatAide;
  const int a = Gun[PlayerGun].Seat[k];
  ASSERT_GE(a, SyouFirst);
  ASSERT_LE(a, SyouRegularLast);
  const int old_chancellor = Gun[PlayerGun].Chancellor;
  bool resumed = false;
  TheTurnCalls = GameTurnCalls();
  // Stands in for the player's turn and merely notes that it was resumed. It refers to a local
  // variable, so the table is given fresh calls at the end of the test.
  TheTurnCalls.RunPlayerTurn = [&resumed] { resumed = true; };
  TheTurnCalls.ProcessMessages = [] {};
  UiMode = UiPickChancellor;

  // Persons outside 1..110 and other warlords' persons.
  Click(TMapSel{PlayerGun, 0, SyouKanryou, 7});
  // The bureaucrat is passed over without a word, whereas another warlord's person below is
  // refused aloud; neither ends the choice.
  EXPECT_TRUE(Spoken().empty());
  const int foreign = ForeignPerson();
  Click(CityPick(ForeignCity(), 0));
  ASSERT_EQ(Spoken().size(), 1u);
  EXPECT_EQ(Spoken().back(), "[" + NameOf(foreign) + U(u8"]は配下ではありません。"));
  EXPECT_EQ(LastSpeaker(), NameOf(Gun[PlayerGun].Aide)) << "the aide speaks";
  EXPECT_EQ(UiMode, UiPickChancellor);

  // No keeps the choice open.
  answers_ = {SWAnswerNo};
  Click(SeatPick(PlayerGun, k));
  EXPECT_EQ(Spoken().back(), "[" + NameOf(a) + U(u8"]を後任の宰相に任命しますか?"));
  EXPECT_EQ(LastSpeaker(), U(u8"文官")) << "the aide himself is named: the bureaucrat asks";
  EXPECT_EQ(UiMode, UiPickChancellor);
  EXPECT_EQ(Gun[PlayerGun].Chancellor, old_chancellor);
  // A refusal must leave the turn interrupted; were it resumed here, the flag would already be set
  // before the Yes below.
  EXPECT_FALSE(resumed);

  // Yes appoints him and the interrupted turn goes on.
  answers_ = {SWAnswerYes};
  ActGun = PlayerGun;
  Click(SeatPick(PlayerGun, k));
  EXPECT_EQ(Gun[PlayerGun].Chancellor, a);
  EXPECT_TRUE(resumed);
  TheTurnCalls = GameTurnCalls();
}

TEST_F(SyouClickTest, ModesWithoutUnitPicksIgnoreTheClick) {
  const int k = VassalSeat();
  ASSERT_GE(k, 0);
  for (std::int16_t mode : {UiGift, UiTalkMenu, UiMilitaryMenu, UiBtlOrder, UiGameOver}) {
    SCOPED_TRACE(mode);
    const Roster before = TakeRoster();
    UiMode = mode;
    // The pick is a vassal who could start a move in idle mode, so the mode alone is the reason
    // that nothing happens.
    Click(SeatPick(PlayerGun, k));
    EXPECT_EQ(UiMode, mode);
    EXPECT_EQ(MapSelIdx, 0);
    // The transcript is not cleared between the modes, so a line from an earlier one would fail
    // here as well.
    EXPECT_TRUE(StatusLines().empty());
    EXPECT_TRUE(TakeRoster() == before);
  }
}

}  // namespace
