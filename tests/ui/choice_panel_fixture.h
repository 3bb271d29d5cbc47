#pragma once
// Fixture of the choice-panel tests: a running game of scenario 1 and the panel opened with the
// rows a test gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "startup_fixture.h"
#include "state/scenario.h"
#include "ui/choice_panel.h"
#include "ui/ui_modes.h"

namespace startup_test {

// A running game of scenario 1 with the player as warlord 1 and the panel about to be opened.
class ChoicePanelTest : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    Scenario = 1;
    InitScenario();
    PlayerGun = 1;
    ActGun = 1;
    GamePhase = PhaseGame;
    ActCount = 0;
    Main().ShowMainScreen();
    chancellor = Gun[1].Chancellor;
    vassal = FindVassal();
  }

  // A person of warlord 1 who is neither its chancellor nor without merit.
  int FindVassal() const {
    for (int k = 2; k < SeatCount; ++k) {
      const int p = Gun[1].Seat[k];
      if (p > 0 && p != chancellor && p != SyouKanryou && Syou[p].Merit >= 0) return p;
    }
    ADD_FAILURE() << "warlord 1 has no vassal in its seats";
    return 0;
  }

  // Opens the panel for `mode` with the rows given (value, person), the first row selected.
  void Open(std::int16_t mode, const std::vector<std::pair<std::int32_t, std::int16_t>>& rows, int initial = 0) {
    ClearChoicePanel(initial);
    for (std::size_t i = 0; i < rows.size(); ++i) OfferChoice(static_cast<int>(i), rows[i].first, rows[i].second);
    UiMode = mode;
    ShowChoicePanel(" 選んで下さい。");
    platform::GetTranscript().Clear();
  }
  // OK with `lines` person-window lines answered by 閉じる.
  void Confirm(int lines = 0) {
    for (int i = 0; i < lines; ++i) AnswerWith(Form2->btnSKOk);
    Click(Main().bbnMdlOk);
    EXPECT_EQ(StepsLeft(), 0u) << "every expected line was shown";
    EXPECT_FALSE(Main().pnlMdlPnl.Visible()) << "every resolution hides the panel";
    EXPECT_FALSE(Main().bbnMdlOk.Enabled()) << "the OK resolves once";
  }

  int chancellor = 0;
  int vassal = 0;
};

}  // namespace startup_test
