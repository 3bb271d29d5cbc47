// The clicks on the main map, the status panel, the battle picture, the army markers and the
// history picture: which mode reaches which routine, every refusal and confirmation of the city-area
// picks, the right-click boxes and menu, and the Busy lock. The routines of other parts are watched
// through the clicks' calls table; the person window is real and answered by clicks.
#include "ui/map_clicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "dialogue_fixture.h"
#include "platform/application.h"
#include "state/tables.h"
#include "ui/background_click.h"
#include "ui/map_sel.h"
#include "ui/ui_modes.h"

namespace {

using dialogue_test::U8;
using dialogue_test::Utf8;

// Clicks on the map, the status panel, the battle picture, the markers and the history picture,
// and checks what was shown, which routines were called and what state remains. The fixture puts a
// recording table in TheClickCalls and builds a small world of three warlords and five named
// cities. A test sets the mode and locks, queues the answer for the person window, clicks, and
// then reads Shown() and TakeCalls(), which both empty what they return. The answer must be queued
// before the click that asks for it, and StepsLeft() tells whether it was used. Game state is
// global, so table-driven tests restore what their cases change.
enum class Answer { None, Ok, Yes, No };

// Cities lie in a grid of 100-pixel cells, nine to a row.
int TosiX(int c) { return (c - 1) % 9 * 100; }
// Integer division gives the row: city 9 ends the first row at (800, 0), and city 12 lies at (200,
// 100).
int TosiY(int c) { return (c - 1) / 9 * 100; }
// A point of city c's picture above its garrison slots, and one on each slot.
platform::Point AreaOf(int c) { return {TosiX(c) + 20, TosiY(c) + 20}; }
// Slots are 44 pixels apart and 50 below the area point: slot 1 of city 3 is at (264, 70). Slot 0
// is the commander's.
platform::Point SlotOf(int c, int slot) { return {TosiX(c) + 20 + slot * 44, TosiY(c) + 70}; }
// A seat of the status panel's headquarters grid.
platform::Point SeatAt(int seat) { return {6 + seat % 4 * 44, 180 + seat / 4 * 43}; }
// In this grid y 850 belongs to a row that would begin with city 73, beyond the cities in use.
constexpr platform::Point kOffMap{450, 850};

// The player's army wanders, camped in city 1, which with city 5 is now warlord 2's.
void MakeWandering() {
  // Runs after MakeWorld, which has set the camp; only the rank and the two owners change here,
  // leaving the player without a city.
  Gun[1].Rank = RankWandering;
  Tosi[1].Owner = 2;
  Tosi[5].Owner = 2;
}

// Seasons left of the player's treaty with warlord 2, as the watched treaty routine reports them.
int TreatyWithWarlord2 = 0;

// Four different persons, so the speaker in the transcript tells who spoke: the chancellor asks
// the yes or no questions and the aide explains refusals. The officer sits in a city slot and the
// last one in a panel seat.
constexpr int kChancellor = 5;
constexpr int kAide = 6;
constexpr int kOfficer = 7;
constexpr int kSeated = 8;

// Holds the recorder and the world for the tests. TheClickCalls is global, so the former table is
// kept in saved_ and put back in TearDown.
class MapClicksTest : public dialogue_test::DialogueTest {
 protected:
  void SetUp() override {
    DialogueTest::SetUp();
    saved_ = TheClickCalls;
    TheClickCalls = Recording();
    PlayerGun = 1;
    ActGun = 1;
    Busy = 0;
    CmdLocked = 0;
    UiMode = UiIdle;
    ActCount = 1;
    MapSelIdx = 0;
    Beginner = 0;
    GamePhase = PhaseGame;
    MakeWorld();
    // Cleared last, so that nothing shown during set-up turns up in the first Shown().
    platform::GetTranscript().Clear();
  }
  void TearDown() override {
    // The recording functions hold a pointer to this fixture, so they have to leave the global
    // table before it is destroyed.
    TheClickCalls = saved_;
    DialogueTest::TearDown();
  }

