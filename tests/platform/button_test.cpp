/*
 * Checks what simulated mouse and key input does to speed buttons and push buttons. Speed buttons
 * with the same parent and the same nonzero group index exclude one another: the one going down
 * releases the rest before its click handler runs. Push buttons instead write their modal result
 * into the form, which is what ends a running ShowModal. Both fixtures hang their controls on the
 * form inherited from ControlTest and send input in coordinates relative to the button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_fixture.h"
#include "platform/button.h"
#include "platform/headless/headless_backend.h"
#include "platform/panel.h"
#include "platform/speed_button.h"

namespace platform_test {
namespace {

using namespace platform;

class SpeedButtonTest : public ControlTest {
 protected:
  // Places the buttons at x = 10, 40 and 70, each 25 wide, so they never overlap. The handlers
  // append their own index to clicks_, which therefore shows both which buttons were clicked and
  // in what order.
  SpeedButtonTest() {
    panel_.SetBounds(0, 0, 200, 100);
    for (int i = 0; i < 3; ++i) {
      SpeedButton& b = buttons_[i];
      b.SetBounds(10 + 30 * i, 10, 25, 25);
      b.SetGroupIndex(1);
      b.OnClick = [this, i](Control&) { clicks_.push_back(i); };
    }
  }

  // Declared before the buttons because they take it as their parent: it is built first and
  // destroyed last.
  Panel panel_{&form_, "pnl"};
  SpeedButton buttons_[3] = {{&panel_, "sbn0"}, {&panel_, "sbn1"}, {&panel_, "sbn2"}};
  std::vector<int> clicks_;
};

TEST_F(SpeedButtonTest, AClickLatchesTheButtonAndReleasesTheRestOfItsGroup) {
  ClickAt(buttons_[0], 5, 5);
  ClickAt(buttons_[2], 5, 5);
  EXPECT_FALSE(buttons_[0].Down());
  EXPECT_FALSE(buttons_[1].Down());
  EXPECT_TRUE(buttons_[2].Down());
  EXPECT_EQ(clicks_, (std::vector<int>{0, 2}));
}

TEST_F(SpeedButtonTest, ADownButtonStaysDownUnlessTheGroupMayBeAllUp) {
  ClickAt(buttons_[1], 5, 5);
  ClickAt(buttons_[1], 5, 5);
  EXPECT_TRUE(buttons_[1].Down());
  EXPECT_EQ(clicks_.size(), 2u);  // the click still runs

  // From here a click on the down button may release it, leaving the whole group up.
  buttons_[1].SetAllowAllUp(true);
  ClickAt(buttons_[1], 5, 5);
  EXPECT_FALSE(buttons_[1].Down());
}

TEST_F(SpeedButtonTest, TheClickHandlerSeesTheNewState) {
  bool seen = false;
  buttons_[0].OnClick = [&seen](Control& sender) { seen = static_cast<SpeedButton&>(sender).Down(); };
  ClickAt(buttons_[0], 5, 5);
  EXPECT_TRUE(seen);
}

TEST_F(SpeedButtonTest, SettingDownFromCodeKeepsTheGroupRuleAndClicksNothing) {
  buttons_[0].SetDown(true);
  buttons_[1].SetDown(true);
  EXPECT_FALSE(buttons_[0].Down());
  EXPECT_TRUE(buttons_[1].Down());
  buttons_[1].SetDown(false);  // refused: the group may not be all up
  EXPECT_TRUE(buttons_[1].Down());
  EXPECT_TRUE(clicks_.empty());
}

// The first extra button shares index 1 but not the parent, the second shares the parent but not
// the index, so neither is released when buttons_[0] goes down.
TEST_F(SpeedButtonTest, GroupsAreKeptPerParentAndPerIndex) {
  Panel other{&form_, "pnlOther"};
  other.SetBounds(0, 120, 100, 50);
  SpeedButton elsewhere{&other, "sbnElsewhere"};
  elsewhere.SetGroupIndex(1);
  SpeedButton second_group{&panel_, "sbnSecond"};
  second_group.SetGroupIndex(2);
  elsewhere.SetDown(true);
  second_group.SetDown(true);
  buttons_[0].SetDown(true);
  EXPECT_TRUE(elsewhere.Down());
  EXPECT_TRUE(second_group.Down());
  EXPECT_TRUE(buttons_[0].Down());
}

// Index 0 means no group. Neither SetDown nor the click leaves the button down, and only the click
// reaches the handler.
TEST_F(SpeedButtonTest, WithoutAGroupItNeverStaysDown) {
  buttons_[0].SetGroupIndex(0);
  buttons_[0].SetDown(true);
  ClickAt(buttons_[0], 5, 5);
  EXPECT_FALSE(buttons_[0].Down());
  EXPECT_EQ(clicks_, (std::vector<int>{0}));
}

TEST_F(SpeedButtonTest, ReleasingOutsideTheButtonDoesNothing) {
  Press(buttons_[0], 5, 5);
  // The button is 25 by 25, so (60, 60) lies outside it, and at (70, 70) on the panel no other
  // button is hit either.
  MoveTo(buttons_[0], 60, 60);
  Release(buttons_[0], 60, 60);
  EXPECT_FALSE(buttons_[0].Down());
  EXPECT_TRUE(clicks_.empty());
}

TEST_F(SpeedButtonTest, BothPressesOfADoubleClickAreClicks) {
  buttons_[0].SetGroupIndex(0);
  DoubleClickAt(buttons_[0], 5, 5);
  EXPECT_EQ(clicks_, (std::vector<int>{0, 0}));
}

TEST_F(SpeedButtonTest, ADisabledButtonTakesNoClick) {
  buttons_[0].SetEnabled(false);
  ClickAt(buttons_[0], 5, 5);
  EXPECT_FALSE(buttons_[0].Down());
  EXPECT_TRUE(clicks_.empty());
}

class ButtonTest : public ControlTest {
 protected:
  ButtonTest() {
    ok_.SetBounds(10, 10, 60, 23);
    ok_.SetCaption("閉じる");
    ok_.SetModalResult(mrOk);
    no_.SetBounds(80, 10, 60, 23);
    no_.SetModalResult(mrNo);
  }

  Button ok_{&form_, "btnOk"};
  Button no_{&form_, "btnNo"};
};

TEST_F(ButtonTest, AClickSetsTheFormsModalResultBeforeTheHandlerRuns) {
  // Starts at -1 so that a handler that never ran cannot pass for one that saw the result.
  int seen = -1;
  no_.OnClick = [this, &seen](Control&) { seen = form_.ModalResult(); };
  ClickAt(no_, 5, 5);
  EXPECT_EQ(seen, mrNo);
  EXPECT_EQ(form_.ModalResult(), mrNo);
}

TEST_F(ButtonTest, AButtonWithoutAModalResultLeavesTheFormsResult) {
  Button plain{&form_, "btnPlain"};
  // Starts at x = 150, clear of no_, which ends at 140, so the click can reach only this button.
  plain.SetBounds(150, 10, 60, 23);
  form_.SetModalResult(mrYes);
  ClickAt(plain, 5, 5);
  EXPECT_EQ(form_.ModalResult(), mrYes);
}

TEST_F(ButtonTest, AModalFormEndsWithTheResultOfTheButtonClicked) {
  Form dialog("frmDialog");
  dialog.SetClientSize(200, 80);
  Button yes{&dialog, "btnYes"};
  yes.SetBounds(10, 10, 40, 23);
  yes.SetModalResult(mrYes);
  HeadlessBackend* backend = CurrentHeadlessBackend();
  ASSERT_NE(backend, nullptr);
  int waits = 0;
  backend->SetIdleHandler([&]() {
    // The first wait delivers the click and returns true to go on; a second wait returns false to
    // end the input, so a dialog that failed to close would not wait forever.
    if (++waits > 1) return false;
    App().ClickControl(yes, MouseButton::Left, Point{5, 5});
    return true;
  });
  EXPECT_EQ(dialog.ShowModal(), mrYes);
  EXPECT_FALSE(dialog.Visible());
  // The handler refers to locals of this test, so it must be removed before they go out of scope.
  backend->SetIdleHandler(nullptr);
}

TEST_F(ButtonTest, SpaceAndReturnClickTheFocusedButton) {
  int clicks = 0;
  ok_.OnClick = [&clicks](Control&) { ++clicks; };
  // Keys go to the focused control, so without this neither key would reach ok_.
  ok_.SetFocus();
  Key(keys::Space);
  Key(keys::Return);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, DialogKeysFindTheDefaultAndTheCancelButton) {
  std::vector<std::string> clicked;
  ok_.OnClick = [&clicked](Control&) { clicked.push_back("ok"); };
  no_.OnClick = [&clicked](Control&) { clicked.push_back("no"); };
  ok_.SetDefault(true);
  no_.SetCancel(true);
  // The result tells whether a button took the key: Return goes to the default button and Escape
  // to the cancel button while neither has the focus.
  EXPECT_TRUE(PressDialogButton(form_, keys::Return));
  EXPECT_TRUE(PressDialogButton(form_, keys::Escape));
  no_.SetFocus();  // a focused button answers Return before the default one
  EXPECT_TRUE(PressDialogButton(form_, keys::Return));
  EXPECT_EQ(clicked, (std::vector<std::string>{"ok", "no", "no"}));

  // Disabled buttons take no dialog key, even though the default and cancel roles are still set
  // and no_ was given the focus.
  ok_.SetEnabled(false);
  no_.SetEnabled(false);
  EXPECT_FALSE(PressDialogButton(form_, keys::Return));
  EXPECT_FALSE(PressDialogButton(form_, keys::Escape));
  EXPECT_FALSE(PressDialogButton(form_, keys::Space));
}

}  // namespace
}  // namespace platform_test
