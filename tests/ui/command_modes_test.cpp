// The command buttons in every mode they act in: from (button, mode, the player's warlord, the
// answers given) to the new mode, the captions, the buttons switched on, the actions counted and
// every line shown on the message line and in the person window, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "command_fixture.h"
#include "platform/transcript.h"
#include "ui/choice_panel.h"
#include "ui/command_buttons.h"
#include "ui/ui_modes.h"

namespace command_test {
namespace {

// Drives the command buttons through a table of cases and checks what each press leaves behind.
// For each row, Prepare rebuilds the warlord, the shared globals and the panel, runs the row's own
// set-up and queues the answers to the questions it expects. One click then runs the whole
// command, because the idle handler feeds the queued answers while a person window waits. The test
// compares mode, captions, buttons, cursor, action count, camp and transcript with the row, and
// ends with the row's own check. All rows run in order in one world, so state that a row changes
// must be reset by Prepare or by that row's set-up.
enum class Btn { U1, U2, Ok };

// Prepare gives the warlord these stocks before every row, so the army checks can compare with
// fixed totals.
constexpr int kTroops = 20000;
constexpr int kFood = 30000;
// Used for both the troops and the food of the sortie. The expected status lines spell the number
// out as 兵力[5000], so a change here needs the same change in the table.
constexpr int kSortie = 5000;

// One line expected in the transcript. A line of kind 0 must match exactly; a line with
// names painted ahead of its text must end with `text`. Person-window lines are answered with
// `answer` ("OK", "Yes" or "No").
struct Line {
  const char* source;
  // Compared as text with the transcript's kind. Any value but 0 also relaxes the text check to a
  // match of the ending.
  int kind;
  // An index into Syou, compared by that person's name; 0 expects an empty speaker.
  int speaker;
  const char8_t* text;
  const char* answer;
};

// Status lines expect neither a speaker nor an answer in the transcript.
Line Status(int kind, const char8_t* text) { return {"status", kind, 0, text, ""}; }
Line Says(int kind, int speaker, const char8_t* text, const char* answer) {
  return {"person window", kind, speaker, text, answer};
}

constexpr int kHandedOn = -1;  // the command handed over to another routine: not this panel's to check
// Texts unlike any caption expected in the table, so a row that lists them proves that the command
// left the captions alone.
const std::vector<const char8_t*> kUnchanged = {u8"甲", u8"乙", u8"丙"};  // the captions set before each case

// Counted by the CheckUnification hook and set back to 0 by Prepare, so it holds the runs of the
// current row only.
int clock_runs = 0;

// Rows call their set-up and their check without testing for null, so a row that needs none still
// names an empty function.
void NoSetUp() {}
// The vassal picked for an interview or a gift; the meeting costs him and the chancellor health.
void PickedVassal() {
  MdlSyou = kVanguard;
  for (int p : {kChancellor, kVanguard}) Syou[p].Health = Syou[p].HealthMax = 100;
}
// A sortie of kSortie troops prepared against kTarget; the vanguard appointed unless `bare`.
void Sortie(bool bare) {
  BtlState.TgtTosi = kTarget;
  // Starts from a fresh side, because a vanguard or staff officer left by an earlier row would
  // give the bare sortie a commander.
  BtlSide[0] = TBtlSide{};
  BtlSide[0].SideGun = 1;
  BtlSide[0].SideTroops = kSortie;
  BtlSide[0].SideFood = kSortie;
  BtlState.AtkSide = 0;
  BtlState.DefSide = 1;
  BtlSide[1] = TBtlSide{};
  BtlSide[1].SideGun = 2;  // a computer warlord holds the target with its garrison
  Tosi[kTarget].Owner = 2;
  Gun[2].CampTosi = 0;
  if (!bare) BtlSide[0].Vanguard = kVanguard;
  for (const int p : {kVanguard, kAide}) {  // fit enough for the battle that may follow
    Syou[p].HealthMax = 60;
    Syou[p].Health = 60;
  }
  // The 出陣 rows expect cursor 0 afterwards; starting from another cursor shows that the press
  // really resets it.
  platform::App().SetScreenCursor(21);
  // The advisors' counsel before the question has tests of its own: here nobody sits in the
  // headquarters to give it.
  Gun[1].Seat.Fill(0);
}
void BareSortie() { Sortie(true); }
void AttackSortie() { Sortie(false); }
// Relies on running after Prepare has set ActGun to 1, since it must end as 2. With that, the
// agreed row expects no actions counted, where the attack expects 20.
void DefenceSortie() {
  Sortie(false);
  BtlSide[0].Staff = kAide;
  Syou[kVanguard].Merit = 50;  // the vanguard outranks the staff officer and leads
  ActGun = 2;  // the player's army answers warlord 2's attack
}
// Rebuilds only the player's side. Morale decides whether the retreat is questioned, and the turn
// decides which buttons come back when it is called off.
void Battle(int morale, int turn) {
  BtlSide[0] = TBtlSide{};
  BtlSide[0].SideGun = 1;
  BtlSide[0].Vanguard = kVanguard;
  BtlSide[0].Morale = static_cast<std::int16_t>(morale);
  BtlState.TurnNo = static_cast<std::int8_t>(turn);
}
// Morale 30 still brings the question, while Dispirited, one point lower at 29, retreats without
// it. Calling off in turn 0 expects code 11, which leaves sbnU1 off.
void SpiritedFirstTurn() { Battle(30, 0); }
// Calling off in turn 2 expects code 101: sbnU1 comes back and sbnU2 stays off, the reverse of
// turn 0.
void SpiritedLaterTurn() { Battle(80, 2); }
void Dispirited() { Battle(29, 0); }
// Prepare hides the panel, so it has to be shown here for ChoicePanelHidden to prove anything.
void ChoicePanelUp() { MainWindow()->pnlMdlPnl.Show(); }

void NoCheck() {}
void ClockRan() { EXPECT_EQ(clock_runs, 1) << "the clock runs once"; }
void ClockIdle() { EXPECT_EQ(clock_runs, 0) << "the clock does not run"; }
// Holds for the wandering army too, because SetLord gives it kCamp as its CampTosi just as it does
// for a camped one.
void SourceIsCamp() { EXPECT_EQ(BtlState.SrcTosi, kCamp); }
// The sortie's share leaves the warlord's stock at once: 20000 - 5000 = 15000 troops and 30000 -
// 5000 = 25000 food remain.
void ArmySentOut() {
  EXPECT_EQ(Gun[1].Troops, kTroops - kSortie);
  EXPECT_EQ(Gun[1].Food, kFood - kSortie);
}
void ArmyStays() {
  EXPECT_EQ(Gun[1].Troops, kTroops);
  EXPECT_EQ(Gun[1].Food, kFood);
}
// A refused defence must undo the appointments as well as keep the army whole; both commanders
// were set by DefenceSortie.
void CommandersCleared() {
  ArmyStays();
  EXPECT_EQ(BtlSide[0].Vanguard, 0);
  EXPECT_EQ(BtlSide[0].Staff, 0);
}
void ReplayButtonOff() { EXPECT_FALSE(MainWindow()->sbnU1.Enabled()); }
void ChoicePanelHidden() { EXPECT_FALSE(MainWindow()->pnlMdlPnl.Visible()); }

// One press and its expected outcome. The fields are filled by position in the table, so a new
// field or a changed order touches every row.
struct Transition {
  const char* what;
  Btn button;
  std::int16_t mode;
  Lord lord;
  // Runs after Prepare's common reset and may override it, but before the mode and the buttons are
  // set.
  void (*prepare)();
  // Also decides how strictly the transcript is read: with kHandedOn, further lines may follow the
  // listed ones; otherwise their number must match exactly.
  int new_mode;                              // kHandedOn: not checked
  std::vector<const char8_t*> captions;      // empty: not checked
  // Read digit by digit as sbnU1, sbnU2, sbnUOk: 101 means the first and last on and the middle
  // one off. Code 0 also expects the window toggles off and CmdLocked set.
  int code;                                  // kHandedOn: not checked
  int cursor;                                // kHandedOn: not checked
  // Prepare zeroes ActCount, so this is the full count after the press, such as 10 for an agreed
  // dispersal.
  int act_added;
  // Always checked, with no value to skip it; 0 means no camp, as for a landed warlord or after a
  // dispersal.
  int camp_after;
  std::vector<Line> lines;
  void (*verify)();
};

// Built on the first call, from inside the test, by which time kUnchanged, which many rows copy,
// has been initialised.
const std::vector<Transition>& Transitions() {
  static const std::vector<Transition> table = {
      // ---- sbnU1 ----
      {"政治 at the prompt", Btn::U1, UiIdle, Lord::Camped, NoSetUp, UiTalkMenu, {u8"個別面談", u8"政策会議", u8"中止"},
       111, kHandedOn, 0, kCamp, {Status(0, u8" 個別面談または政策会議のどちらを行いますか?")}, NoCheck},
      {"個別面談", Btn::U1, UiTalkMenu, Lord::Camped, NoSetUp, UiPickInterviewee, kUnchanged, 1, kHandedOn, 0, kCamp,
       {Status(0, u8" 個別面談を行う配下を選んでください。")}, NoCheck},
      {"面談開始", Btn::U1, UiInterview, Lord::Camped, PickedVassal, kHandedOn, {}, kHandedOn, kHandedOn, 1, kCamp, {},
       NoCheck},
      {"移動 of a wandering army", Btn::U1, UiMilitaryMenu, Lord::Wandering, NoSetUp, UiPickMove, kUnchanged, 1,
       kHandedOn, 0, kCamp, {Status(0, u8" 移動先城エリアを選んでください。")}, NoCheck},
      {"集結 without camp", Btn::U1, UiMilitaryMenu, Lord::Landed, NoSetUp, UiPickRally, kUnchanged, 1, kHandedOn, 0, 0,
       {Status(0, u8" 集結を行う支配エリアを選んでください。")}, NoCheck},
      {"集結 with the camp flooded", Btn::U1, UiMilitaryMenu, Lord::Flooded, NoSetUp, kHandedOn, {}, kHandedOn, kHandedOn,
       0, kCamp,
       {Status(0, u8" 本拠に破水星が存在しているので集結解除できません。\r\n"),
        Says(0, kAide, u8" 現在、中央軍は大雨と洪水に閉じ込められております。\r\n残念ながら、集結解除はできません。", "OK")},
       NoCheck},
      {"dispersal agreed", Btn::U1, UiMilitaryMenu, Lord::Camped, NoSetUp, kHandedOn, {}, kHandedOn, kHandedOn, 10, 0,
       {Status(0, u8" 分散配備を行いますか?"), Says(0, kChancellor, u8"分散配備を行う。", "Yes"),
        Status(0, u8" 分散配備しました。")},
       NoCheck},
      {"dispersal refused", Btn::U1, UiMilitaryMenu, Lord::Camped, NoSetUp, kHandedOn, {}, kHandedOn, kHandedOn, 0, kCamp,
       {Status(0, u8" 分散配備を行いますか?"), Says(0, kChancellor, u8"分散配備を行う。", "No"),
        Status(0, u8" 中止しました。")},
       NoCheck},
      {"先鋒任命", Btn::U1, UiAppoint, Lord::Camped, NoSetUp, UiPickVanguard, kUnchanged, 0, 21, 0, kCamp,
       {Status(0, u8" どの将を先鋒に任命しますか?\r\n")}, NoCheck},
      {"戦史再生", Btn::U1, UiGameOver, Lord::Camped, NoSetUp, kHandedOn, {}, kHandedOn, kHandedOn, 0, kCamp, {},
       ReplayButtonOff},
      {"sbnU1 in a pick mode", Btn::U1, UiPickRally, Lord::Landed, NoSetUp, UiPickRally, kUnchanged, 0, kHandedOn, 0, 0,
       {}, NoCheck},
      // ---- sbnU2 ----
      {"軍事 of a landed warlord", Btn::U2, UiIdle, Lord::Camped, NoSetUp, UiMilitaryMenu, {u8"集結", u8"出兵", u8"中止"},
       111, kHandedOn, 0, kCamp, {Status(0, u8" 集結または出兵のどちらを行いますか?")}, NoCheck},
      {"軍事 of a wandering warlord", Btn::U2, UiIdle, Lord::Wandering, NoSetUp, UiMilitaryMenu,
       {u8"移動", u8"挙兵", u8"中止"}, 111, kHandedOn, 0, kCamp, {Status(0, u8" 移動または挙兵のどちらを行いますか?")},
       NoCheck},
      {"政策会議 agreed", Btn::U2, UiTalkMenu, Lord::Camped, NoSetUp, kHandedOn, {}, kHandedOn, kHandedOn, 2, kCamp,
       {Status(0, u8" 政策会議を行いますか?"), Says(0, kChancellor, u8"政策会議を行う。", "Yes")}, NoCheck},
      {"政策会議 refused", Btn::U2, UiTalkMenu, Lord::Camped, NoSetUp, kHandedOn, {}, kHandedOn, kHandedOn, 0, kCamp,
       {Status(0, u8" 政策会議を行いますか?"), Says(0, kChancellor, u8"政策会議を行う。", "No"),
        Status(0, u8" 中止しました。")},
       NoCheck},
      {"宝物下賜", Btn::U2, UiInterview, Lord::Camped, PickedVassal, kHandedOn, {}, kHandedOn, kHandedOn, 0, kCamp,
       {Status(3, u8"に何を与えますか?")}, NoCheck},
      {"出兵 from a flooded camp", Btn::U2, UiMilitaryMenu, Lord::Flooded, NoSetUp, kHandedOn, {}, kHandedOn, kHandedOn,
       0, kCamp,
       {Status(0, u8" 破水星の存在する城エリアからは出兵できません。\r\n"),
        Says(0, kAide, u8" 現在、中央軍は大雨と洪水に閉じ込められております。\r\n残念ながら、出兵は不可能です。", "OK")},
       NoCheck},
      {"挙兵 from a flooded city", Btn::U2, UiMilitaryMenu, Lord::WanderingFlooded, NoSetUp, kHandedOn, {}, kHandedOn,
       kHandedOn, 0, kCamp,
       {Status(0, u8" 破水星の存在する城エリアからは出兵できません。\r\n"),
        Says(0, kAide, u8" 現在、中央軍は大雨と洪水に閉じ込められております。\r\n残念ながら、出兵は不可能です。", "OK")},
       NoCheck},
      {"出兵 without camp", Btn::U2, UiMilitaryMenu, Lord::Landed, NoSetUp, kHandedOn, {}, kHandedOn, kHandedOn, 0, 0,
       {Status(0, u8" 集結している城エリアからしか出兵できません。\r\n"),
        Says(0, kAide, u8"恐れながら、\r\n中央軍が集結していないと、出兵を行えません。", "OK")},
       NoCheck},
      {"出兵 from the camp", Btn::U2, UiMilitaryMenu, Lord::Camped, NoSetUp, UiPickTarget, kUnchanged, 1, kHandedOn, 0,
       kCamp, {Status(1000 + kCamp, u8"からどの隣国エリアへ出兵を行いますか?")}, SourceIsCamp},
      {"挙兵 of a wandering army", Btn::U2, UiMilitaryMenu, Lord::Wandering, NoSetUp, UiPickTarget, kUnchanged, 1,
       kHandedOn, 0, kCamp, {Status(0, u8"どの城エリアで挙兵しますか?")}, SourceIsCamp},
      {"参軍任命", Btn::U2, UiAppoint, Lord::Camped, NoSetUp, UiPickStaff, kUnchanged, 0, 22, 0, kCamp,
       {Status(0, u8" どの将を参軍に任命しますか?\r\n")}, NoCheck},
      // ---- sbnUOk ----
      {"完了 confirmed", Btn::Ok, UiIdle, Lord::Camped, NoSetUp, UiIdle, {}, 0, 0, kHandedOn, kCamp,
       {Says(0, kAide, u8"行動を完了しますか?", "Yes")}, ClockRan},
      {"完了 called off", Btn::Ok, UiIdle, Lord::Camped, NoSetUp, kHandedOn, {}, kHandedOn, kHandedOn, 0, kCamp,
       {Says(0, kAide, u8"行動を完了しますか?", "No"), Status(0, u8" 完了を中止しました。")}, ClockIdle},
      {"出陣 without commanders", Btn::Ok, UiAppoint, Lord::Camped, BareSortie, UiAppoint, kUnchanged, 111, 0, 0, kCamp,
       {Status(0, u8"戦闘の指揮官がいないと出兵できません。\r\n出陣する将を先鋒や参軍に任命してください。"),
        Says(0, kAide, u8"先鋒や参軍に配下の人物を任命して下さい。", "OK")},
       ArmyStays},
      {"出陣 agreed", Btn::Ok, UiAppoint, Lord::Camped, AttackSortie, kHandedOn, {}, kHandedOn, 0, 20, kCamp,
       {Status(1500 + kTarget, u8"兵力[5000]で出兵します。"), Says(1000 + kTarget, kVanguard, u8"に出兵いたしますか?", "Yes")},
       ArmySentOut},
      {"出陣 refused", Btn::Ok, UiAppoint, Lord::Camped, AttackSortie, kHandedOn, {}, kHandedOn, 0, 0, kCamp,
       {Status(1500 + kTarget, u8"兵力[5000]で出兵します。"), Says(1000 + kTarget, kVanguard, u8"に出兵いたしますか?", "No"),
        Status(0, u8" 出兵を中止しました。")},
       ArmyStays},
      {"迎撃出陣 agreed", Btn::Ok, UiAppoint, Lord::Camped, DefenceSortie, kHandedOn, {}, kHandedOn, 0, 0, kCamp,
       {Status(1500 + kTarget, u8"兵力[5000]で出兵します。"), Says(1000 + kTarget, kVanguard, u8"に出兵いたしますか?", "Yes")},
       ArmySentOut},
      {"迎撃出陣 refused", Btn::Ok, UiAppoint, Lord::Camped, DefenceSortie, kHandedOn, {}, kHandedOn, 0, 0, kCamp,
       {Status(1500 + kTarget, u8"兵力[5000]で出兵します。"), Says(1000 + kTarget, kVanguard, u8"に出兵いたしますか?", "No")},
       CommandersCleared},
      {"総退却 called off in the first turn", Btn::Ok, UiBtlOrder, Lord::Camped, SpiritedFirstTurn, UiBtlOrder,
       kUnchanged, 11, kHandedOn, 0, kCamp,
       {Says(0, kVanguard, u8"本当に、\r\n総退却しますか?", "No"), Status(0, u8" 総退却を中止しました。")}, NoCheck},
      {"総退却 called off later", Btn::Ok, UiBtlOrder, Lord::Camped, SpiritedLaterTurn, UiBtlOrder, kUnchanged, 101,
       kHandedOn, 0, kCamp,
       {Says(0, kVanguard, u8"本当に、\r\n総退却しますか?", "No"), Status(0, u8" 総退却を中止しました。")}, NoCheck},
      {"総退却 confirmed", Btn::Ok, UiBtlOrder, Lord::Camped, SpiritedLaterTurn, kHandedOn, {}, kHandedOn, kHandedOn, 0,
       kCamp, {Says(0, kVanguard, u8"本当に、\r\n総退却しますか?", "Yes"), Status(0, u8" 退却しました。")}, NoCheck},
      {"総退却 of a dispirited army", Btn::Ok, UiBtlOrder, Lord::Camped, Dispirited, kHandedOn, {}, kHandedOn, kHandedOn,
       0, kCamp, {Status(0, u8" 退却しました。")}, NoCheck},
      {"中止 in a sub-menu", Btn::Ok, UiMilitaryMenu, Lord::Camped, ChoicePanelUp, kHandedOn, {}, kHandedOn, kHandedOn, 0,
       kCamp, {Status(0, u8" 中止しました。")}, ChoicePanelHidden},
      {"中止 on the choice panel", Btn::Ok, UiGift, Lord::Camped, ChoicePanelUp, kHandedOn, {}, kHandedOn, kHandedOn, 0,
       kCamp, {Status(0, u8" 中止しました。")}, ChoicePanelHidden},
  };
  return table;
}

platform::SpeedButton& ButtonOf(TForm1& form, Btn b) {
  switch (b) {
    case Btn::U1: return form.sbnU1;
    case Btn::U2: return form.sbnU2;
    case Btn::Ok: break;
  }
  return form.sbnUOk;
}

// Any text other than "Yes" or "No" picks the OK button. A misspelt answer is still caught,
// because ExpectLines compares it with the answer in the transcript.
platform::Button& AnswerButton(const std::string& answer) {
  if (answer == "Yes") return Form2->btnSKYes;
  if (answer == "No") return Form2->btnSKNo;
  return Form2->btnSKOk;
}

bool EndsWith(const std::string& text, const std::string& tail) {
  // The size test must come first: with a text shorter than the tail, the unsigned subtraction
  // would wrap round and compare would throw.
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class CommandModesTest : public CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    // A run of the clock ends at its first check; the test only sees that it ran.
    TheClockCalls.StatusLine = [](std::string_view) {};
    // These hooks do nothing, so the clock reaches its check without repainting or pausing.
    // TheClockCalls is global; CommandTest::TearDown puts the game's own calls back.
    TheClockCalls.SetCaption = [](std::string_view) {};
    TheClockCalls.RefreshAll = [](int) {};
    TheClockCalls.Pause = [](int) {};
    TheClockCalls.ProcessMessages = [] {};
    // What a command hands on to (a council, an interview) may go on talking after the lines this
    // panel answers: its further windows are closed with OK.
    Backend().SetIdleHandler([this] {
      // Queued answers go first. If the fallback below ran before them, it would close a question
      // with OK that the row wants answered with Yes or No.
      if (NextStep()) return true;
      platform::Form* form = platform::App().ActiveModalForm();
      // With no queued step and no modal window there is nothing to do, and false reports that.
      if (form == nullptr) return false;
      form->SetModalResult(1);
      return true;
    });
    // Stands in for the clock's check and looks at the state from inside the run, since Busy and
    // the cursor may differ again once the click returns.
    TheClockCalls.CheckUnification = [] {
      ++clock_runs;
      EXPECT_EQ(Busy, 1) << "the clock runs with the input locked";
      EXPECT_EQ(platform::App().ScreenCursor(), platform::crDefault);
      return true;
    };
  }

