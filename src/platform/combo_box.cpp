/*
 * Shows one chosen item in a field and lets the user pick another with the keys or from a popup
 * list. User choices go through ChooseByUser, which sets the index and then runs OnChange;
 * SetItems and SetItemIndex change it silently. The list holds its row count, scroll bar and
 * highlighted row, and reads items, font and row height from its owner. OpenBelow sets up the rows
 * and the bar that RowAt and Paint then rely on.
 */
#include "platform/combo_box.h"

#include <algorithm>
#include <utility>

#include "platform/form.h"
#include "platform/look.h"

namespace platform {
namespace {

constexpr int kBorder = 2;
constexpr int kListFrame = 1;

}  // namespace

ComboBox::ComboBox(Control* parent, std::string name) : Control(parent, std::move(name)) {}

void ComboBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // The index is kept, not the text: index 3 survives four or more new items, and becomes -1 with
  // three or fewer.
  if (item_index_ >= ItemCount()) item_index_ = -1;
  Invalidate();
}

void ComboBox::SetItemIndex(int index) {
  item_index_ = index >= 0 && index < ItemCount() ? index : -1;
  Invalidate();
}

std::string ComboBox::Text() const { return item_index_ >= 0 ? items_[item_index_] : std::string(); }

// The 2 leaves a pixel above and below the text. OpenBelow, RowAt and Paint share this height, so
// a row is hit where it is drawn.
int ComboBox::ListRowHeight() const { return look::LineHeight(font_) + 2; }

void ComboBox::SetDroppedDown(bool dropped) {
  if (dropped == DroppedDown()) return;
  if (dropped) {
    list_.OpenBelow();
  } else {
    list_.Close();
  }
  Invalidate();
}

void ComboBox::ChooseByUser(int index) {
  // Choosing the current item again fires nothing. The range check also stops the keys on an empty
  // list, where Up passes 0 and Down -1.
  if (index < 0 || index >= ItemCount() || index == item_index_) return;
  SetItemIndex(index);
  if (OnChange) OnChange(*this);
}

void ComboBox::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  if (button == MouseButton::Left) SetDroppedDown(!DroppedDown());
  Control::MouseDown(button, shift, x, y);
}

void ComboBox::KeyDown(int& key, ShiftState shift) {
  // The base runs first, so an OnKeyDown handler can change or zero the key before it is tested
  // here.
  Control::KeyDown(key, shift);
  if (key == keys::F1 + 3 || (key == keys::Down && (shift & ssAlt) != 0)) {
    key = 0;
    SetDroppedDown(!DroppedDown());
  } else if (key == keys::Up) {
    key = 0;
    // With no choice yet (-1) this is max(-2, 0) = 0, so Up picks the first item, as Down does.
    ChooseByUser(std::max(item_index_ - 1, 0));
  } else if (key == keys::Down) {
    key = 0;
    ChooseByUser(std::min(item_index_ + 1, ItemCount() - 1));
  } else if ((key == keys::Return || key == keys::Escape) && DroppedDown()) {
    key = 0;
    SetDroppedDown(false);
  }
}

void ComboBox::Paint(Canvas& canvas) {
  const Rect all{0, 0, Width(), Height()};
  const bool enabled = look::ShowsEnabled(*this);
  look::Fill(canvas, all, enabled ? look::kWindow : look::kFace);
  look::DrawSunkenEdge(canvas, all);
  const Rect button{Width() - kBorder - look::kScrollBarSize, kBorder, Width() - kBorder, Height() - kBorder};
  look::Fill(canvas, button, look::kFace);
  if (DroppedDown()) {
    look::DrawFrame(canvas, button, look::kShadow);
  } else {
    look::DrawRaisedEdge(canvas, button);
  }
  const int shift = DroppedDown() ? 1 : 0;
  look::DrawArrow(canvas, Rect{button.left + shift, button.top + shift, button.right + shift, button.bottom + shift},
                  look::Arrow::Down, enabled);

  // With the focus, the shown choice is highlighted inside a focus rectangle.
  const Rect text_area{kBorder + 1, kBorder + 1, button.left - 1, Height() - kBorder - 1};
  // A copy, so the colours set below do not stick to font_.
  Font font = font_;
  if (!enabled) font.color = look::kShadow;
  const bool highlighted = Focused() && enabled && !DroppedDown();
  if (highlighted) {
    look::Fill(canvas, text_area, look::kSelection);
    font.color = look::kSelectionText;
  }
  look::DrawCaption(canvas, text_area.left + 1, text_area.top + (text_area.Height() - look::LineHeight(font_)) / 2,
                    Text(), font, true);
  if (highlighted) look::DrawFocusRect(canvas, text_area);
}

