#pragma once
// A list box: rows of a fixed height in a sunken white field, with a vertical scroll bar when they
// do not all fit. A standard list draws each item's text; an owner-drawn one has OnDrawItem paint
// every row on the list's own canvas (ItemCanvas, whose origin is the field's top-left corner),
// with the canvas's brush and font already set for the row's state. A press on a row chooses it
// (in a multi-select list Ctrl toggles a row and Shift takes a run); the click handler follows on
// release, the double-click handler on a double click. Changing the choice from code fires nothing.
#include <functional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/scroll_bar.h"

namespace platform {

class ListBox;

using OwnerDrawState = unsigned;
inline constexpr OwnerDrawState odSelected = 1u << 0;
inline constexpr OwnerDrawState odFocused = 1u << 1;
inline constexpr OwnerDrawState odDisabled = 1u << 2;

using DrawItemEvent = std::function<void(ListBox& sender, int index, const Rect& rect, OwnerDrawState state)>;

enum class ListStyle { Standard, OwnerDrawFixed };

class ListBox : public Control {
 public:
  ListBox(Control* parent, std::string name);

  const std::vector<std::string>& Items() const { return items_; }  // CP932
  int ItemCount() const { return static_cast<int>(items_.size()); }
  void SetItems(std::vector<std::string> items);  // the choice and the selection are cleared
  void Clear() { SetItems({}); }

  int ItemIndex() const { return item_index_; }  // -1: none
  void SetItemIndex(int index);  // chooses that row alone (out of range: none) and scrolls it into view
  bool MultiSelect() const { return multi_select_; }
  void SetMultiSelect(bool multi);
  bool Selected(int index) const;

  int ItemHeight() const { return item_height_; }
  void SetItemHeight(int height);  // at least 1
  ListStyle Style() const { return style_; }
  void SetStyle(ListStyle style);
  int TopIndex() const;  // the first row in view
  void SetTopIndex(int index);
  const Font& TextFont() const { return font_; }
  void SetTextFont(const Font& font);

  // The canvas that owner-drawn rows paint on.
  Canvas& ItemCanvas() { return canvas_; }
  DrawItemEvent OnDrawItem;

  // The field inside the border, less the scroll bar, in the list box's coordinates.
  Rect FieldRect() const;
  Rect ItemRect(int index) const;   // on the item canvas
  int ItemAtPos(Point p) const;     // the row at a point of the list box, -1 for none
  int RowsInView() const;           // whole rows

  bool CanFocus() const override { return Reachable(); }
  void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
  void MouseMove(ShiftState shift, int x, int y) override;
  void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
  void Click() override;
  void DblClick() override;
  void KeyDown(int& key, ShiftState shift) override;
  void Paint(Canvas& canvas) override;
  bool Opaque() const override { return true; }

 private:
  void UpdateScrollBar() const;
  void ScrollIntoView(int index);
  void ChooseByUser(int index, ShiftState shift);
  void PaintRow(int index, const Rect& rect, bool enabled);

  std::vector<std::string> items_;
  std::vector<bool> selected_;
  int item_index_ = -1;
  int anchor_ = -1;  // where a Shift run starts
  bool multi_select_ = false;
  int item_height_ = 13;
  ListStyle style_ = ListStyle::Standard;
  Font font_;
  mutable ScrollBar bar_{ScrollBar::Orientation::Vertical};
  bool pressed_on_bar_ = false;
  Bitmap rows_;
  Canvas canvas_{rows_};
};

}  // namespace platform
