/*
 * Works a list box of twelve items, five in view, by mouse, keys and code, and checks the choice,
 * the scrolling and the events. Rows in the view and items in the list differ once it has
 * scrolled: the item hit is the row plus the top index. Choices by mouse or key count as clicks,
 * while those made from code and use of the scroll bar do not. The last test draws the rows itself
 * and records what it is handed.
 */
#include "platform/list_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_fixture.h"

namespace platform_test {
namespace {

using namespace platform;

int SelectedRows(const ListBox& list) {
  int rows = 0;
  for (int i = 0; i < list.ItemCount(); ++i) rows += list.Selected(i) ? 1 : 0;
  return rows;
}

class ListBoxTest : public ControlTest {
 protected:
  ListBoxTest() {
    list_.SetBounds(2, 18, 200, 4 + 5 * 19);  // five whole rows of 19 pixels
    list_.SetItemHeight(19);
    std::vector<std::string> items;
    for (int i = 0; i < 12; ++i) items.push_back(std::to_string(i));
    list_.SetItems(items);
    list_.OnClick = [this](Control&) { ++clicks_; };
    // Records the choice as it stands when the handler runs, which shows whether the row was
    // chosen beforehand.
    list_.OnDblClick = [this](Control&) { double_clicked_.push_back(list_.ItemIndex()); };
  }
  // A point in row `row` of the view.
  Point Row(int row) const { return Point{20, 2 + row * 19 + 9}; }
  void ClickRow(int row, ShiftState shift = 0) {
    const Point p = Row(row);
    ClickAt(list_, p.x, p.y, MouseButton::Left, shift);
  }

