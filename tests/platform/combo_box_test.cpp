/*
 * Works a combo box through clicks, keys and direct calls, and checks its list, its choice and its
 * change reports. The fixture starts the box at index 2 of four items and logs every OnChange in
 * changes_, which is how the tests tell a user's choice from one made by code. Clicks on the
 * dropped list go to the form, because the list lies outside the box's own bounds.
 */
#include "platform/combo_box.h"

#include <gtest/gtest.h>

#include "control_fixture.h"

namespace platform_test {
namespace {

using namespace platform;

class ComboBoxTest : public ControlTest {
 protected:
  ComboBoxTest() {
    combo_.SetBounds(100, 40, 90, 20);
    combo_.SetItems({"超高速", "高速", "普通", "低速"});
    combo_.SetItemIndex(2);
    combo_.OnChange = [this](Control&) { changes_.push_back(combo_.ItemIndex()); };
  }
  // A point of row `row` of the dropped list, in form coordinates.
  Point ListRow(int row) const {
    const Rect r = combo_.ListRect();
    // The 1 steps over the list's border and the 3 lands inside the row. Rows count from the first
    // one in view, so after scrolling row 0 is no longer item 0.
    return Point{r.left + 10, r.top + 1 + row * combo_.ListRowHeight() + 3};
  }
  void ClickForm(Point p) { ClickAt(form_, p.x, p.y); }

  ComboBox combo_{&form_, "cbbOpSpeed"};
  std::vector<int> changes_;
};

TEST_F(ComboBoxTest, AClickDropsTheListBelowAndARowChoosesAndCloses) {
  ClickAt(combo_, 10, 10);
  ASSERT_TRUE(combo_.DroppedDown());
  EXPECT_EQ(combo_.ListRect().top, 60);
  EXPECT_EQ(combo_.ListRect().left, 100);
  ClickForm(ListRow(1));
  EXPECT_FALSE(combo_.DroppedDown());
  EXPECT_EQ(combo_.ItemIndex(), 1);
  EXPECT_EQ(combo_.Text(), "高速");
  EXPECT_EQ(changes_, (std::vector<int>{1}));
}

TEST_F(ComboBoxTest, APressOutsideTheListClosesItAndDoesNothingElse) {
  int button_presses = 0;
  form_.OnMouseDown = [&button_presses](Control&, MouseButton, ShiftState, int, int) { ++button_presses; };
  ClickAt(combo_, 10, 10);
  ClickForm(Point{5, 5});
  EXPECT_FALSE(combo_.DroppedDown());
  EXPECT_EQ(button_presses, 0);
  EXPECT_EQ(combo_.ItemIndex(), 2);
  EXPECT_TRUE(changes_.empty());
  ClickForm(Point{5, 5});  // the form takes presses again
  EXPECT_EQ(button_presses, 1);
}

TEST_F(ComboBoxTest, ChoosingTheSameItemChangesNothing) {
  ClickAt(combo_, 10, 10);
  ClickForm(ListRow(2));
  EXPECT_FALSE(combo_.DroppedDown());
  EXPECT_TRUE(changes_.empty());
}

TEST_F(ComboBoxTest, TheListOpensUpwardWhereTheFormEndsBelow) {
  // The box is 20 high, so this leaves 10 pixels below it and the list has to end at the box's top
  // edge.
  combo_.SetTop(form_.Height() - 30);
  combo_.SetDroppedDown(true);
  EXPECT_EQ(combo_.ListRect().bottom, form_.Height() - 30);
}

TEST_F(ComboBoxTest, MoreItemsThanRowsScrollInTheList) {
  combo_.SetItems({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
  combo_.SetDropDownCount(4);
  combo_.SetItemIndex(0);
  combo_.SetDroppedDown(true);
  const Rect list = combo_.ListRect();
  EXPECT_EQ(list.Height(), 4 * combo_.ListRowHeight() + 2);
  ClickForm(Point{list.right - 5, list.bottom - 5});  // the lower arrow
  ASSERT_TRUE(combo_.DroppedDown());
  // One press of the arrow scrolled by one row, so the top row now holds item 1.
  ClickForm(ListRow(0));
  EXPECT_EQ(combo_.ItemIndex(), 1);
}

TEST_F(ComboBoxTest, ArrowKeysStepTheChoiceWithinTheItems) {
  combo_.SetFocus();
  // From index 2 the first Down gives 3, the second has nowhere to go and reports nothing, and Up
  // returns to 2.
  Key(keys::Down);
  Key(keys::Down);  // already last
  Key(keys::Up);
  EXPECT_EQ(changes_, (std::vector<int>{3, 2}));
  Key(keys::F1 + 3);
  EXPECT_TRUE(combo_.DroppedDown());
  Key(keys::Escape);
  EXPECT_FALSE(combo_.DroppedDown());
}

TEST_F(ComboBoxTest, SettingTheChoiceFromCodeFiresNothing) {
  combo_.SetItemIndex(0);
  // Indices end at 3, so 9 clears the choice to -1 rather than stopping at the last item.
  combo_.SetItemIndex(9);
  EXPECT_EQ(combo_.ItemIndex(), -1);
  EXPECT_EQ(combo_.Text(), "");
  EXPECT_TRUE(changes_.empty());
}

TEST(ComboBoxOffForm, DropsNothing) {
  ComboBox loose(nullptr, "cbbLoose");
  loose.SetItems({"a"});
  loose.SetDroppedDown(true);
  EXPECT_FALSE(loose.DroppedDown());
}

}  // namespace
}  // namespace platform_test