  // The player (1) is landed, camped in city 1 with city 5 his other city; cities 2 and 4 are
  // warlord 2's, city 3 warlord 3's. City 1 links to 2, 3 and 5; city 4 is far away.
  static void MakeWorld() {
    const char8_t* gun_names[] = {u8"劉", u8"曹", u8"孫"};
    for (int w = 1; w <= 3; ++w) {
      Gun[w].Name = Sjis(gun_names[w - 1]);
      Gun[w].Rank = RankOfficial;
    }
    Gun[1].Chancellor = kChancellor;
    Gun[1].Aide = kAide;
    Gun[1].CampTosi = 1;
    MakePerson(kChancellor, Sjis(u8"張昭"));
    MakePerson(kAide, Sjis(u8"魯粛"));
    MakePerson(kOfficer, Sjis(u8"関羽"));
    MakePerson(kSeated, Sjis(u8"趙雲"));
    const char8_t* names[] = {u8"許昌", u8"洛陽", u8"長安", u8"成都", u8"宛"};
    // Every city gets a place and owner 8 first. Owner 8 is neither the player nor warlord 2 or 3,
    // so the filler cities cannot pass for theirs; the first five then get their real owners.
    for (int c = TosiFirst; c <= TosiLast; ++c) {
      MakeCity(c, c <= 5 ? Sjis(names[c - 1]) : Sjis(u8"城"));
      Tosi[c].MapX = TosiX(c);
      Tosi[c].MapY = TosiY(c);
      Tosi[c].Owner = 8;
    }
    const int owners[] = {1, 2, 3, 2, 1};
    for (int c = 1; c <= 5; ++c) Tosi[c].Owner = static_cast<std::uint8_t>(owners[c - 1]);
    Tosi[1].CampGun = 1;
    Tosi[1].Officer0 = kOfficer;
    // Links are stored from index 1. City 4 is left out on purpose of the tests: it belongs to
    // warlord 2 like city 2, so only the distance can explain a different result.
    const int links[] = {2, 3, 5};
    for (int j = 1; j <= 3; ++j) {
      Tosi[1].Link[j] = static_cast<std::uint8_t>(links[j - 1]);
      Tosi[1].RouteKind[j] = 10;
    }
    Gun[1].Seat[2] = kSeated;
    BtlState.SrcTosi = 1;
  }

  // Each watched routine writes its name, and its arguments if it has any, as one string.
  // Comparing the whole list therefore checks the order of the calls as well as their number. The
  // two camp routines read camp_done_ when they are called, so a case can still choose their
  // result after the table is installed.
  ClickCalls Recording() {
    ClickCalls c;
    auto note = [this](std::string call) { calls_.push_back(std::move(call)); };
    auto pair = [](const char* name, int a, int b) {
      return std::string(name) + "(" + std::to_string(a) + "," + std::to_string(b) + ")";
    };
    c.HandleSyouClick = [note] { note("HandleSyouClick"); };
    c.PromptPlayerAction = [note] { note("PromptPlayerAction"); };
    c.SetGunCamp = [this, note, pair](int w, int t) {
      note(pair("SetGunCamp", w, t));
      return camp_done_;
    };
    c.MoveGunCamp = [this, note, pair](int w, int t) {
      note(pair("MoveGunCamp", w, t));
      return camp_done_;
    };
    // This is a query and leaves no note. Only the pair player and warlord 2, in that order, has a
    // treaty; any other pair gets 0.
    c.GetTreatySeasons = [](int a, int b) { return a == 1 && b == 2 ? TreatyWithWarlord2 : 0; };
    c.InitBtl = [note](int side, int w, int t) {
      note("InitBtl(" + std::to_string(side) + "," + std::to_string(w) + "," + std::to_string(t) + ")");
    };
    c.AdviseBtlRoute = [note] { note("AdviseBtlRoute"); };
    c.SelectSortieTroops = [note] { note("SelectSortieTroops"); };
    c.HoldWanderCouncil = [note](int w) { note("HoldWanderCouncil(" + std::to_string(w) + ")"); };
    c.OpenGunyuuWindow = [note] { note("OpenGunyuuWindow"); };
    return c;
  }

  // Queues a click on the matching button of the person window. None queues nothing, for clicks
  // that should open no window.
  void Expect(Answer answer) {
    if (answer == Answer::Ok) AnswerWith(Form2->btnSKOk);
    if (answer == Answer::Yes) AnswerWith(Form2->btnSKYes);
    if (answer == Answer::No) AnswerWith(Form2->btnSKNo);
  }

  // What was shown since the last call, in UTF-8: "U text" for the message box, "S speaker: text"
  // for the person window, "box speaker: first line" for the person and city boxes.
  static std::vector<std::string> Shown() {
    // Entries keep the order in which they were shown, so the tests also check that a status
    // message comes before or after its question.
    std::vector<std::string> shown;
    for (const auto& e : platform::GetTranscript().Entries()) {
      if (e.source == "status") {
        shown.push_back("U " + Utf8(e.text));
      } else if (e.kind == "person box" || e.kind == "city box") {
        // A city box has its name in the first line of its text, cut at the first carriage return;
        // a person box has it as the speaker. Without a carriage return the whole text is taken.
        const std::string who = e.kind == "city box" ? e.text.substr(0, e.text.find('\r')) : e.speaker;
        shown.push_back(e.kind + " " + Utf8(who));
      } else {
        shown.push_back("S " + Utf8(e.speaker) + ": " + Utf8(e.text));
      }
    }
    platform::GetTranscript().Clear();
    return shown;
  }
  // Hands over the record and leaves an empty one, so the next check sees new calls only.
  std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }

  std::vector<std::string> calls_;
  // What the watched camp routines report; false plays a move that is refused after the player has
  // confirmed it.
  bool camp_done_ = true;

 private:
  ClickCalls saved_;
};

void LeftClickMap(platform::Point p) { imgMMapMouseDown(platform::MouseButton::Left, p.x, p.y); }
void RightClickMap(platform::Point p) { imgMMapMouseDown(platform::MouseButton::Right, p.x, p.y); }

// The mode test walks this list, so a mode that is not entered here is not tested.
const std::vector<std::int16_t> kAllModes = {
    UiIdle,          UiMoveWait,     UiRecruit,     UiReplay,      UiTalkMenu,    UiPickInterviewee,
    UiInterview,     UiGift,         UiPolicyCouncil, UiWanderCouncil, UiMilitaryMenu, UiRallyCheck,
    UiPickRally,     UiPickTarget,   UiTroopAmount, UiAppoint,     UiPickVanguard, UiPickStaff,
    UiMarching,      UiPickMove,     UiBtlOrder,    UiBtlMarch,    UiBtlClash,    UiBtlPursuit,
    UiBtlEnd,        UiPickChancellor, UiTitleVote, UiGameOver};
// Kept apart from IsUnitPickMode, so that the function is compared with a second statement of the
// rule and not with itself.
const std::vector<std::int16_t> kUnitModes = {UiIdle,    UiMoveWait,     UiPickInterviewee,
                                              UiInterview, UiGift,       UiAppoint,
                                              UiPickVanguard, UiPickStaff, UiPickChancellor};

bool IsIn(const std::vector<std::int16_t>& modes, int mode) {
  for (int m : modes) {
    if (m == mode) return true;
  }
  return false;
}

TEST_F(MapClicksTest, OnlyTheNineUnitPickModesSendAUnitToThePersonnelCommands) {
  for (std::int16_t mode : kAllModes) {
    UiMode = mode;
    // A blank pick for each mode, or the hits of the mode before could satisfy the checks below.
    MapSel[0] = TMapSel{};
    const bool unit_mode = IsIn(kUnitModes, mode);
    EXPECT_EQ(IsUnitPickMode(mode), unit_mode) << mode;
    // The map: on city 1's commander slot; the status panel: on seat 2. In a city-area pick the
    // click on a unit picks the whole city: the player's own city 1 is offered to rally in.
    if (mode == UiPickRally) Expect(Answer::No);
    LeftClickMap(SlotOf(1, 0));
    if (unit_mode) {
      EXPECT_EQ(TakeCalls(), std::vector<std::string>{"HandleSyouClick"}) << mode;
      EXPECT_EQ(MapSel[0].HitTosi, 1) << mode;
      EXPECT_EQ(MapSel[0].HitSyou, kOfficer) << mode;
    }
    imgUGakuMouseDown(platform::MouseButton::Left, SeatAt(2).x, SeatAt(2).y);
    if (unit_mode) {
      // A seat belongs to a warlord and not to a city, so HitGun is filled and HitTosi is 0,
      // unlike the pick on the map.
      EXPECT_EQ(TakeCalls(), std::vector<std::string>{"HandleSyouClick"}) << mode;
      EXPECT_EQ(MapSel[0].HitGun, 1);
      EXPECT_EQ(MapSel[0].HitTosi, 0);
      EXPECT_EQ(MapSel[0].HitSyou, kSeated);
      EXPECT_EQ(MapSel[0].HitSlot, 2);
    }
    // The result is dropped: the city-area modes may have shown messages, which another test
    // checks, and they must not pile up here.
    Shown();
    if (!unit_mode) {
      EXPECT_EQ(TakeCalls(), std::vector<std::string>{}) << mode;
    }
    EXPECT_EQ(UiMode, mode);
  }
  // A miss of every slot hands nothing on, nor does the middle button.
  UiMode = UiIdle;
  LeftClickMap(AreaOf(1));
  // Two pixels left of the first seat's point, at x 4, the click already misses the grid.
  imgUGakuMouseDown(platform::MouseButton::Left, SeatAt(0).x - 2, SeatAt(0).y);
  imgMMapMouseDown(platform::MouseButton::Middle, SlotOf(1, 0).x, SlotOf(1, 0).y);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{});
}

TEST_F(MapClicksTest, AUnitClickDuringAMoveFillsTheSecondPick) {
  // MapSelIdx selects the entry that a click fills, so the first pick stays as it is. Slot 1 of
  // city 1 has no officer, yet the click counts as a hit and is handed on with person 0.
  MapSelIdx = 1;
  LeftClickMap(SlotOf(1, 1));
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"HandleSyouClick"});
  EXPECT_EQ(MapSel[1].HitTosi, 1);
  EXPECT_EQ(MapSel[1].HitSlot, 1);
  EXPECT_EQ(MapSel[1].HitSyou, 0);
}