// The owner's Control base is built before its list_ member, so Name() can be used here.
ComboBox::DropList::DropList(ComboBox& owner) : PopupLayer(nullptr, owner.Name() + "_list"), owner_(owner) {}

void ComboBox::DropList::OpenBelow() {
  Form* form = owner_.OwnerForm();
  if (form == nullptr || owner_.ItemCount() == 0) return;
  rows_ = std::min(owner_.ItemCount(), owner_.DropDownCount());
  const int row_height = owner_.ListRowHeight();
  const int height = rows_ * row_height + 2 * kListFrame;
  const Point at = owner_.ClientToForm(Point{0, owner_.Height()});
  // Below the field, or above it where the form ends below.
  const int top = at.y + height <= form->Height() ? at.y : at.y - owner_.Height() - height;
  const Rect content = RectAt(at.x, top, owner_.Width(), height);
  const bool scrolls = owner_.ItemCount() > rows_;
  bar_.SetBounds(scrolls ? Rect{content.Width() - kListFrame - look::kScrollBarSize, kListFrame,
                                content.Width() - kListFrame, height - kListFrame}
                         : Rect{});
  bar_.SetRange(owner_.ItemCount(), rows_);
  // Aims to show the choice mid-list: item 10 with 8 rows asks for position 6, which puts it on
  // the fifth row.
  bar_.SetPosition(owner_.ItemIndex() - rows_ / 2);
  hot_ = owner_.ItemIndex();
  Open(*form, content);
}

int ComboBox::DropList::RowAt(Point p) const {
  const int right = bar_.Bounds().Empty() ? Content().Width() - kListFrame : bar_.Bounds().left;
  // The test on y comes before the division, which rounds toward zero and would turn a point on
  // the top frame into row 0.
  if (p.x < kListFrame || p.x >= right || p.y < kListFrame) return -1;
  const int row = (p.y - kListFrame) / owner_.ListRowHeight();
  const int index = bar_.Position() + row;
  // rows_ is fixed on opening, but SetItems may shorten the items while the list is down, hence
  // the second test.
  return row < rows_ && index < owner_.ItemCount() ? index : -1;
}

void ComboBox::DropList::ContentMouseDown(MouseButton button, ShiftState, Point p) {
  // A press on a row does nothing yet; MouseUp makes the choice.
  if (button == MouseButton::Left && bar_.Bounds().Contains(p)) {
    bar_.Press(p);
    Invalidate();
  }
}

void ComboBox::DropList::MouseMove(ShiftState shift, int x, int y) {
  const Point p = ToContent(x, y);
  if (bar_.Dragging()) {
    if (bar_.Drag(p)) Invalidate();
  } else if (const int hot = RowAt(p); hot >= 0 && hot != hot_) {
    hot_ = hot;
    Invalidate();
  }
  PopupLayer::MouseMove(shift, x, y);
}

void ComboBox::DropList::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
  // Read before Release, so that letting go of a dragged bar over a row does not choose that row.
  const bool was_dragging = bar_.Dragging();
  bar_.Release();
  PopupLayer::MouseUp(button, shift, x, y);
  if (button != MouseButton::Left || was_dragging || !IsOpen()) return;
  const int index = RowAt(ToContent(x, y));
  if (index < 0) return;
  // Closed before the choice, so an OnChange handler finds the list already shut.
  Close();
  owner_.Invalidate();
  owner_.ChooseByUser(index);
}

void ComboBox::DropList::Paint(Canvas& canvas) {
  const Rect box = Content();
  look::Fill(canvas, box, look::kWindow);
  look::DrawFrame(canvas, box, look::kDarkShadow);
  const int row_height = owner_.ListRowHeight();
  const int right = bar_.Bounds().Empty() ? box.Width() - kListFrame : bar_.Bounds().left;
  for (int row = 0; row < rows_; ++row) {
    const int index = bar_.Position() + row;
    if (index >= owner_.ItemCount()) break;
    const Rect r = RectAt(box.left + kListFrame, box.top + kListFrame + row * row_height, right - kListFrame, row_height);
    Font font = owner_.TextFont();
    if (index == hot_) {
      look::Fill(canvas, r, look::kSelection);
      font.color = look::kSelectionText;
    }
    look::DrawCaption(canvas, r.left + 2, r.top + 1, owner_.Items()[index], font, true);
  }
  // The bar paints in the list's own coordinates.
  ScrollBar placed = bar_;
  // bar_ keeps the content coordinates that RowAt and the mouse methods use; only the copy is
  // shifted.
  const Rect b = bar_.Bounds();
  placed.SetBounds(Rect{b.left + box.left, b.top + box.top, b.right + box.left, b.bottom + box.top});
  placed.Paint(canvas, true);
}

}  // namespace platform
