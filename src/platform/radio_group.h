#pragma once
// A radio group: a group box whose items are radio buttons laid out in columns, filled top to bottom
// and column by column. A click on an item other than the chosen one chooses it and runs the click
// handler; so do the arrow keys while it has the focus. Setting the index from code fires nothing.
#include <string>
#include <vector>

#include "platform/group_box.h"

namespace platform {

class RadioGroup : public GroupBox {
 public:
  RadioGroup(Control* parent, std::string name);

  const std::vector<std::string>& Items() const { return items_; }  // CP932
  void SetItems(std::vector<std::string> items);  // the index stays if it is still an item, else -1
  int ItemIndex() const { return item_index_; }   // -1: none
  void SetItemIndex(int index);                   // out of range: none
  int Columns() const { return columns_; }
  void SetColumns(int columns);                   // at least 1

  // Where item `index` lies in the group box.
  Rect ItemRect(int index) const;

  bool CanFocus() const override { return Reachable(); }
  void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
  void Click() override;
  void KeyDown(int& key, ShiftState shift) override;
  void Paint(Canvas& canvas) override;

 private:
  int ItemAt(Point p) const;
  void Choose(int index);  // by the user: fires the click handler on a change

  std::vector<std::string> items_;
  int item_index_ = -1;
  int columns_ = 1;
  int pressed_item_ = -1;
};

}  // namespace platform
