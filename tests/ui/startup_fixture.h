#pragma once
// Fixture of the start-up and choice-panel tests: the whole program started on the headless
// backend (title screen up), the random generator seeded, clicks delivered straight to controls and
// modal windows answered by the steps the test lines up.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "../platform/headless_fixture.h"
#include "patient_answers.h"
#include "platform/application.h"
#include "platform/button.h"
#include "platform/form.h"
#include "platform/rnd.h"
#include "platform/transcript.h"
#include "state/tables.h"
#include "ui/title_screen.h"
#include "turn/clock.h"
#include "ui/main_window.h"
#include "ui/person_window.h"
#include "ui/program.h"

namespace startup_test {

class StartupTest : public platform_test::HeadlessTest {
 protected:
  void SetUp() override {
    platform::SetTimeReseeding(false);
    platform::SeedRandom(5);
    PlayerGun = 0;  // as at the program's start
    Scenario = 0;
    StartProgram();
    Form1->Show();  // as the message loop shows the main window
    platform::GetTranscript().Clear();
  }
  void TearDown() override {
    TheClockCalls = GameClockCalls();
    platform::SetTimeReseeding(true);
  }

  static TForm1& Main() { return *Form1; }

  static void Click(platform::Control& control) {
    ASSERT_TRUE(control.Reachable()) << control.Name() << " cannot be clicked";
    platform::App().ClickControl(control, platform::MouseButton::Left, {control.Width() / 2, control.Height() / 2});
  }
  static void ClickAt(platform::Control& control, int x, int y) {
    platform::App().ClickControl(control, platform::MouseButton::Left, {x, y});
  }
  static void ClickChoice(int i) { Click(*Main().MdlSelBtn[i + 1]); }

  // Clicks `button` the next time the program waits for input (its modal window is then up).
  void AnswerWith(platform::Button& button) {
    WhenIdle([&button] { Click(button); });
  }
  // Clicks the button named `name` of the standard message box up the next time the program waits.
  void AnswerMessageBox(std::string name) {
    WhenIdle([name] {
      platform::Form* box = platform::App().FindForm("MessageBox");
      ASSERT_NE(box, nullptr) << "no message box is up";
      auto* button = box->FindComponentAs<platform::Button>(name);
      ASSERT_NE(button, nullptr);
      Click(*button);
    });
  }

  // The title menu's entry `entry` accepted: scenario 1 or 2 shows the own-warlord screen.
  static void ChooseTitleEntry(int entry) {
    if (entry != 1) ClickChoice(entry - 1);
    Click(Main().bbnMdlOk);
  }
  // A click in the middle of warlord w's portrait on the own-warlord screen.
  static void ClickPortrait(int w) { ClickAt(Main().imgHaikei, GunSelectX(w) + 50, GunSelectY(w) + 60); }
  // Seasons, years and computer turns that pass in the clock's first run leave the world alone, so
  // that a test sees what the start of the game has set up (and no war breaks out before it looks).
  static void StillWorld() {
    TheClockCalls.RunSeasonPhase = [] {};
    TheClockCalls.RunYearTaxPhase = [] {};
    TheClockCalls.RunAiTurn = [] { return false; };
  }
  // The ruler w confirmed, the beginner question answered, the greeting closed: the game runs.
  void ConfirmRuler(int w, bool beginner) {
    ClickPortrait(w);
    AnswerWith(beginner ? Form2->btnSKYes : Form2->btnSKNo);
    AnswerWith(Form2->btnSKOk);
    Click(Main().bbnMdlOk);
  }

  // Once the steps lined up are spent, the program gets a patient player's answers.
  void AnswerEverythingElse() { OtherwiseWhenIdle(ui_test::AnswerPatiently); }

  // The texts shown by `source` ("status", "person window", "message box"), in order.
  static std::vector<std::string> Shown(std::string_view source) {
    std::vector<std::string> texts;
    for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries())
      if (e.source == source) texts.push_back(e.text);
    return texts;
  }
};

}  // namespace startup_test
