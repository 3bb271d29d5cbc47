/*
 * Lists its items in one column on a popup layer. Popup measures the visible items and opens the
 * layer; mouse and arrow keys then move hot_, the highlighted index, and a release or Return goes
 * through Choose. Item positions are worked out anew from the heights on each call, so painting
 * and hit testing agree.
 */
#include "platform/popup_menu.h"

#include <algorithm>
#include <utility>

#include "platform/form.h"
#include "platform/look.h"

namespace platform {
namespace {

constexpr int kBorder = 3;          // the window edge and one pixel of face
constexpr int kTextMargin = 18;     // room for a check mark on the left, for symmetry on the right
constexpr int kSeparatorHeight = 8;

}  // namespace

PopupMenu::PopupMenu(Control* parent, std::string name) : PopupLayer(parent, std::move(name)) {}

MenuItem& PopupMenu::AddItem(std::string name, std::string caption) {
  return items_.emplace_back(std::move(name), std::move(caption));
}

MenuItem* PopupMenu::FindItem(std::string_view name) {
  for (MenuItem& item : items_) {
    if (item.Name() == name) return &item;
  }
  return nullptr;
}

int PopupMenu::ItemHeight(const MenuItem& item) const {
  // No height for a hidden item means the items below it move up without special handling.
  if (!item.visible) return 0;
  return item.IsSeparator() ? kSeparatorHeight : look::LineHeight(look::DefaultFont()) + 6;
}

Rect PopupMenu::ItemRectInContent(int index) const {
  int top = kBorder;
  for (int i = 0; i < index; ++i) top += ItemHeight(items_[i]);
  // With items 18 high, an item, a separator and an item have their tops at 3, 21 and 29. The
  // index must be valid; ItemRect checks it for outside callers.
  return Rect{kBorder, top, Content().Width() - kBorder, top + ItemHeight(items_[index])};
}

Rect PopupMenu::ItemRect(int index) const {
  if (index < 0 || index >= static_cast<int>(items_.size())) return Rect{};
  const Rect r = ItemRectInContent(index);
  return Rect{r.left + Content().left, r.top + Content().top, r.right + Content().left, r.bottom + Content().top};
}

int PopupMenu::ItemAt(Point p) const {
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    const MenuItem& item = items_[i];
    if (item.visible && !item.IsSeparator() && ItemRectInContent(i).Contains(p)) return i;
  }
  return -1;
}

void PopupMenu::Popup(int x, int y) {
  Form* form = OwnerForm();
  if (form == nullptr) return;
  const Font font = look::DefaultFont();
  int width = 0;
  int height = 0;
  for (const MenuItem& item : items_) {
    if (!item.visible) continue;
    width = std::max(width, look::TextWidth(item.caption, font));
    height += ItemHeight(item);
  }
  // Without a visible item there is nothing to open.
  if (height == 0) return;
  // The highlight outlasts closing, so it is cleared for each new opening.
  hot_ = -1;
  Open(*form, RectAt(x, y, width + 2 * kTextMargin + 2 * kBorder, height + 2 * kBorder));
}

void PopupMenu::ContentMouseDown(MouseButton, ShiftState, Point p) {
  // A press just highlights; the choice falls on release, so the pointer can still slide to
  // another item.
  hot_ = ItemAt(p);
  Invalidate();
}

void PopupMenu::MouseMove(ShiftState shift, int x, int y) {
  const int hot = Content().Contains(Point{x, y}) ? ItemAt(ToContent(x, y)) : -1;
  if (hot != hot_) {
    hot_ = hot;
    Invalidate();
  }
  PopupLayer::MouseMove(shift, x, y);
}

void PopupMenu::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
  PopupLayer::MouseUp(button, shift, x, y);
  if (!IsOpen() || !Content().Contains(Point{x, y})) return;
  const int index = ItemAt(ToContent(x, y));
  // Releasing over a separator, the border or a disabled item leaves the menu open.
  if (index < 0 || !items_[index].enabled) return;
  Choose(index);
}

bool PopupMenu::Choosable(int index) const {
  const MenuItem& item = items_[static_cast<std::size_t>(index)];
  return item.visible && item.enabled && !item.IsSeparator();
}

int PopupMenu::NextChoosable(bool forward) const {
  const int count = static_cast<int>(items_.size());
  // From no highlight, Down starts at the top and Up at the bottom.
  int at = hot_ >= 0 ? hot_ : (forward ? -1 : count);
  // At most one full round, ending on the highlighted item itself, so a lone choosable item is
  // found again. An empty menu never enters the loop, which avoids a modulo by zero.
  for (int step = 0; step < count; ++step) {
    // The added count corrects the negative remainder: with four items, Up from 0 gives -1 % 4 =
    // -1, then 3.
    at = ((forward ? at + 1 : at - 1) % count + count) % count;
    if (Choosable(at)) return at;
  }
  return -1;
}

void PopupMenu::Choose(int index) {
  // Closed before the handler runs, so a handler that pops the menu up again does not have it
  // hidden afterwards.
  CloseUp();
  MenuItem& item = items_[static_cast<std::size_t>(index)];
  if (item.OnClick) item.OnClick(item);
}

void PopupMenu::KeyDown(int& key, ShiftState shift) {
  PopupLayer::KeyDown(key, shift);
  // A closed menu leaves the key as it is for others to handle.
  if (!IsOpen()) return;
  if (key == keys::Up || key == keys::Down) {
    const int next = NextChoosable(key == keys::Down);
    if (next >= 0 && next != hot_) {
      hot_ = next;
      Invalidate();
    }
  } else if (key == keys::Return) {
    // The mouse can highlight a disabled item, so this is checked again; Return then does nothing
    // and the menu stays open.
    if (hot_ >= 0 && Choosable(hot_)) Choose(hot_);
  } else if (key == keys::Escape) {
    CloseUp();
  }
  key = 0;  // an open menu keeps the keyboard to itself
}

void PopupMenu::Paint(Canvas& canvas) {
  const Rect box = Content();
  look::Fill(canvas, box, look::kFace);
  look::DrawWindowEdge(canvas, box);
  const Font font = look::DefaultFont();
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    const MenuItem& item = items_[i];
    if (!item.visible) continue;
    // Form coordinates suit the canvas here, as the open layer starts at the form's origin.
    const Rect r = ItemRect(i);
    if (item.IsSeparator()) {
      look::DrawEtchedLine(canvas, r.left + 1, r.right - 1, r.top + kSeparatorHeight / 2 - 1);
      continue;
    }
    const int y = r.top + (r.Height() - look::LineHeight(font)) / 2;
    if (i == hot_ && item.enabled) {
      look::Fill(canvas, r, look::kSelection);
      Font light = font;
      light.color = look::kSelectionText;
      look::DrawCaption(canvas, r.left + kTextMargin, y, item.caption, light, true);
    } else {
      look::DrawCaption(canvas, r.left + kTextMargin, y, item.caption, font, item.enabled);
    }
  }
}

}  // namespace platform
