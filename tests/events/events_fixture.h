#pragma once
// Fixture of the event tests: the reset world of the turn tests, the person window answered with a
// chosen button, and what was said, in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../turn/world_fixture.h"
#include "platform/headless/headless_backend.h"

namespace events_test {


class EventsTest : public turn_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // A question gets the answer the test chose; everything else (a notice, a box) its OK.
    Backend().SetIdleHandler([this] {
      platform::Form* form = platform::App().ActiveModalForm();
      if (form == nullptr) return false;
      const bool question = form == Form2 && Form2->btnSKYes.Visible();
      form->SetModalResult(question ? answer_ : 1);
      return true;
    });
    Syou[SyouKanryou].Name = Sjis(u8"文官");
    Syou[SyouKanryou].Heihou = -2;
    platform::GetTranscript().Clear();
  }

  static std::vector<std::string> Said() { return turn_test::Said(); }
  static void Forget() { platform::GetTranscript().Clear(); }
  // Whether some entry said so far holds `text` (UTF-8).
  static bool WasSaid(const std::string& text) {
    for (const std::string& line : Said()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // Person p of warlord w, named, in full health 80 at loyalty 4.
  static TSyou& Person(int p, int w, const char8_t* name = u8"関羽") {
    TSyou& s = MakeVassal(p, w);
    s.Name = Sjis(name);
    s.Health = s.HealthMax = 80;
    s.Life = 5;
    return s;
  }

  int answer_ = 1;
};

}  // namespace events_test
