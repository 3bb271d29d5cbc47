#pragma once
// The arrows, track and thumb of a scroll bar that a list box or a scroll box keeps along one of its
// edges: the owner places it, gives it the range, paints it and hands it the mouse.
#include "platform/canvas.h"
#include "platform/geometry.h"

namespace platform {

class ScrollBar {
 public:
  enum class Orientation { Vertical, Horizontal };
  explicit ScrollBar(Orientation orientation) : orientation_(orientation) {}

  const Rect& Bounds() const { return bounds_; }  // in the owner's coordinates
  void SetBounds(const Rect& bounds) { bounds_ = bounds; }

  // `range` units in all, of which `page` are in view at once: the position lies in 0..Max().
  void SetRange(int range, int page);
  int Max() const;
  int Page() const { return page_; }
  int Position() const { return position_; }
  bool SetPosition(int position);  // clamped to 0..Max(); returns whether it moved
  void SetLineStep(int step) { line_step_ = step > 0 ? step : 1; }

  // The mouse, in the owner's coordinates. A press on an arrow steps a line, on the track a page
  // toward the point, on the thumb starts dragging it. Each returns whether the position moved.
  bool Press(Point p);
  bool Drag(Point p);
  void Release() { dragging_ = false; }
  bool Dragging() const { return dragging_; }

  void Paint(Canvas& canvas, bool enabled) const;

 private:
  int Length() const;       // along the bar
  int ArrowLength() const;  // each arrow button's length along the bar
  int TrackLength() const;  // between the arrows
  int ThumbLength() const;
  int ThumbOffset() const;  // from the start of the track
  int Along(Point p) const;  // from the start of the bar

  Orientation orientation_;
  Rect bounds_;
  int range_ = 0;
  int page_ = 0;
  int position_ = 0;
  int line_step_ = 1;
  bool dragging_ = false;
  int drag_grip_ = 0;  // where on the thumb it was taken
};

}  // namespace platform