// One click on a city area: the changes made to a fresh world, the answer given, and all that must
// be seen afterwards. The setup runs after MakeWorld and may overwrite any part of it.
struct AreaCase {
  const char* name;
  std::int16_t mode;
  int city;  // 0: a point off every city
  std::function<void()> setup;
  Answer answer;
  bool camp_done;
  std::vector<std::string> shown;  // UTF-8
  std::vector<std::string> calls;
  int act_count;  // starts at 1
  int busy;
};

// Both values are needed. The same star with state 1 does not stop a rally, as one of the cases
// below shows.
void Flood(int c) {
  Tosi[c].EventStar = 5;
  Tosi[c].EventState = 2;
}

const std::string kAideSays = U8(u8"S 魯粛: ");
const std::string kChancellorSays = U8(u8"S 張昭: ");

// The act count tells a finished action from one that was refused or declined: a rally takes it
// from 1 to 11, a move from 1 to 31, and otherwise it stays at 1. Busy ends at 1 once the player
// has said yes, even if the camp routine then refuses, and stays 0 for a no or an earlier refusal.
// The refusals differ too: some clicks are ignored without a word, some give only a status
// message, and some also bring the aide, whose window needs an Ok.
std::vector<AreaCase> AreaCases() {
  const std::string rally_prompt = U8(u8"U 集結を行う支配エリアを選んでください。");
  const std::string move_prompt = U8(u8"U  移動先城エリアを選んでください。");
  const auto none = [] {};
  // Side 0, warlord 1, city 2: the battle is set up first, then the route is advised, then the
  // troops are chosen.
  const std::vector<std::string> sortie = {"InitBtl(0,1,2)", "AdviseBtlRoute", "SelectSortieTroops"};
  return {
      {"rally outside every city", UiPickRally, 0, none, Answer::None, true, {}, {}, 1, 0},
      {"rally in another's city", UiPickRally, 2, none, Answer::None, true,
       {U8(u8"U  そこは支配下のエリアではありません。\r\n集結を行う支配エリアを選んでください。")}, {}, 1, 0},
      {"rally under a flood", UiPickRally, 5, [] { Flood(5); }, Answer::Ok, true,
       {U8(u8"U  その城エリアには、破水星が存在しているので集結できません。\r\n"),
        kAideSays + U8(u8" ここは大雨と洪水に閉じ込められております。\r\n残念ながら、今はこの地で集結できません。")},
       {"PromptPlayerAction"}, 1, 0},
      {"rally under a flood star not yet shown", UiPickRally, 5,
       [] {
         // Differs from Flood only in the state, so the usual question is asked and no warning
         // appears.
         Tosi[5].EventStar = 5;
         Tosi[5].EventState = 1;
       },
       Answer::No, true, {rally_prompt, kChancellorSays + U8(u8"宛 に集結しますか?")}, {}, 1, 0},
      {"rally confirmed", UiPickRally, 5, none, Answer::Yes, true,
       {rally_prompt, kChancellorSays + U8(u8"宛 に集結しますか?"), U8(u8"U  宛 に集結しました。")},
       {"SetGunCamp(1,5)", "PromptPlayerAction"}, 11, 1},
      {"rally confirmed but refused", UiPickRally, 5, none, Answer::Yes, false,
       {rally_prompt, kChancellorSays + U8(u8"宛 に集結しますか?")}, {"SetGunCamp(1,5)", "PromptPlayerAction"}, 1, 1},
      {"rally declined", UiPickRally, 5, none, Answer::No, true,
       {rally_prompt, kChancellorSays + U8(u8"宛 に集結しますか?")}, {}, 1, 0},

      {"target outside every city", UiPickTarget, 0, none, Answer::None, true, {}, {}, 1, 0},
      {"target the own city", UiPickTarget, 5, none, Answer::None, true, {}, {}, 1, 0},
      {"target no neighbour", UiPickTarget, 4, none, Answer::None, true, {}, {}, 1, 0},
      {"target under treaty", UiPickTarget, 2, [] { TreatyWithWarlord2 = 3; }, Answer::Ok, true,
       {U8(u8"U  [曹]陣営とは不戦同盟締結中です。(残り[3]ﾀｰﾝ)"),
        kAideSays + U8(u8" [曹]陣営とは、\r\n不戦同盟を結んでおります。")},
       {}, 1, 0},
      {"target under a flood", UiPickTarget, 3, [] { Flood(3); }, Answer::Ok, true,
       {U8(u8"U  その城エリアには、破水星が存在しております。戦争は不可能です。\r\n"),
        kAideSays + U8(u8" そこは驚異的な大雨に閉じ込められております。\r\n残念ながら、兵を進める事もままなりません。")},
       {"PromptPlayerAction"}, 1, 0},
      {"target confirmed", UiPickTarget, 2, none, Answer::Yes, true, {kChancellorSays + U8(u8"洛陽 に出兵しますか?")},
       sortie, 1, 1},
      {"target declined", UiPickTarget, 2, none, Answer::No, true, {kChancellorSays + U8(u8"洛陽 に出兵しますか?")}, {},
       1, 0},
      {"rising in the city of the camp", UiPickTarget, 1, MakeWandering, Answer::Yes, true,
       {kChancellorSays + U8(u8"許昌 で挙兵しますか?")}, {"InitBtl(0,1,1)", "AdviseBtlRoute", "SelectSortieTroops"},
       1, 1},
      {"rising in a neighbour", UiPickTarget, 2, MakeWandering, Answer::No, true,
       {kChancellorSays + U8(u8"洛陽 で挙兵しますか?")}, {}, 1, 0},
      {"rising far away", UiPickTarget, 4, MakeWandering, Answer::None, true, {}, {}, 1, 0},

      {"move outside every city", UiPickMove, 0, MakeWandering, Answer::None, true, {}, {}, 1, 0},
      {"move to no neighbour", UiPickMove, 4, MakeWandering, Answer::None, true,
       {U8(u8"U  そこは隣接する城エリアではありません。\r\n移動先城エリアを選んでください。")}, {}, 1, 0},
      {"move onto the own camp", UiPickMove, 1, MakeWandering, Answer::None, true,
       {U8(u8"U  そこは隣接する城エリアではありません。\r\n移動先城エリアを選んでください。")}, {}, 1, 0},
      {"move onto another camp", UiPickMove, 2,
       [] {
         // City 2 is a neighbour and would be accepted, as the confirmed move below shows; the
         // foreign camp alone causes the refusal.
         MakeWandering();
         Tosi[2].CampGun = 3;
       },
       Answer::Ok, true,
       {U8(u8"U  他の群雄が存在しない城エリアを選んで下さい。"),
        kAideSays + U8(u8" その城エリアには、他の群雄が集結しているので、移動できません。")},
       {}, 1, 0},
      {"move confirmed", UiPickMove, 2, MakeWandering, Answer::Yes, true,
       {move_prompt, kChancellorSays + U8(u8"洛陽 に移動しますか?"), U8(u8"U  洛陽 に移動しました。")},
       {"MoveGunCamp(1,2)", "PromptPlayerAction"}, 31, 1},
      {"move confirmed but refused", UiPickMove, 2, MakeWandering, Answer::Yes, false,
       {move_prompt, kChancellorSays + U8(u8"洛陽 に移動しますか?")}, {"MoveGunCamp(1,2)", "PromptPlayerAction"}, 1, 1},
      {"move declined", UiPickMove, 2, MakeWandering, Answer::No, true,
       {move_prompt, kChancellorSays + U8(u8"洛陽 に移動しますか?")}, {}, 1, 0},
  };
}

