/*
 * Checks the script language from text to effect. The parse tests feed strings to the parser and
 * compare the commands, or the line number and message of the first bad line. The run tests parse
 * a script, hand its commands to a runner installed as the backend's idle handler, and start the
 * application's loop, so each command is carried out when the program has nothing else to do, even
 * inside a modal box. What reached the program is recorded by handlers in the fixture's members,
 * and the tests read those once the loop has ended.
 */
#include "platform/headless/script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/button.h"
#include "platform/cp932.h"
#include "platform/form.h"
#include "platform/headless/script_runner.h"
#include "platform/png.h"
#include "platform/popup_menu.h"
#include "platform/rnd.h"
#include "platform/timer.h"
#include "scratch_folder.h"

namespace platform_test {
namespace {

using platform::App;
namespace script = platform::script;

TEST(ScriptParseTest, CommandsReadTheirWords) {
  const script::ParseResult parsed = script::Parse(
      "# a comment\n"
      "\n"
      "click btnSKYes\n"
      "click Form5.imgUGaku 10 20 right   # trailing comment\n"
      "click imgMMap right\n"
      "down Form1 30 40\n"
      "up Form1 -1 2 right\n"
      "key shift+Tab\n"
      "type \"a \\\"b\\\" c\"\n"
      "advance 1500\n"
      "wait\n"
      "wait 200\r\n"
      "screenshot Form1 \"out dir/shot.png\"\n"
      "seed 4294967295\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error_line << ": " << parsed.error;
  const std::vector<script::Command>& c = parsed.commands;
  // The text has 14 lines, but the comment and the blank line give no command, which leaves 12.
  ASSERT_EQ(c.size(), 12u);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[0].control, "btnSKYes");
  EXPECT_EQ(c[0].form, "");
  EXPECT_FALSE(c[0].has_point);
  EXPECT_EQ(c[1].form, "Form5");
  EXPECT_EQ(c[1].control, "imgUGaku");
  EXPECT_EQ(c[1].point, (platform::Point{10, 20}));
  EXPECT_EQ(c[1].button, platform::MouseButton::Right);
  EXPECT_EQ(c[2].button, platform::MouseButton::Right);
  // A button may follow the name with no coordinates between. The point then stays unset, which
  // differs from a click at 0, 0.
  EXPECT_FALSE(c[2].has_point);
  EXPECT_EQ(c[3].verb, script::Verb::Down);
  EXPECT_EQ(c[3].button, platform::MouseButton::Left);
  EXPECT_EQ(c[4].point, (platform::Point{-1, 2}));
  EXPECT_EQ(c[5].key, platform::keys::Tab);
  EXPECT_EQ(c[5].shift, platform::ssShift);
  EXPECT_EQ(c[6].text, "a \"b\" c");
  EXPECT_EQ(c[7].number, 1500);
  // A bare wait takes the default limit. The next one ends in \r\n, and the carriage return must
  // not become part of its number.
  EXPECT_EQ(c[8].number, script::kDefaultWaitLimit);
  EXPECT_EQ(c[9].number, 200);
  EXPECT_EQ(c[10].text, "out dir/shot.png");
  // The largest 32-bit unsigned value, 2^32 - 1, must come through whole, so the number field has
  // to be wider than 32 signed bits. One more is refused in the bad-line cases below.
  EXPECT_EQ(c[11].number, 4294967295LL);
}

TEST(ScriptParseTest, ABadLineIsReportedWithItsNumber) {
  struct Case {
    std::string script;
    int line;
    std::string says;
  };
  // Each `says` is only a fragment of the expected message, so the wording around it may change.
  // The line differs from 1 where good, blank or comment lines come before the bad one.
  const std::vector<Case> cases = {
      {"clik btnOk\n", 1, "no command \"clik\""},
      {"wait\n\nadvance soon\n", 3, "number of milliseconds"},
      {"advance -5\n", 1, "from 0 up"},
      {"click\n", 1, "click [FORM.]NAME"},
      {"click a 1\n", 1, "two numbers, X and Y"},
      {"click a x y\n", 1, "not two whole numbers"},
      {"click a 1 2 middle\n", 1, "left or right"},
      {"click a 1 2 left extra\n", 1, "takes"},
      {"click .btn\n", 1, "has no name"},
      {"down Form1 1\n", 1, "down FORM X Y"},
      {"up Form1 x 2\n", 1, "not two whole numbers"},
      {"key Hyper\n", 1, "no key \"Hyper\""},
      {"key shift+\n", 1, "no key"},
      {"type \"open\n", 1, "not closed"},
      {"screenshot Form1\n", 1, "FILE.png"},
      {"log\n", 1, "log FILE"},
      {"seed 4294967296\n", 1, "seed N"},
      {"seed -1\n", 1, "seed N"},
      {"# fine\nwait 10 20\n", 2, "wait [MS]"},
  };
  for (const Case& c : cases) {
    const script::ParseResult parsed = script::Parse(c.script);
    EXPECT_FALSE(parsed.ok()) << c.script;
    EXPECT_EQ(parsed.error_line, c.line) << c.script;
    EXPECT_NE(parsed.error.find(c.says), std::string::npos) << c.script << " -> " << parsed.error;
    // One bad line drops the good ones before it too: the "wait" ahead of "advance soon" is not
    // handed out, so a faulty script cannot be run halfway.
    EXPECT_TRUE(parsed.commands.empty());
  }
}

// A bad line's bytes come back in the error as a terminal shows them harmlessly: control bytes,
// C1 controls and bytes that make no UTF-8 character as \xNN; other text, Japanese included, as
// written.
TEST(ScriptParseTest, ErrorsShowTheControlBytesOfABadLineEscaped) {
  struct Case {
    std::string script;
    std::string says;
  };
  // The literals are split after \x9b because a hex escape takes every hex digit that follows, and
  // the 2 would be read into it. The fourth case ends in two bytes of a three-byte character, so
  // they are escaped, while the complete characters of the last case stay as written.
  const Case cases[] = {
      {"\x1b[31mclick\n", "no command \"\\x1b[31mclick\""},
      {"key \"A\tB\rC\x7f\"\n", "no key \"A\\x09B\\x0dC\\x7f\""},
      {"wai\xc2\x9b" "2J\n", "no command \"wai\\xc2\\x9b2J\""},
      {"wai\x9b" "2J\xe3\x81\n", "no command \"wai\\x9b2J\\xe3\\x81\""},
      // 開く in UTF-8, as scripts are written
      {"\xe9\x96\x8b\xe3\x81\x8f\n", "no command \"\xe9\x96\x8b\xe3\x81\x8f\""},
  };
  for (const Case& c : cases) {
    const script::ParseResult parsed = script::Parse(c.script);
    EXPECT_NE(parsed.error.find(c.says), std::string::npos) << parsed.error;
  }
}

TEST(ScriptParseTest, KeysAreNamedAsOnTheKeyboard) {
  struct Case {
    std::string name;
    int key;
  };
  // A single letter gives its capital's code in either case, but longer names must match exactly:
  // "Return" is known and "return" is not. 0 means there is no such key, as for F0 and F13, which
  // lie just outside the function keys' range.
  const Case cases[] = {
      {"Return", platform::keys::Return}, {"Enter", platform::keys::Return}, {"Escape", platform::keys::Escape},
      {"F1", platform::keys::F1},         {"F12", platform::keys::F12},      {"a", 'A'},
      {"Z", 'Z'},                         {"7", '7'},                        {"PageDown", platform::keys::Next},
      {"F13", 0},                         {"F0", 0},                         {"?", 0},
      {"", 0},                            {"return", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(script::KeyFromName(c.name), c.key) << c.name;
}

// A small program of the test's own: a form with a question button, a hidden and a disabled
// control, and a timer that runs for three ticks when started.
class ScriptRunTest : public HeadlessTest {
 protected:
  ScriptRunTest() : form_("frmTest") {
    App().SetTitle("test");
    form_.SetClientSize(200, 120);
    form_.SetCaption("test");
    ask_.SetBounds(10, 10, 80, 24);
    ask_.SetCaption("質問");
    // MessageBox returns only once the box is answered, so the answer is stored after later script
    // commands have run inside this handler.
    ask_.OnClick = [this](platform::Control&) {
      answers_.push_back(App().MessageBox("続けますか?", platform::MessageIcon::Confirmation,
                                          platform::MessageButtons::YesNo));
    };
    hidden_.SetBounds(10, 40, 80, 24);
    hidden_.Hide();
    disabled_.SetBounds(10, 70, 80, 24);
    disabled_.SetEnabled(false);
    area_.SetBounds(100, 10, 90, 100);
    area_.OnMouseDown = [this](platform::Control&, platform::MouseButton b, platform::ShiftState, int x, int y) {
      presses_.push_back((b == platform::MouseButton::Right ? "right " : "left ") + std::to_string(x) + "," +
                         std::to_string(y));
    };
    area_.OnKeyDown = [this](platform::Control&, int& key, platform::ShiftState) { keys_.push_back(key); };
    area_.OnKeyPress = [this](platform::Control&, char& c) { typed_ += c; };
    // The timer stays off until a test enables it, so in the other tests "wait" has no ticks to
    // run through.
    timer_.SetEnabled(false);
    timer_.SetInterval(100);
    timer_.OnTimer = [this](platform::Timer& self) {
      if (++ticks_ == 3) self.SetEnabled(false);
    };
    App().SetMainForm(form_);
  }

  // Runs the program on `text`; returns the runner's error ("" when it succeeded).
  std::string RunScript(const std::string& text) {
    // A parse failure is only an EXPECT here, since ASSERT needs a function returning void and
    // this one returns the error text.
    const script::ParseResult parsed = script::Parse(text);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    platform::ScriptRunner runner(Backend(), parsed.commands);
    // The handler holds a reference to the local runner, so it must be taken out again below
    // before the runner is destroyed.
    Backend().SetIdleHandler([&runner] { return runner.RunNext(); });
    EXPECT_EQ(App().Run(), 0);
    // The runner ends with this call, so its line and remaining count are copied to members for
    // the tests to check.
    error_line_ = runner.ErrorLine();
    remaining_ = runner.Remaining();
    Backend().SetIdleHandler({});
    return runner.Error();
  }

  std::string ScratchPath(const std::string& name) { return (folder_.path() / name).string(); }

  // Takes the keyboard.
  class Area : public platform::Control {
   public:
    using Control::Control;
    bool CanFocus() const override { return Reachable(); }
  };

  // Members are destroyed in reverse order: the controls, which are built with a pointer to the
  // form, must come after it, and the folder comes first so that it outlasts them all.
  ScratchFolder folder_;
  platform::Form form_;
  platform::Button ask_{&form_, "btnAsk"};
  platform::Button hidden_{&form_, "btnHidden"};
  platform::Button disabled_{&form_, "btnDisabled"};
  Area area_{&form_, "imgArea"};
  platform::Timer timer_;
  std::vector<int> answers_;
  std::vector<std::string> presses_;
  std::vector<int> keys_;
  std::string typed_;
  int ticks_ = 0;
  int error_line_ = 0;
  std::size_t remaining_ = 0;
};

TEST_F(ScriptRunTest, AScriptAnswersAModalQuestionAndRecordsWhatWasShown) {
  const std::string shot = ScratchPath("shot.png");
  const std::string log = ScratchPath("log.txt");
  const std::string error = RunScript(
      "click btnAsk\n"
      "click No\n"
      "click frmTest.btnAsk\n"
      "key Return\n"
      "screenshot frmTest \"" + shot + "\"\n"
      "log \"" + log + "\"\n");
  EXPECT_EQ(error, "");
  // The first box is answered by clicking its No button by caption, the second by the Return key,
  // which picks Yes.
  EXPECT_EQ(answers_, (std::vector<int>{platform::mrNo, platform::mrYes}));

  platform::Bitmap saved;
  std::string png_error;
  ASSERT_TRUE(platform::LoadPngFile(shot, saved, &png_error)) << png_error;
  EXPECT_EQ(saved, form_.Render());
  // The last pixel of the 200 by 120 client area. The nearest control ends at 190, 110, so only
  // the form's own background can show here.
  EXPECT_EQ(saved.Pixel(199, 119), platform::clBtnFace);

  std::ifstream in(log, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  // The literal is in the program's Shift-JIS, while the log is written in UTF-8, so the expected
  // text is converted before it is compared.
  const std::string entry = platform::cp932::ToUtf8("    続けますか?\n");
  EXPECT_EQ(content.str(), "message box [confirmation] -> No\n" + entry + "message box [confirmation] -> Yes\n" + entry);
}

TEST_F(ScriptRunTest, MouseKeysTextTimeAndTheSeedReachTheProgram) {
  timer_.SetEnabled(true);
  const std::string error = RunScript(
      "down frmTest 110 20 right\n"
      "up frmTest 110 20 right\n"
      "click imgArea 5 6\n"
      "key F5\n"
      "type \"ab\"\n"
      "advance 150\n"
      "wait\n"
      "seed 1234\n");
  EXPECT_EQ(error, "");
  // "down" and "up" count from the form's corner and the handler from the control's: 110, 20 less
  // the area's corner 100, 10 gives 10, 10. "click" with a control's name already counts from that
  // control, so 5, 6 arrives unchanged.
  EXPECT_EQ(presses_, (std::vector<std::string>{"right 10,10", "left 5,6"}));
  EXPECT_EQ(keys_, (std::vector<int>{platform::keys::F1 + 4}));
  EXPECT_EQ(typed_, "ab");
  EXPECT_EQ(ticks_, 3);
  // At 100 ms a tick, "advance 150" gives one tick, and "wait" runs on to those at 200 and 300.
  // The third switches the timer off, which ends the wait well before its limit.
  EXPECT_EQ(App().Now(), 300) << "wait lets the timer run out and stops there";
  // These numbers are drawn from the state the script's "seed 1234" left. Seeding directly with
  // the same value must then give the same five, so the order of the two loops matters.
  std::vector<int> drawn;
  for (int i = 0; i < 5; ++i) drawn.push_back(rnd(1000));
  platform::SeedRandom(1234);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rnd(1000), drawn[i]);
}

// An open popup menu's items are clicked by their name or their caption, as under the mouse: the
// menu closes and the item's handler runs; a disabled item is an error.
TEST_F(ScriptRunTest, MenuItemsAreClickedByNameOrCaption) {
  platform::PopupMenu menu(&form_, "pumHelp");
  std::vector<std::string> chosen;
  for (const auto& [name, caption] : {std::pair{"meiMokuji", "ヘルプ"}, std::pair{"meiGameLoad", "ロード"},
                                      std::pair{"meiOff", "無効"}}) {
    menu.AddItem(name, caption).OnClick = [&chosen](platform::MenuItem& item) { chosen.push_back(item.Name()); };
  }
  menu.FindItem("meiOff")->enabled = false;
  // Replaces the fixture's question, so in this test btnAsk opens the menu instead of a message
  // box.
  ask_.OnClick = [&menu](platform::Control&) { menu.Popup(20, 20); };
  // Script text is UTF-8; the captions are the game's Shift-JIS.
  EXPECT_EQ(RunScript("click btnAsk\nclick meiGameLoad\nclick btnAsk\nclick " + platform::cp932::ToUtf8("ヘルプ") +
                      "\nclick btnAsk\nclick meiOff\n"),
            "the menu item \"meiOff\" is disabled");
  // The failed command ended the application's run, and the flag is cleared so that it does not
  // carry over into later use of the application.
  App().ClearTerminated();
  // The handlers record names, so the item clicked by its caption shows up as meiMokuji. The
  // disabled item's handler has not run.
  EXPECT_EQ(chosen, (std::vector<std::string>{"meiGameLoad", "meiMokuji"}));
  EXPECT_EQ(error_line_, 6);
}

TEST_F(ScriptRunTest, WaitStopsAtItsLimitWhileATimerRunsOn) {
  // This handler never switches the timer off, so only the limit can end the wait: 1000 ms at 100
  // ms a tick gives 10 ticks, the last one falling on the limit itself.
  timer_.OnTimer = [this](platform::Timer&) { ++ticks_; };
  timer_.SetEnabled(true);
  EXPECT_EQ(RunScript("wait 1000\n"), "");
  EXPECT_EQ(ticks_, 10);
  EXPECT_EQ(App().Now(), 1000);
}

TEST_F(ScriptRunTest, ACommandThatCannotBeCarriedOutStopsTheScriptAtItsLine) {
  struct Case {
    std::string script;
    int line;
    std::string says;
  };
  // The area is 90 wide, so x = 90 is the first column outside it. The screenshot fails because
  // its folder does not exist, and the log because its path is a folder.
  const std::vector<Case> cases = {
      {"wait\nclick btnNothing\nwait\n", 2, "no control \"btnNothing\" on a showing form"},
      {"click btnHidden\n", 1, "\"btnHidden\" is not showing"},
      {"click btnDisabled\n", 1, "\"btnDisabled\" is disabled"},
      {"click frmOther.btnAsk\n", 1, "no form \"frmOther\""},
      {"click btnAsk\nclick imgArea\n", 2, "takes no input while \"MessageBox\" is showing modally"},
      {"click btnAsk\ndown frmTest 1 1\n", 2, "takes no input while"},
      {"click imgArea 90 5\n", 1, "outside the control"},
      {"screenshot frmNone x.png\n", 1, "no form \"frmNone\""},
      {"screenshot frmTest " + ScratchPath("missing/dir/x.png") + "\n", 1, "cannot write the screenshot"},
      {"log " + folder_.path().string() + "\n", 1, "cannot write"},
      {"close MessageBox\n", 1, "no form \"MessageBox\""},
  };
  for (const Case& c : cases) {
    answers_.clear();
    const std::string error = RunScript(c.script);
    App().ClearTerminated();
    EXPECT_EQ(error_line_, c.line) << c.script;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.script << " -> " << error;
    // Two cases fail while the question is still open. The box must be gone by the time the run
    // returns, or it would block the next case's input.
    EXPECT_EQ(App().ActiveModalForm(), nullptr) << "the program unwound";
  }
}

TEST_F(ScriptRunTest, ClosingTheMainFormEndsTheProgramWithTheRestOfTheScriptLeft) {
  EXPECT_EQ(RunScript("close frmTest\nwait\nwait\n"), "");
  // Closing the main form is a normal end, not an error, so the error line stays 0 and the two
  // waits are left over unrun.
  EXPECT_EQ(error_line_, 0);
  EXPECT_EQ(remaining_, 2u);
  EXPECT_FALSE(form_.Visible());
}

}  // namespace
}  // namespace platform_test
