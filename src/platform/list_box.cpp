/*
 * Keeps rows of text with a current row and a set of selected rows, and turns presses and keys
 * into choices. The scroll bar holds the scroll position; its bounds and range are recomputed from
 * the present size and item count whenever geometry is asked for, so setters need not update it.
 * Mouse and key input ends in SetItemIndex or ChooseByUser, which also scroll the row into view.
 * Paint draws the rows into an off-screen bitmap and then copies that into the field.
 */
#include "platform/list_box.h"

#include <algorithm>
#include <utility>

#include "platform/look.h"

namespace platform {
namespace {

constexpr int kBorder = 2;

}  // namespace

ListBox::ListBox(Control* parent, std::string name) : Control(parent, std::move(name)) {}

void ListBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // Kept the same length as items_: a valid row index is used on both without a further check.
  selected_.assign(items_.size(), false);
  item_index_ = -1;
  anchor_ = -1;
  bar_.SetPosition(0);
  Invalidate();
}

void ListBox::SetItemIndex(int index) {
  if (index < 0 || index >= ItemCount()) index = -1;
  std::fill(selected_.begin(), selected_.end(), false);
  item_index_ = index;
  anchor_ = index;
  if (index >= 0) {
    selected_[index] = true;
    ScrollIntoView(index);
  }
  Invalidate();
}

void ListBox::SetMultiSelect(bool multi) {
  multi_select_ = multi;
  // Choosing the current row again reduces a multiple selection to that row, or to none.
  SetItemIndex(item_index_);
}

bool ListBox::Selected(int index) const {
  return index >= 0 && index < ItemCount() && selected_[index];
}

void ListBox::SetItemHeight(int height) {
  // Row counts are found by dividing by the height, so it must not reach zero.
  item_height_ = std::max(height, 1);
  Invalidate();
}

void ListBox::SetStyle(ListStyle style) {
  style_ = style;
  Invalidate();
}

void ListBox::SetTextFont(const Font& font) {
  font_ = font;
  Invalidate();
}

void ListBox::UpdateScrollBar() const {
  const int inner_height = Height() - 2 * kBorder;
  // Widened before multiplying so that a long list cannot overflow. For a height of 100 the inner
  // height is 96: seven rows of 13 take 91 and fit, eight take 104 and need the bar. Empty bounds
  // then stand for "no bar" in FieldRect and MouseDown.
  const bool needed = static_cast<long long>(ItemCount()) * item_height_ > inner_height;
  bar_.SetBounds(needed ? Rect{Width() - kBorder - look::kScrollBarSize, kBorder, Width() - kBorder, Height() - kBorder}
                        : Rect{});
  bar_.SetRange(ItemCount(), std::max(inner_height / item_height_, 1));
}

Rect ListBox::FieldRect() const {
  UpdateScrollBar();
  const int right = bar_.Bounds().Empty() ? Width() - kBorder : bar_.Bounds().left;
  return Rect{kBorder, kBorder, std::max(right, kBorder), std::max(Height() - kBorder, kBorder)};
}

int ListBox::RowsInView() const { return std::max(FieldRect().Height() / item_height_, 1); }

int ListBox::TopIndex() const {
  UpdateScrollBar();
  return bar_.Position();
}

void ListBox::SetTopIndex(int index) {
  UpdateScrollBar();
  if (bar_.SetPosition(index)) Invalidate();
}

void ListBox::ScrollIntoView(int index) {
  const int top = TopIndex();
  const int rows = RowsInView();
  if (index < top) {
    SetTopIndex(index);
  } else if (index >= top + rows) {
    // Makes the row the last whole one in view: with 7 rows and index 9 the top becomes 3, showing
    // 3 to 9.
    SetTopIndex(index - rows + 1);
  }
}

Rect ListBox::ItemRect(int index) const {
  const Rect field = FieldRect();
  return RectAt(0, (index - TopIndex()) * item_height_, field.Width(), item_height_);
}

int ListBox::ItemAtPos(Point p) const {
  const Rect field = FieldRect();
  if (!field.Contains(p)) return -1;
  // A partly visible row at the bottom counts as well, though RowsInView leaves it out.
  const int index = TopIndex() + (p.y - field.top) / item_height_;
  return index < ItemCount() ? index : -1;
}

void ListBox::ChooseByUser(int index, ShiftState shift) {
  if (!multi_select_ || (shift & (ssCtrl | ssShift)) == 0) {
    SetItemIndex(index);
    return;
  }
  // Shift wins over Ctrl and leaves the anchor in place, so a run can be stretched again: from
  // anchor 3, Shift on 6 selects 3 to 6, then Shift on 1 selects 1 to 3.
  if ((shift & ssShift) != 0 && anchor_ >= 0) {
    std::fill(selected_.begin(), selected_.end(), false);
    for (int i = std::min(anchor_, index); i <= std::max(anchor_, index); ++i) selected_[i] = true;
  } else {
    selected_[index] = !selected_[index];
    anchor_ = index;
  }
  item_index_ = index;
  ScrollIntoView(index);
  Invalidate();
}