TEST_F(MapClicksTest, CityAreaPicksRefuseOrConfirmAsTheirCityAllows) {
  for (const AreaCase& c : AreaCases()) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    MakeWorld();
    // A confirmed case leaves Busy at 1, and with the lock still on the next case's click would be
    // ignored.
    Busy = 0;
    ActCount = 1;
    TreatyWithWarlord2 = 0;
    camp_done_ = c.camp_done;
    c.setup();
    UiMode = c.mode;
    Expect(c.answer);
    LeftClickMap(c.city == 0 ? kOffMap : AreaOf(c.city));
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(TakeCalls(), c.calls);
    EXPECT_EQ(ActCount, c.act_count);
    EXPECT_EQ(Busy, c.busy);
    EXPECT_EQ(UiMode, c.mode);
    // No step left over means that the queued answer was really asked for; a refusal without a
    // window would leave it waiting.
    EXPECT_EQ(StepsLeft(), 0u);
  }
}

// One right click on the map with its mode, lock and beginner setting, and the box it must show;
// an empty list means no box.
struct RightCase {
  const char* name;
  std::int16_t mode;
  int locked;
  int beginner;
  platform::Point at;
  std::vector<std::string> shown;
};

TEST_F(MapClicksTest, ARightClickOnTheMapShowsTheInfoSpotFirstThenTheUnitsPerson) {
  // City 2's commander slot lies over city 1's info spot (city 1 at (0, 0)).
  Tosi[2].MapX = 30;
  Tosi[2].MapY = -30;
  Tosi[2].Officer0 = kSeated;
  // With city 2 moved to (30, -30), its slot 0 at offset (20, 70) falls on (50, 40). City 1's info
  // spot at offset (50, 40) is the same point, so one click tests which of the two wins.
  const platform::Point spot_over_slot{50, 40};
  const platform::Point spot{TosiX(3) + 50, TosiY(3) + 40};
  const std::string officer_box = U8(u8"person box 関羽");
  // The two boxes obey different rules. The person box is held back by the button lock and in
  // UiRecruit, while the city box appears in both but needs beginner mode. Where spot and slot
  // overlap, beginner mode decides: with it the city is shown, without it the person in the slot.
  const std::vector<RightCase> cases = {
      {"an officer", UiIdle, 0, 0, SlotOf(1, 0), {officer_box}},
      {"an officer in a pick mode", UiPickTarget, 0, 0, SlotOf(1, 0), {officer_box}},
      {"an officer while the buttons are locked", UiIdle, 1, 0, SlotOf(1, 0), {}},
      {"an officer at the talent star's choice", UiRecruit, 0, 0, SlotOf(1, 0), {}},
      {"an empty slot", UiIdle, 0, 0, SlotOf(1, 1), {}},
      {"an officer in beginner mode", UiIdle, 0, 1, SlotOf(1, 0), {officer_box}},
      {"the info spot", UiIdle, 0, 1, spot, {U8(u8"city box 長安")}},
      {"the info spot while locked", UiIdle, 1, 1, spot, {U8(u8"city box 長安")}},
      {"the info spot at the talent star's choice", UiRecruit, 0, 1, spot, {U8(u8"city box 長安")}},
      {"the info spot without beginner mode", UiIdle, 0, 0, spot, {}},
      {"the info spot over a slot", UiIdle, 0, 1, spot_over_slot, {U8(u8"city box 許昌")}},
      {"the slot under the info spot", UiIdle, 0, 0, spot_over_slot, {U8(u8"person box 趙雲")}},
  };
  for (const RightCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiMode = c.mode;
    CmdLocked = static_cast<std::uint8_t>(c.locked);
    Beginner = static_cast<std::int8_t>(c.beginner);
    // An Ok is queued only where a box is due, since an unused one would stay behind for the
    // following case.
    if (!c.shown.empty()) Expect(Answer::Ok);
    RightClickMap(c.at);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(StepsLeft(), 0u);
  }
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{});
}

