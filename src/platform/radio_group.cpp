/*
 * Lays out, paints and selects the items of a radio group. ItemRect is the one source of geometry,
 * shared by painting and hit testing. Mouse and arrow keys both end in Choose, which sets the
 * index before it runs the inherited click.
 */
#include "platform/radio_group.h"

#include <algorithm>
#include <utility>

#include "platform/look.h"

namespace platform {

RadioGroup::RadioGroup(Control* parent, std::string name) : GroupBox(parent, std::move(name)) {}

void RadioGroup::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  if (item_index_ >= static_cast<int>(items_.size())) item_index_ = -1;
  Invalidate();
}

void RadioGroup::SetItemIndex(int index) {
  item_index_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
  Invalidate();
}

void RadioGroup::SetColumns(int columns) {
  columns_ = std::max(columns, 1);
  Invalidate();
}

Rect RadioGroup::ItemRect(int index) const {
  const int count = static_cast<int>(items_.size());
  // Also keeps rows below from being zero, since an empty list has no valid index.
  if (index < 0 || index >= count) return Rect{};
  // Rounded up: 5 items in 2 columns make 3 rows, so item 3 is column 3 / 3 = 1, row 3 % 3 = 0. In
  // an inner height of 50 each row gets 16, and the 2 pixels left over put the first row 1 lower.
  const int rows = (count + columns_ - 1) / columns_;
  const Rect inner = InnerRect();
  const int width = (inner.Width() - 8) / columns_;
  const int height = std::max(inner.Height() / rows, 1);
  const int top = inner.top + (inner.Height() - height * rows) / 2;
  return RectAt(inner.left + 6 + index / rows * width, top + index % rows * height, width, height);
}

int RadioGroup::ItemAt(Point p) const {
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    if (ItemRect(i).Contains(p)) return i;
  }
  return -1;
}

void RadioGroup::Choose(int index) {
  if (index < 0 || index == item_index_) return;
  SetItemIndex(index);
  GroupBox::Click();
}

void RadioGroup::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  if (button == MouseButton::Left) pressed_item_ = ItemAt(Point{x, y});
  GroupBox::MouseDown(button, shift, x, y);
}

void RadioGroup::Click() {
  // The item is the one under the press, not the release. It is used up here, so a click without a
  // new press chooses nothing.
  const int pressed = pressed_item_;
  pressed_item_ = -1;
  Choose(pressed);
}

void RadioGroup::KeyDown(int& key, ShiftState shift) {
  // The base class sees the key first and may change it; the tests below use what it leaves.
  GroupBox::KeyDown(key, shift);
  const int count = static_cast<int>(items_.size());
  if (count == 0) return;
  if (key == keys::Up || key == keys::Left) {
    key = 0;
    // Stops at the first item instead of going round. With none chosen, -1 - 1 is raised to 0, and
    // Down also gives 0.
    Choose(std::max(item_index_ - 1, 0));
  } else if (key == keys::Down || key == keys::Right) {
    key = 0;
    Choose(std::min(item_index_ + 1, count - 1));
  }
}

void RadioGroup::Paint(Canvas& canvas) {
  GroupBox::Paint(canvas);
  const bool enabled = look::ShowsEnabled(*this);
  const int line_height = look::LineHeight(TextFont());
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    const Rect r = ItemRect(i);
    look::DrawRadio(canvas, r.left, r.top + (r.Height() - look::kRadioSize) / 2, i == item_index_, enabled);
    const int x = r.left + look::kRadioSize + 5;
    const int y = r.top + (r.Height() - line_height) / 2;
    look::DrawCaption(canvas, x, y, items_[i], TextFont(), enabled);
    if (Focused() && i == item_index_) {
      look::DrawFocusRect(canvas, Rect{x - 1, y - 1, x + look::TextWidth(items_[i], TextFont()) + 1, y + line_height + 1});
    }
  }
}

}  // namespace platform