  void Prepare(const Transition& t) {
    // Rewrites rank, camp and flood star, which undoes, for example, a dispersal that an earlier
    // row left with CampTosi at 0.
    SetLord(t.lord);
    // Sortie empties the seats, so they are filled again for each row.
    Gun[1].Seat.Fill(0);
    Gun[1].Seat[0] = kChancellor;
    Gun[1].Seat[1] = kAide;
    Gun[1].Troops = kTroops;
    Gun[1].Food = kFood;
    ActGun = 1;
    ActCount = 0;
    YearTick = 0;
    clock_runs = 0;
    Busy = 0;
    MainWindow()->pnlMdlPnl.Hide();
    // Keeps a timer started by an earlier row from ticking during this one.
    main_->timBtlWait.SetEnabled(false);
    main_->sbnU1.SetCaption(Sjis(kUnchanged[0]));
    main_->sbnU2.SetCaption(Sjis(kUnchanged[1]));
    main_->sbnUOk.SetCaption(Sjis(kUnchanged[2]));
    // Must follow the resets above, because set-ups such as DefenceSortie change ActGun and the
    // seats that were just given their usual values.
    t.prepare();
    UiMode = t.mode;
    // Every row starts with all three buttons on, so an expected code other than 111 proves that
    // the press changed them.
    SetUserButtons(111);
    // Cleared last, so that the transcript holds only what the press itself shows.
    platform::GetTranscript().Clear();
    // The answers are queued before the click, because the click does not return while a person
    // window waits. Their order in the row is the order in which the questions must come.
    for (const Line& line : t.lines) {
      if (std::string(line.source) == "person window") {
        const std::string answer = line.answer;
        WhenIdle([answer] {
          platform::Button& button = AnswerButton(answer);
          // A failure here leaves only this step, without clicking. The step is used up, so the
          // window stays open for whatever the idle handler does next.
          ASSERT_TRUE(button.Reachable()) << "the person window offers no " << answer;
          platform::App().ClickControl(button, platform::MouseButton::Left, {button.Width() / 2, button.Height() / 2});
        });
      }
    }
  }