  ListBox list_{&form_, "lbxIWSyou"};
  int clicks_ = 0;
  std::vector<int> double_clicked_;
};

TEST_F(ListBoxTest, APressChoosesTheRowUnderIt) {
  ClickRow(3);
  EXPECT_EQ(list_.ItemIndex(), 3);
  EXPECT_TRUE(list_.Selected(3));
  EXPECT_EQ(SelectedRows(list_), 1);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ListBoxTest, TooManyRowsBringAScrollBarThatScrollsTheView) {
  EXPECT_EQ(list_.RowsInView(), 5);
  EXPECT_EQ(list_.FieldRect().right, 200 - 2 - 16);
  // The lower arrow steps one row; the track below the thumb a page; both stop at the last view.
  ClickAt(list_, 190, list_.Height() - 5);
  EXPECT_EQ(list_.TopIndex(), 1);
  ClickAt(list_, 190, list_.Height() - 20);
  EXPECT_EQ(list_.TopIndex(), 6);
  ClickAt(list_, 190, list_.Height() - 20);
  EXPECT_EQ(list_.TopIndex(), 7);  // 12 items, 5 in view
  EXPECT_EQ(clicks_, 0);           // the bar only scrolls
  ClickRow(0);
  EXPECT_EQ(list_.ItemIndex(), 7);
}

TEST_F(ListBoxTest, DraggingTheThumbScrollsInProportion) {
  const int thumb_top = 2 + 16 + 1;
  Press(list_, 190, thumb_top);
  // From the first pixel under the upper arrow to the last one over the lower arrow, the full
  // length of the track.
  MoveTo(list_, 190, list_.Height() - 2 - 16 - 1);
  Release(list_, 190, list_.Height() - 2 - 16 - 1);
  EXPECT_EQ(list_.TopIndex(), 7);
}

TEST_F(ListBoxTest, ChoosingFromCodeScrollsTheRowIntoViewAndFiresNothing) {
  // Scrolls no further than needed: item 10 becomes the last row of 6 to 10, and item 2 then
  // becomes the top row.
  list_.SetItemIndex(10);
  EXPECT_EQ(list_.TopIndex(), 6);
  list_.SetItemIndex(2);
  EXPECT_EQ(list_.TopIndex(), 2);
  // Items run from 0 to 11, so 12 is out of range and clears the choice.
  list_.SetItemIndex(12);
  EXPECT_EQ(list_.ItemIndex(), -1);
  EXPECT_EQ(SelectedRows(list_), 0);
  EXPECT_EQ(clicks_, 0);
}

TEST_F(ListBoxTest, ADoubleClickChoosesTheRowBeforeItsHandlerRuns) {
  const Point p = Row(4);
  DoubleClickAt(list_, p.x, p.y);
  EXPECT_EQ(double_clicked_, (std::vector<int>{4}));
  DoubleClickAt(list_, 190, list_.Height() - 5);  // on the scroll bar
  EXPECT_EQ(double_clicked_.size(), 1u);
}

TEST_F(ListBoxTest, APressBelowTheLastRowChoosesNothing) {
  list_.SetItems({"a", "b"});
  ClickRow(3);
  EXPECT_EQ(list_.ItemIndex(), -1);
}

TEST_F(ListBoxTest, KeysMoveTheChoiceAndClick) {
  list_.SetFocus();
  // With nothing chosen yet, Down takes the first item.
  Key(keys::Down);
  EXPECT_EQ(list_.ItemIndex(), 0);
  Key(keys::End);
  EXPECT_EQ(list_.ItemIndex(), 11);
  EXPECT_EQ(list_.TopIndex(), 7);
  Key(keys::Down);  // already last: nothing
  Key(keys::Prior);
  EXPECT_EQ(list_.ItemIndex(), 7);
  // Down, End and Page Up each changed the choice; the Down on the last item did not and fires no
  // click.
  EXPECT_EQ(clicks_, 3);
}

TEST_F(ListBoxTest, AMultiSelectListTogglesWithCtrlAndTakesRunsWithShift) {
  list_.SetMultiSelect(true);
  ClickRow(1);
  ClickRow(3, ssCtrl);
  EXPECT_EQ(SelectedRows(list_), 2);
  // Ctrl takes row 1 out again but still makes it the start of the next run, so Shift on row 4
  // selects 1 to 4.
  ClickRow(1, ssCtrl);
  EXPECT_FALSE(list_.Selected(1));
  ClickRow(4, ssShift);  // from the last Ctrl press, row 1
  EXPECT_EQ(SelectedRows(list_), 4);
  EXPECT_EQ(list_.ItemIndex(), 4);
  ClickRow(0);  // a plain press chooses one row again
  EXPECT_EQ(SelectedRows(list_), 1);
}

TEST_F(ListBoxTest, OwnerDrawnRowsPaintOnTheListsCanvasWithTheStateSet) {
  list_.SetStyle(ListStyle::OwnerDrawFixed);
  list_.SetItemIndex(1);
  list_.SetFocus();
  list_.SetTopIndex(1);
  struct Drawn {
    int index;
    Rect rect;
    OwnerDrawState state;
    Color brush;
  };
  std::vector<Drawn> drawn;
  list_.OnDrawItem = [&drawn](ListBox& sender, int index, const Rect& rect, OwnerDrawState state) {
    drawn.push_back({index, rect, state, sender.ItemCanvas().brush.color});
    // Changes the brush on purpose for the check below: the next row must again be handed its own
    // color, white and not red.
    sender.ItemCanvas().brush.color = clRed;
    sender.ItemCanvas().FillRect(rect);
  };
  PixelOf(list_, 0, 0);  // renders the form
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[0].index, 1);
  // The rectangle is measured from inside the border, so the row begins at 0 and is 200 - 4 - 16 =
  // 180 wide.
  EXPECT_EQ(drawn[0].rect, RectAt(0, 0, 180, 19));
  EXPECT_EQ(drawn[0].state, odSelected | odFocused);
  EXPECT_EQ(drawn[0].brush, clNavy);
  EXPECT_EQ(drawn[1].rect, RectAt(0, 19, 180, 19));
  EXPECT_EQ(drawn[1].state, 0u);
  EXPECT_EQ(drawn[1].brush, clWhite);
  // PixelOf counts from the control's corner, so the border is added back to reach the second row.
  EXPECT_EQ(PixelOf(list_, 10, 2 + 19 + 5), clRed);
}

}  // namespace
}  // namespace platform_test