void ListBox::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  if (button == MouseButton::Left) {
    UpdateScrollBar();
    // Remembered past the release, because Click and DblClick consult it to tell scrolling from
    // choosing.
    pressed_on_bar_ = bar_.Bounds().Contains(Point{x, y});
    if (pressed_on_bar_) {
      if (bar_.Press(Point{x, y})) Invalidate();
    } else if (const int index = ItemAtPos(Point{x, y}); index >= 0) {
      ChooseByUser(index, shift);
    }
  }
  Control::MouseDown(button, shift, x, y);
}

void ListBox::MouseMove(ShiftState shift, int x, int y) {
  if (bar_.Dragging() && bar_.Drag(Point{x, y})) Invalidate();
  Control::MouseMove(shift, x, y);
}

void ListBox::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
  if (button == MouseButton::Left) bar_.Release();
  Control::MouseUp(button, shift, x, y);
}

void ListBox::Click() {
  // A click on the scroll bar only scrolls.
  if (!pressed_on_bar_) Control::Click();
}

void ListBox::DblClick() {
  if (!pressed_on_bar_) Control::DblClick();
}

void ListBox::KeyDown(int& key, ShiftState shift) {
  // The base class goes first and receives the key by reference, so the key and the items are
  // looked at only afterwards.
  Control::KeyDown(key, shift);
  if (ItemCount() == 0) return;
  const int rows = RowsInView();
  int index = item_index_;
  switch (key) {
    case keys::Up: index = std::max(item_index_ - 1, 0); break;
    case keys::Down: index = std::min(item_index_ + 1, ItemCount() - 1); break;
    case keys::Prior: index = std::max(item_index_ - rows + 1, 0); break;
    // Moves by one row less than a page, keeping one row of context: from row 2 with 7 rows in
    // view to row 8. With nothing chosen it counts from row 0.
    case keys::Next: index = std::min(std::max(item_index_, 0) + rows - 1, ItemCount() - 1); break;
    case keys::Home: index = 0; break;
    case keys::End: index = ItemCount() - 1; break;
    default: return;
  }
  // The key is used up even when the choice is already at the end and does not move.
  key = 0;
  if (index == item_index_) return;
  SetItemIndex(index);
  // Calls the base directly, since this class's Click would be silenced if the last left press had
  // been on the scroll bar.
  Control::Click();
}

void ListBox::PaintRow(int index, const Rect& rect, bool enabled) {
  const bool selected = selected_[index];
  OwnerDrawState state = 0;
  if (selected) state |= odSelected;
  if (Focused() && index == item_index_) state |= odFocused;
  if (!enabled) state |= odDisabled;
  canvas_.pen = Pen{};
  canvas_.brush = Brush{selected ? look::kSelection : look::kWindow, BrushStyle::Solid};
  canvas_.font = font_;
  if (selected) canvas_.font.color = look::kSelectionText;
  // Comes after the selection colour so that a disabled list shows grey text on selected rows too.
  if (!enabled) canvas_.font.color = look::kShadow;
  if (style_ == ListStyle::OwnerDrawFixed && OnDrawItem) {
    OnDrawItem(*this, index, rect, state);
  } else {
    canvas_.FillRect(rect);
    canvas_.TextOut(rect.left + 2, rect.top + (rect.Height() - look::LineHeight(font_)) / 2, items_[index]);
  }
  // Drawn last because it inverts the pixels already there, including those painted by OnDrawItem.
  if ((state & odFocused) != 0) look::DrawFocusRect(canvas_, rect);
}

void ListBox::Paint(Canvas& canvas) {
  const Rect field = FieldRect();
  // The bitmap matches the field's size, so a row reaching past the bottom is cut off at its edge
  // and cannot touch the border.
  if (rows_.Width() != field.Width() || rows_.Height() != field.Height()) {
    rows_.Resize(field.Width(), field.Height(), look::kWindow);
  } else {
    look::Fill(canvas_, Rect{0, 0, rows_.Width(), rows_.Height()}, look::kWindow);
  }
  const bool enabled = look::ShowsEnabled(*this);
  for (int index = TopIndex(); index < ItemCount(); ++index) {
    const Rect rect = ItemRect(index);
    if (rect.top >= field.Height()) break;
    PaintRow(index, rect, enabled);
  }
  look::Fill(canvas, Rect{0, 0, Width(), Height()}, look::kWindow);
  canvas.Draw(field.left, field.top, rows_);
  look::DrawSunkenEdge(canvas, Rect{0, 0, Width(), Height()});
  bar_.Paint(canvas, enabled);
}

}  // namespace platform