TEST_F(MapClicksTest, ARightClickOnTheStatusPanelShowsTheSeatsPersonAndOnThePortraitTheHelpMenu) {
  // One right click on the panel; box and menu are separate because a seat leads to the person box
  // and the portrait to the help menu.
  struct StatusCase {
    const char* name;
    std::int16_t mode;
    int locked;
    platform::Point at;
    bool box;
    bool menu;
  };
  // The portrait reaches from x 74 to 172 and from y 7 to 125, both ends included, and the last
  // four cases lie one pixel outside each edge. UiRecruit holds back the person box but not the
  // menu; the lock holds back both.
  const std::vector<StatusCase> cases = {
      {"an occupied seat", UiIdle, 0, SeatAt(2), true, false},
      {"an occupied seat in a menu", UiMilitaryMenu, 0, SeatAt(2), true, false},
      {"an occupied seat while locked", UiIdle, 1, SeatAt(2), false, false},
      {"an occupied seat at the talent star's choice", UiRecruit, 0, SeatAt(2), false, false},
      {"an empty seat", UiIdle, 0, SeatAt(3), false, false},
      {"the portrait", UiIdle, 0, {100, 50}, false, true},
      {"the portrait at the talent star's choice", UiRecruit, 0, {100, 50}, false, true},
      {"the portrait while locked", UiIdle, 1, {100, 50}, false, false},
      {"the portrait's first pixel", UiIdle, 0, {74, 7}, false, true},
      {"the portrait's last pixel", UiIdle, 0, {172, 125}, false, true},
      {"left of the portrait", UiIdle, 0, {73, 50}, false, false},
      {"right of the portrait", UiIdle, 0, {173, 50}, false, false},
      {"above the portrait", UiIdle, 0, {100, 6}, false, false},
      {"below the portrait", UiIdle, 0, {100, 126}, false, false},
  };
  platform::PopupMenu& menu = main_->pumHelp;
  for (const StatusCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiMode = c.mode;
    CmdLocked = static_cast<std::uint8_t>(c.locked);
    if (c.box) Expect(Answer::Ok);
    imgUGakuMouseDown(platform::MouseButton::Right, c.at.x, c.at.y);
    EXPECT_EQ(Shown(), c.box ? std::vector<std::string>{U8(u8"person box 趙雲")} : std::vector<std::string>{});
    EXPECT_EQ(menu.IsOpen(), c.menu);
    if (c.menu) {
      // The click is given in panel coordinates but the menu is placed in those of the form, so
      // the point is converted before the comparison.
      const platform::Point at = main_->imgUGaku.ClientToForm(c.at);
      // At the clicked point, moved left and up where the form ends.
      const platform::Rect& content = menu.Content();
      EXPECT_EQ(content.left, std::min(at.x, main_->Width() - content.Width()));
      EXPECT_EQ(content.top, std::min(at.y, main_->Height() - content.Height()));
      // Closed again, or the next case would find the menu open whatever its click does.
      menu.CloseMenu();
    }
    EXPECT_EQ(StepsLeft(), 0u);
  }
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{});
}

