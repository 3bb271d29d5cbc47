#pragma once
// A scroll box: a sunken viewport over children that may reach beyond it. The scroll range in each
// direction is the far edge of the farthest visible child; a scroll bar appears along an edge where
// the range exceeds the view, and the scroll positions stay within 0..range - view.
#include <string>

#include "platform/control.h"
#include "platform/scroll_bar.h"

namespace platform {

class ScrollBox : public Control {
 public:
  ScrollBox(Control* parent, std::string name);

  int HorzPosition() const;
  void SetHorzPosition(int position);  // clamped
  int VertPosition() const;
  void SetVertPosition(int position);  // clamped
  int HorzRange() const;
  int VertRange() const;
  // The viewport inside the border, less the scroll bars, in the box's coordinates.
  Rect ViewRect() const;

  Point ChildOrigin() const override;
  Rect ChildClip() const override { return ViewRect(); }
  ChildView ChildPlacement() const override;
  void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
  void MouseMove(ShiftState shift, int x, int y) override;
  void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
  void Paint(Canvas& canvas) override;
  bool Opaque() const override { return true; }

 protected:
  void SizeChanged() override { laid_out_ = false; }
  void ChildrenChanged() override { laid_out_ = false; }

 private:
  // The far right and bottom edges of the visible children, in one pass over them.
  Point Extent() const;
  // Places the bars for the present children and size; the positions are clamped on the way.
  // Done again only after the box or one of its children changed: the bars stay as they are.
  void Layout() const;
  // The viewport and the children's origin as the bars were last placed.
  Rect LaidOutView() const;
  Point LaidOutOrigin() const;

  mutable ScrollBar horz_{ScrollBar::Orientation::Horizontal};
  mutable ScrollBar vert_{ScrollBar::Orientation::Vertical};
  mutable bool laid_out_ = false;
};

}  // namespace platform
