// The keys of the choice panel and the command panel: the arrow keys move the selection over the
// offered choices, Return accepts, Escape takes the 中止 entry where one is offered and nothing
// where none is; the keys arrive as the window system sends them, to the main window.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "choice_panel_fixture.h"
#include "platform/events.h"
#include "state/name_tables.h"
#include "ui/command_speech.h"
#include "ui/command_steps.h"
#include "ui/command_panel.h"

namespace startup_test {
namespace {

using platform::keys::Down;
using platform::keys::Escape;
using platform::keys::Return;
using platform::keys::Up;

// A key pressed and released on the main window, with the character Return and Escape type.
void Press(int key) {
  platform::Application& app = platform::App();
  app.DeliverKeyDown(*Form1, key, 0);
  if (const char typed = platform::keys::ControlChar(key); typed != 0) app.DeliverChar(*Form1, typed);
  app.DeliverKeyUp(*Form1, key, 0);
}

class ChoicePanelKeysTest : public ChoicePanelTest {
 protected:
  // A policy council whose proposals stand at choices 1, 3 and 6 (policies 1, 3 and 7), choice 1
  // selected: the question each one asks tells which is selected.
  void OpenSparseCouncil() {
    ClearChoicePanel(1);
    for (const int i : {1, 3, 6}) OfferChoice(i, PolicyOf(i) * 100, static_cast<std::int16_t>(vassal));
    UiMode = UiPolicyCouncil;
    ShowChoicePanel(" 政策を選択して下さい。");
  }
  static int PolicyOf(int choice) { return choice == 6 ? 7 : choice; }
  // The troop list of an attacking player: four amounts and 中止 at choice 7.
  void OpenTroops(bool with_cancel) {
    Open(UiTroopAmount, {{9000, 0}, {6750, 0}, {4500, 0}, {2250, 0}});
    if (with_cancel) OfferCancelChoice(7, -1, 0);
    ShowChoicePanel(" 出兵させる兵数を選んで\r\nください。");
  }
};

TEST_F(ChoicePanelKeysTest, UpAndDownSelectTheOfferedChoiceBeforeOrAfter) {
  struct Case {
    const char* name;
    std::vector<int> keys;
    int selected;
  };
  const Case cases[] = {
      {"Down passes the hidden choice", {Down}, 3},
      {"Down crosses to the right column", {Down, Down}, 6},
      {"Down stays on the last choice", {Down, Down, Down}, 6},
      {"Up stays on the first choice", {Up}, 1},
      {"Up goes back", {Down, Down, Up}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenSparseCouncil();
    for (int key : c.keys) Press(key);
    EXPECT_EQ(FirstSelectedChoice(), c.selected);
    const bool moved = c.selected != 1;
    const std::string question = "[" + PolicyName[PolicyOf(c.selected)].Str() + "]でよろしいですか?";
    EXPECT_EQ(Main().lblMdlMsg.Caption(), moved ? question : " 政策を選択して下さい。")
        << "a choice reached by a key asks its question as a click does";
    EXPECT_TRUE(Main().pnlMdlPnl.Visible()) << "the arrows only select";
  }
}

TEST_F(ChoicePanelKeysTest, ReturnAcceptsTheSelectedChoiceOnce) {
  OpenTroops(true);
  Press(Down);
  Press(Down);
  Press(Return);
  EXPECT_EQ(BtlSide[0].SideTroops, 4500);
  EXPECT_EQ(UiMode, UiAppoint);
  EXPECT_FALSE(Main().pnlMdlPnl.Visible());
  platform::GetTranscript().Clear();
  Press(Return);
  EXPECT_EQ(UiMode, UiAppoint);
  EXPECT_TRUE(platform::GetTranscript().Entries().empty()) << "a hidden panel takes no key";
}

TEST_F(ChoicePanelKeysTest, EscapeChoosesTheCancelEntryWhereOneIsOffered) {
  OpenTroops(true);
  Press(Down);
  Press(Escape);
  EXPECT_EQ(SelIdx, 7);
  EXPECT_EQ(Shown("status"), std::vector<std::string>{" 中止しました。"});
  EXPECT_EQ(UiMode, UiIdle) << "back at the prompt";
  EXPECT_FALSE(Main().pnlMdlPnl.Visible());

  // The next panel has no 中止 (a defender whose army camps in the city): Escape does nothing.
  OpenTroops(false);
  Press(Down);
  Press(Escape);
  EXPECT_EQ(FirstSelectedChoice(), 1);
  EXPECT_EQ(UiMode, UiTroopAmount);
  EXPECT_TRUE(Main().pnlMdlPnl.Visible());
  EXPECT_TRUE(platform::GetTranscript().Entries().empty());
}

TEST_F(ChoicePanelKeysTest, NoKeyAcceptsWhileTheOkIsOff) {
  OpenTroops(true);
  Main().bbnMdlOk.SetEnabled(false);
  Press(Return);
  Press(Escape);
  EXPECT_EQ(UiMode, UiTroopAmount);
  EXPECT_EQ(FirstSelectedChoice(), 0);
  EXPECT_TRUE(platform::GetTranscript().Entries().empty());
}

TEST_F(ChoicePanelKeysTest, EscapePressesTheCommandPanelsCancel) {
  OpenTalkMenu();  // 個別面談 / 政策会議 / 中止
  platform::GetTranscript().Clear();
  Press(Escape);
  EXPECT_EQ(Shown("status"), std::vector<std::string>{" 中止しました。"});
  EXPECT_EQ(UiMode, UiIdle);

  // At the prompt the third button is 完了: Escape does not end the turn.
  SetCommandCaptions("政治", "軍事", "完了");
  SetUserButtons(111);
  platform::GetTranscript().Clear();
  Press(Escape);
  EXPECT_EQ(UiMode, UiIdle);
  EXPECT_TRUE(platform::GetTranscript().Entries().empty());

  // A treasure list has its 中止 on the command panel: Escape takes it down.
  Open(UiGift, {{0, 0}, {0, 1}}, 1);
  Main().sbnUOk.SetCaption("中止");
  SetUserButtons(1);
  platform::GetTranscript().Clear();
  Press(Escape);
  EXPECT_EQ(Shown("status"), std::vector<std::string>{" 中止しました。"});
  EXPECT_FALSE(Main().pnlMdlPnl.Visible());
}

// The title menu and the own-warlord confirmation by keys alone, from the program's start.
TEST_F(StartupTest, TheTitleScreensAnswerTheKeys) {
  StillWorld();
  Press(Down);
  EXPECT_EQ(Main().lblMdlMsg.Caption(), TitleMenu[2].Str() + "\r\nでよろしいですか?");
  Press(Escape);  // the title menu offers no 中止
  EXPECT_EQ(GamePhase, PhaseTitle);
  Press(Up);
  Press(Return);
  EXPECT_EQ(Scenario, 1);
  EXPECT_EQ(GamePhase, PhasePickGun);
  Press(Return);  // no warlord picked yet: 決定 is off
  EXPECT_EQ(GamePhase, PhasePickGun);
  ClickPortrait(1);
  AnswerWith(Form2->btnSKNo);
  AnswerWith(Form2->btnSKOk);
  Press(Return);
  EXPECT_EQ(StepsLeft(), 0u) << "the beginner question and the greeting were shown";
  EXPECT_EQ(PlayerGun, 1);
  EXPECT_GE(GamePhase, PhaseGame);
}

}  // namespace
}  // namespace startup_test