TEST_F(MapClicksTest, ARightClickOnABattlePortraitShowsTheCommanderAtTheBattleOrderOnly) {
  // Side 0's portrait is the one hit at x 350 and side 1's the one at x 50. Only side 0 has a
  // vanguard, so a click on the other side has nobody to show.
  BtlSide[0].Vanguard = kOfficer;
  BtlSide[1].Vanguard = 0;
  struct BattleCase {
    const char* name;
    std::int16_t mode;
    std::int8_t phase;
    int locked;
    platform::MouseButton button;
    platform::Point at;
    bool box;
  };
  const platform::MouseButton right = platform::MouseButton::Right;
  // Relative to the first case, the next five change one thing at a time: the phase, the lock, the
  // button, the mode, or the side clicked. Only the change of phase still lets the box appear.
  const std::vector<BattleCase> cases = {
      {"the vanguard", UiBtlOrder, PhaseGame, 0, right, {350, 50}, true},
      {"the vanguard in the court's decline", UiBtlOrder, 60, 0, right, {350, 50}, true},
      {"the vanguard while locked", UiBtlOrder, PhaseGame, 1, right, {350, 50}, false},
      {"the vanguard with the left button", UiBtlOrder, PhaseGame, 0, platform::MouseButton::Left, {350, 50}, false},
      {"the vanguard during the march", UiBtlMarch, PhaseGame, 0, right, {350, 50}, false},
      {"a side without a vanguard", UiBtlOrder, PhaseGame, 0, right, {50, 50}, false},
      {"between the portraits", UiBtlOrder, PhaseGame, 0, right, {200, 200}, false},
  };
  for (const BattleCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiMode = c.mode;
    GamePhase = c.phase;
    CmdLocked = static_cast<std::uint8_t>(c.locked);
    if (c.box) Expect(Answer::Ok);
    imgHaikeiMouseDown(c.button, c.at.x, c.at.y);
    EXPECT_EQ(Shown(), c.box ? std::vector<std::string>{U8(u8"person box 関羽")} : std::vector<std::string>{});
    EXPECT_EQ(StepsLeft(), 0u);
  }
}

TEST_F(MapClicksTest, AMarkerShowsItsWarlordAndOffersTheCouncilOnAWanderingArmyInThePlayersLand) {
  // The tag is the number of the warlord whose marker is clicked, and council tells whether the
  // talk must be offered as well.
  struct MarkerCase {
    const char* name;
    int tag;
    std::function<void()> setup;
    bool council;
  };
  const auto none = [] {};
  // The council needs all the conditions at once, and each refusing case for warlord 3 breaks one
  // of them. An act count of 0 or 10 still allows the talk, while 11 rules it out.
  const std::vector<MarkerCase> cases = {
      {"a wandering army in the player's city", 3, none, true},
      {"a military action taken already", 3, [] { ActCount = 10; }, true},
      {"the talk taken already", 3, [] { ActCount = 11; }, false},
      {"another warlord acting", 3, [] { ActGun = 2; }, false},
      {"a menu open", 3, [] { UiMode = UiMilitaryMenu; }, false},
      {"the buttons locked", 3, [] { CmdLocked = 1; }, false},
      {"a landed army", 3, [] { Gun[3].Rank = RankOfficial; }, false},
      {"a wandering army in another's city", 3, [] { Gun[3].CampTosi = 2; }, false},
      {"a wandering army without camp", 3, [] { Gun[3].CampTosi = 0; }, false},
      {"the capital", 7, [] { Gun[7].CampTosi = 5; }, false},
  };
  for (const MarkerCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    MakeWorld();
    ActGun = 1;
    UiMode = UiIdle;
    ActCount = 0;
    CmdLocked = 0;
    ShownGun = 1;
    // The starting point for every case is an army wandering in city 5, which is the player's, so
    // without further changes the council is offered.
    Gun[3].Rank = RankWandering;
    Gun[3].CampTosi = 5;
    Gun[7].Rank = RankEmperor;
    // Released beforehand, so that finding it down afterwards is the work of this click.
    main_->sbnGunyuuOpen.SetDown(false);
    c.setup();
    imgGunMouseDown(*main_->GunMarker[c.tag]);
    EXPECT_EQ(ShownGun, c.tag);
    EXPECT_TRUE(main_->sbnGunyuuOpen.Down());
    // The window opens whether or not a council follows, and it opens first.
    std::vector<std::string> want = {"OpenGunyuuWindow"};
    if (c.council) want.push_back("HoldWanderCouncil(3)");
    EXPECT_EQ(TakeCalls(), want);
  }
}

