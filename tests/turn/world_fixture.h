#pragma once
// Fixtures of the camp and phase tests: a reset world on the headless backend, the person window
// answered with its first button whenever it is shown (the transcript keeps every line), and the
// random generator replaced by a script whose bounds are checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/headless_fixture.h"
#include "../state/blank_world.h"
#include "platform/application.h"
#include "platform/cp932.h"
#include "platform/form.h"
#include "platform/headless/headless_backend.h"
#include "platform/rnd.h"
#include "platform/scripted_random.h"
#include "platform/transcript.h"
#include "state/tables.h"
#include "turn/clock.h"
#include "ui/person_window.h"
#include "support/test_text.h"

namespace turn_test {

// A game text (UTF-8 in the source) as the game holds it, in CP932.

// Everything shown so far, one entry a line: "status: text" for the message box, "speaker: text"
// for the person window, in UTF-8 without line breaks.
inline std::vector<std::string> Said() {
  std::vector<std::string> said;
  for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
    std::string text = platform::cp932::ToUtf8(e.text);
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    const std::string who = e.source == "status" ? "status" : platform::cp932::ToUtf8(e.speaker);
    said.push_back(who + ": " + text);
  }
  return said;
}

class WorldTest : public platform_test::HeadlessTest {
 protected:
  void SetUp() override {
    ResetWorld();
    CreateForm2();
    Backend().SetIdleHandler([] { return AnswerModal(); });
    platform::SetTimeReseeding(false);
    platform::SetRandomSource(&script_);
    PlayerGun = 1;
    ActGun = 2;
    ShownGun = 1;
    UiMode = 0;  // no interaction left over from an earlier test
    GamePhase = PhaseGame;
    Year = 3;
  }
  void TearDown() override {
    TheClockCalls = GameClockCalls();
    platform::SetRandomSource(nullptr);
    platform::SetTimeReseeding(true);
    EXPECT_EQ(script_.Report(), "");
  }

  // A run of the clock without windows has nobody to answer a computer's attack on the player (the
  // troop panel and the battle orders need the main window), so the computer warlords pass their
  // turns; their years of war are played with the windows in the end-to-end tests.
  static void ComputerWarlordsPass() {
    TheClockCalls.RunAiTurn = [] { return false; };
  }

  // Closes the innermost modal form (a person window or a message box) with OK.
  static bool AnswerModal() {
    platform::Form* form = platform::App().ActiveModalForm();
    if (form == nullptr) return false;
    form->SetModalResult(1);
    return true;
  }

  // `count` draws of rnd(bound), each giving `value`.
  void Draw(int bound, int value, int count = 1) {
    for (int i = 0; i < count; ++i) script_.Expect(bound, value);
  }

  // The texts shown so far, in UTF-8, one per entry: "source: text".
  static std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
      if (e.source == "status") continue;
      shown.push_back(e.source + ": " + platform::cp932::ToUtf8(e.text));
    }
    return shown;
  }

  platform::ScriptedRandom script_{{}};
};

}  // namespace turn_test
