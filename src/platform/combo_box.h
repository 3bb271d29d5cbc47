#pragma once
// A drop-down list combo box: a field showing the chosen item and a button; a press drops the list
// down as a popup over the form (up, where the form ends below). Releasing the mouse over a row
// chooses it and closes the list; a press outside closes it. With the focus, Up and Down step the
// choice and F4 or Alt+Down drops the list. OnChange runs when the user changes the choice;
// setting it from code fires nothing.
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/popup_layer.h"
#include "platform/scroll_bar.h"

namespace platform {

class ComboBox : public Control {
 public:
  ComboBox(Control* parent, std::string name);

  const std::vector<std::string>& Items() const { return items_; }  // CP932
  int ItemCount() const { return static_cast<int>(items_.size()); }
  void SetItems(std::vector<std::string> items);  // the index stays if it is still an item, else -1
  int ItemIndex() const { return item_index_; }  // -1: none
  void SetItemIndex(int index);                  // out of range: none
  std::string Text() const;                      // the chosen item, empty when none
  int DropDownCount() const { return drop_down_count_; }
  void SetDropDownCount(int count) { drop_down_count_ = count > 0 ? count : 1; }
  const Font& TextFont() const { return font_; }

  bool DroppedDown() const { return list_.IsOpen(); }
  void SetDroppedDown(bool dropped);
  // Where the dropped list lies on the form, and the height of its rows.
  Rect ListRect() const { return list_.Content(); }
  int ListRowHeight() const;

  NotifyEvent OnChange;

  bool CanFocus() const override { return Reachable(); }
  void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
  void KeyDown(int& key, ShiftState shift) override;
  void Paint(Canvas& canvas) override;
  bool Opaque() const override { return true; }

 private:
  // The dropped list: rows of the items with a scroll bar when they are more than the rows.
  class DropList : public PopupLayer {
   public:
    explicit DropList(ComboBox& owner);
    void OpenBelow();
    void Close() { CloseUp(); }
    void MouseMove(ShiftState shift, int x, int y) override;
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    void Paint(Canvas& canvas) override;

   protected:
    void ContentMouseDown(MouseButton button, ShiftState shift, Point p) override;

   private:
    int RowAt(Point content_point) const;
    ComboBox& owner_;
    ScrollBar bar_{ScrollBar::Orientation::Vertical};
    int rows_ = 0;
    int hot_ = -1;
  };

  void ChooseByUser(int index);

  std::vector<std::string> items_;
  int item_index_ = -1;
  int drop_down_count_ = 8;
  Font font_;
  DropList list_{*this};
};

}  // namespace platform