TEST_F(MapClicksTest, TheHistoryPictureGoesAwayAtTheGamesEndOnly) {
  for (std::int16_t mode : {UiGameOver, UiReplay, UiIdle}) {
    // Shown again for each mode, because the game-over case, which runs first, hides it.
    main_->pnlHaikei.Show();
    UiMode = mode;
    imgRekiZuClick();
    EXPECT_EQ(main_->pnlHaikei.Visible(), mode != UiGameOver) << mode;
  }
}

TEST_F(MapClicksTest, NothingHappensWhileBusy) {
  // Prepares the ground so that the clicks below would have an effect if Busy were 0: beginner
  // mode for the city box, a vanguard for the battle portrait, a wandering army in the player's
  // city for the marker. Without this the test could pass for the wrong reason.
  Beginner = 1;
  BtlSide[0].Vanguard = kOfficer;
  Gun[3].Rank = RankWandering;
  Gun[3].CampTosi = 5;
  main_->pnlHaikei.Show();
  ShownGun = 1;
  Busy = 1;
  const platform::MouseButton left = platform::MouseButton::Left;
  const platform::MouseButton right = platform::MouseButton::Right;
  // Each click is paired with a mode in which it would otherwise do something.
  const std::vector<std::pair<std::int16_t, std::function<void()>>> clicks = {
      {UiIdle, [] { LeftClickMap(SlotOf(1, 0)); }},
      {UiIdle, [] { RightClickMap(SlotOf(1, 0)); }},
      {UiIdle, [] { RightClickMap({TosiX(3) + 50, TosiY(3) + 40}); }},
      {UiPickRally, [] { LeftClickMap(AreaOf(5)); }},
      {UiPickTarget, [] { LeftClickMap(AreaOf(2)); }},
      {UiPickMove, [] { LeftClickMap(AreaOf(2)); }},
      {UiIdle, [left] { imgUGakuMouseDown(left, SeatAt(2).x, SeatAt(2).y); }},
      {UiIdle, [right] { imgUGakuMouseDown(right, SeatAt(2).x, SeatAt(2).y); }},
      {UiIdle, [right] { imgUGakuMouseDown(right, 100, 50); }},
      {UiBtlOrder, [right] { imgHaikeiMouseDown(right, 350, 50); }},
      {UiIdle, [this] { imgGunMouseDown(*main_->GunMarker[3]); }},
      {UiGameOver, [] { imgRekiZuClick(); }},
  };
  for (std::size_t i = 0; i < clicks.size(); ++i) {
    UiMode = clicks[i].first;
    clicks[i].second();
    EXPECT_EQ(Shown(), std::vector<std::string>{}) << "click " << i;
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{}) << "click " << i;
  }
  // The menu, the history picture, the shown warlord and the pick leave no trace in the transcript
  // or the call list, so they are checked on their own.
  EXPECT_FALSE(main_->pumHelp.IsOpen());
  EXPECT_TRUE(main_->pnlHaikei.Visible());
  EXPECT_EQ(ShownGun, 1);
  EXPECT_EQ(MapSel[0].HitSyou, 0);
}

TEST_F(MapClicksTest, TheHandlersAreAttachedToTheImagesAndMarkers) {
  // The other tests call the handlers directly; here the clicks go through the application to the
  // controls, so a handler tied to the wrong control would show.
  AttachMapClicks(*main_);
  platform::Application& app = platform::App();
  app.ClickControl(main_->imgMMap, platform::MouseButton::Left, SlotOf(1, 0));
  app.ClickControl(main_->imgUGaku, platform::MouseButton::Left, SeatAt(2));
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"HandleSyouClick", "HandleSyouClick"}));
  // No army wanders in this world, so opening the window is the only call for a marker. ShownGun
  // follows the loop, which proves that each marker passes its own number.
  for (int w = 1; w <= 7; ++w) {
    app.ClickControl(*main_->GunMarker[w], platform::MouseButton::Left, {1, 1});
    EXPECT_EQ(ShownGun, w);
    EXPECT_EQ(TakeCalls(), std::vector<std::string>{"OpenGunyuuWindow"}) << w;
  }
  UiMode = UiGameOver;
  main_->pnlHaikei.Show();
  app.ClickControl(main_->imgRekiZu, platform::MouseButton::Left, {1, 1});
  EXPECT_FALSE(main_->pnlHaikei.Visible());
}

}  // namespace