  void ExpectLines(const Transition& t) {
    const std::vector<platform::TranscriptEntry>& shown = platform::GetTranscript().Entries();
    // Guards the indexing below: with fewer entries than expected, shown[i] would run past the
    // end. The whole log is printed to show where the command stopped.
    ASSERT_GE(shown.size(), t.lines.size()) << platform::GetTranscript().ToLog();
    // A command that ends with this panel's own step shows nothing after its lines.
    if (t.new_mode != kHandedOn) {
      EXPECT_EQ(shown.size(), t.lines.size()) << platform::GetTranscript().ToLog();
    }
    for (std::size_t i = 0; i < t.lines.size(); ++i) {
      const Line& want = t.lines[i];
      const platform::TranscriptEntry& got = shown[i];
      const std::string text = dialogue_test::U8(want.text);
      const std::string got_text = Utf8(got.text);
      SCOPED_TRACE("line " + std::to_string(i));
      EXPECT_EQ(got.source, want.source);
      EXPECT_EQ(got.kind, std::to_string(want.kind));
      if (want.kind == 0) {
        EXPECT_EQ(got_text, text);
      } else {
        // For 出兵 from the camp, kind 1000 + 5 = 1005 expects only the ending からどの隣国エリアへ出兵を行いますか?,
        // since the painted name comes ahead of it.
        EXPECT_TRUE(EndsWith(got_text, text)) << got_text << " does not end with " << text;
      }
      // Speaker 11 is expected as the name of person 11, here 郭嘉, and speaker 0 as an empty
      // string.
      EXPECT_EQ(Utf8(got.speaker), want.speaker == 0 ? std::string() : Utf8(Syou[want.speaker].Name.Str()));
      EXPECT_EQ(got.answer, want.answer);
    }
  }
};

TEST_F(CommandModesTest, EachButtonInEachMode) {
  for (const Transition& t : Transitions()) {
    // Names the row in each failure message, as all rows share this one test.
    SCOPED_TRACE(Utf8(t.what));
    Prepare(t);
    Click(ButtonOf(*main_, t.button));
    // The opposite case, a question nobody expected, is closed by the idle handler and shows up in
    // the transcript instead.
    EXPECT_EQ(StepsLeft(), 0u) << "a question expected was not asked";
    if (t.new_mode != kHandedOn) {
      EXPECT_EQ(UiMode, t.new_mode);
    }
    if (!t.captions.empty()) {
      EXPECT_EQ(Captions(*main_), (std::vector<std::string>{dialogue_test::U8(t.captions[0]),
                                                           dialogue_test::U8(t.captions[1]),
                                                           dialogue_test::U8(t.captions[2])}));
    }
    if (t.code != kHandedOn) {
      // Compares all five flags at once, so code 111 also requires the toggles on and CmdLocked
      // clear.
      EXPECT_EQ(ButtonsNow(), PlainCode(t.code));
    }
    if (t.cursor != kHandedOn) {
      EXPECT_EQ(platform::App().ScreenCursor(), t.cursor);
    }
    if (t.act_added != kHandedOn) {
      EXPECT_EQ(static_cast<int>(ActCount), t.act_added);
    }
    EXPECT_EQ(Gun[1].CampTosi, t.camp_after);
    ExpectLines(t);
    // Runs even when ExpectLines gave up early, because its ASSERT returns from that function
    // only.
    t.verify();
  }
}

}  // namespace
}  // namespace command_test
