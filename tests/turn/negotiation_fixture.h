#pragma once
// Fixture of the policy-event and negotiation tests: the endings' world (main window, scripted
// dice, transcript), with every question of the person window answered by the next of `answers`
// (決 or 否; 決 when none is left) and every other window closed with OK.
#include <deque>

#include "ending_fixture.h"

namespace turn_test {

class NegotiationTest : public EndingTest {
 protected:
  void SetUp() override {
    EndingTest::SetUp();
    Backend().SetIdleHandler([this] { return Answer(); });
    TurnLuck = 1;
    Year = 3;
  }

  // The texts shown, person window and status alike, as "speaker: text" or "status: text".
  static std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
      if (e.source == "person window") {
        shown.push_back(platform::cp932::ToUtf8(e.speaker) + ": " + platform::cp932::ToUtf8(e.text));
      } else if (e.source == "status") {
        shown.push_back("status: " + platform::cp932::ToUtf8(e.text));
      }
    }
    return shown;
  }

  std::deque<int> answers;

 private:
  bool Answer() {
    platform::Form* form = platform::App().ActiveModalForm();
    if (form == nullptr) return false;
    const bool question = form == Form2 && Form2->btnSKYes.Visible() && Form2->btnSKYes.Enabled();
    int answer = platform::mrOk;
    if (question) {
      answer = answers.empty() ? platform::mrYes : answers.front();
      if (!answers.empty()) answers.pop_front();
    }
    form->SetModalResult(answer);
    return true;
  }
};

}  // namespace turn_test
