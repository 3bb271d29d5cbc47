/*
 * Clicks and presses keys on check boxes, radio buttons and radio groups, then checks the state
 * they end in and which click handlers ran. Each fixture puts its controls on the form of
 * ControlTest and lets OnClick append to a vector, so a test can read the clicks in order from it.
 * All three kinds share the rule that a change made from code runs no handler.
 */
#include <gtest/gtest.h>

#include <vector>

#include "control_fixture.h"
#include "platform/check_box.h"
#include "platform/panel.h"
#include "platform/radio_button.h"
#include "platform/radio_group.h"

namespace platform_test {
namespace {

using namespace platform;

class CheckBoxTest : public ControlTest {
 protected:
  CheckBoxTest() {
    box_.SetBounds(10, 10, 150, 17);
    box_.SetCaption("完了最終確認");
    // Reads the state while the click is being handled, so an entry shows whether the box toggled
    // before its handler was called.
    box_.OnClick = [this](Control&) { states_.push_back(box_.Checked()); };
  }
  CheckBox box_{&form_, "cbxOpLastCheck"};
  std::vector<bool> states_;  // the state each click handler saw
};

TEST_F(CheckBoxTest, ClicksAndSpaceToggleBeforeTheHandlerRuns) {
  ClickAt(box_, 5, 8);
  ClickAt(box_, 5, 8);
  box_.SetFocus();
  Key(keys::Space);
  EXPECT_EQ(states_, (std::vector<bool>{true, false, true}));
}

TEST_F(CheckBoxTest, SettingTheStateFromCodeRunsNoHandler) {
  box_.SetChecked(true);
  EXPECT_TRUE(box_.Checked());
  EXPECT_TRUE(states_.empty());
}

TEST_F(CheckBoxTest, ADisabledBoxKeepsItsState) {
  box_.SetEnabled(false);
  ClickAt(box_, 5, 8);
  EXPECT_FALSE(box_.Checked());
  EXPECT_TRUE(states_.empty());
}

class RadioButtonTest : public ControlTest {
 protected:
  RadioButtonTest() {
    panel_.SetBounds(0, 0, 200, 100);
    other_panel_.SetBounds(0, 120, 200, 40);
    for (int i = 0; i < 3; ++i) {
      buttons_[i].SetBounds(10, 10 + 18 * i, 13, 13);
      // i is captured by value, since the loop variable is gone by the time of a click.
      buttons_[i].OnClick = [this, i](Control&) { clicks_.push_back(i); };
    }
    // The same place within its panel as the first button, so the parent alone can tell the two
    // groups apart.
    elsewhere_.SetBounds(10, 10, 13, 13);
  }
  // The panels come before the buttons, which take their addresses when built and are destroyed
  // first.
  Panel panel_{&form_, "pnlMdlPnl"};
  Panel other_panel_{&form_, "pnlOther"};
  RadioButton buttons_[3] = {{&panel_, "rbnMdlSel_1"}, {&panel_, "rbnMdlSel_2"}, {&panel_, "rbnMdlSel_3"}};
  RadioButton elsewhere_{&other_panel_, "rbnElsewhere"};
  std::vector<int> clicks_;
};

TEST_F(RadioButtonTest, CheckingOneUnchecksTheOthersOnTheSameParentOnly) {
  elsewhere_.SetChecked(true);
  buttons_[0].SetChecked(true);
  ClickAt(buttons_[2], 5, 5);
  EXPECT_FALSE(buttons_[0].Checked());
  EXPECT_FALSE(buttons_[1].Checked());
  EXPECT_TRUE(buttons_[2].Checked());
  EXPECT_TRUE(elsewhere_.Checked());
  EXPECT_EQ(clicks_, (std::vector<int>{2}));  // checking from code fired nothing
}

// Unlike with a check box, a second click does not clear the button.
TEST_F(RadioButtonTest, AClickOnTheCheckedButtonDoesNothing) {
  ClickAt(buttons_[1], 5, 5);
  ClickAt(buttons_[1], 5, 5);
  EXPECT_TRUE(buttons_[1].Checked());
  EXPECT_EQ(clicks_, (std::vector<int>{1}));
}

TEST_F(RadioButtonTest, AHiddenButtonTakesNoClick) {
  buttons_[0].Hide();
  ClickAt(buttons_[0], 5, 5);
  EXPECT_FALSE(buttons_[0].Checked());
  EXPECT_TRUE(clicks_.empty());
}

class RadioGroupTest : public ControlTest {
 protected:
  RadioGroupTest() {
    group_.SetBounds(10, 10, 200, 60);
    group_.SetCaption("人物一覧表示要素");
    group_.SetItems({"全人物表示", "配下のみ表示", "三", "四"});
    group_.OnClick = [this](Control&) { chosen_.push_back(group_.ItemIndex()); };
  }
  // Five pixels in from the item's left edge and halfway down. The index must be that of an item,
  // since the rectangle is empty otherwise.
  Point Middle(int index) const {
    const Rect r = group_.ItemRect(index);
    return Point{r.left + 5, r.top + r.Height() / 2};
  }
  RadioGroup group_{&form_, "rgpOpDSYouso"};
  std::vector<int> chosen_;
};

TEST_F(RadioGroupTest, ItemsFillColumnsTopToBottom) {
  // Four items in two columns make two rows: 0 and 1 on the left, 2 and 3 on the right. Index 4 is
  // past the last item.
  group_.SetColumns(2);
  EXPECT_EQ(group_.ItemRect(0).left, group_.ItemRect(1).left);
  EXPECT_LT(group_.ItemRect(0).top, group_.ItemRect(1).top);
  EXPECT_EQ(group_.ItemRect(0).top, group_.ItemRect(2).top);
  EXPECT_LT(group_.ItemRect(0).left, group_.ItemRect(2).left);
  EXPECT_TRUE(group_.ItemRect(4).Empty());
}

TEST_F(RadioGroupTest, AClickOnAnotherItemChoosesItAndRunsTheHandler) {
  group_.SetItemIndex(0);
  const Point second = Middle(1);
  ClickAt(group_, second.x, second.y);
  const Point first = Middle(0);
  ClickAt(group_, first.x, first.y);
  ClickAt(group_, first.x, first.y);  // already chosen
  ClickAt(group_, 100, 2);            // on the frame
  EXPECT_EQ(group_.ItemIndex(), 0);
  EXPECT_EQ(chosen_, (std::vector<int>{1, 0}));
}

TEST_F(RadioGroupTest, ArrowKeysStepTheChoiceWithinTheItems) {
  group_.SetItemIndex(2);
  group_.SetFocus();
  Key(keys::Down);
  // Index 3 is already chosen, so no handler runs and the list gets no second 3.
  Key(keys::Down);  // stays on the last
  Key(keys::Up);
  EXPECT_EQ(chosen_, (std::vector<int>{3, 2}));
}

TEST_F(RadioGroupTest, IndexesOutsideTheItemsMeanNone) {
  group_.SetItemIndex(7);
  EXPECT_EQ(group_.ItemIndex(), -1);
  group_.SetItemIndex(3);
  // Index 3 was valid among four items but not among two. The choice is dropped and not moved to
  // the nearest item.
  group_.SetItems({"全人物表示", "配下のみ表示"});
  EXPECT_EQ(group_.ItemIndex(), -1);
  EXPECT_TRUE(chosen_.empty());
}

}  // namespace
}  // namespace platform_test
