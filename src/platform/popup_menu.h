#pragma once
// A popup menu: a column of items shown at a point of its form, in front of everything. Releasing
// the mouse over an enabled item closes the menu and runs the item's click handler; a press outside
// the menu closes it. An item captioned "-" is a separator. While it is open the menu takes the
// keyboard: Up and Down move the highlight over the enabled items (going round), Return runs the
// highlighted one as a click would, Escape closes the menu; other keys do nothing.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/popup_layer.h"

namespace platform {

class MenuItem {
 public:
  MenuItem(std::string name, std::string initial_caption) : caption(std::move(initial_caption)), name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  bool IsSeparator() const { return caption == "-"; }

  std::string caption;  // CP932
  bool enabled = true;
  bool visible = true;
  std::function<void(MenuItem& sender)> OnClick;

 private:
  std::string name_;
};

class PopupMenu : public PopupLayer {
 public:
  PopupMenu(Control* parent, std::string name);

  MenuItem& AddItem(std::string name, std::string caption);  // at the end; the reference stays valid
  MenuItem* FindItem(std::string_view name);
  const std::deque<MenuItem>& Items() const { return items_; }

  // Opens the menu with its top-left corner at (x, y) of its form (moved left and up where the
  // form ends). A menu not on a form, or without a visible item, does not open.
  void Popup(int x, int y);
  void CloseMenu() { CloseUp(); }
  // The item under the mouse, -1 for none; and where item `index` lies on the form.
  int HotItem() const { return hot_; }
  Rect ItemRect(int index) const;

  void KeyDown(int& key, ShiftState shift) override;
  void MouseMove(ShiftState shift, int x, int y) override;
  void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
  void Paint(Canvas& canvas) override;

 protected:
  void ContentMouseDown(MouseButton button, ShiftState shift, Point p) override;

 private:
  int ItemHeight(const MenuItem& item) const;
  int ItemAt(Point content_point) const;
  Rect ItemRectInContent(int index) const;
  bool Choosable(int index) const;
  // The next choosable item after (or before) the highlighted one, going round; -1 when none is.
  int NextChoosable(bool forward) const;
  void Choose(int index);  // closes the menu and runs item `index`'s click handler

  std::deque<MenuItem> items_;
  int hot_ = -1;
};

}  // namespace platform
