/*
 * Keeps the press state that Held reads: MouseDown starts tracking, MouseMove follows whether the
 * pointer is over the control, and MouseUp ends the press. Each handler then passes the event on
 * to CaptionControl.
 */
#include "platform/push_control.h"

namespace platform {

void PushControl::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
  if (button == MouseButton::Left) {
    tracking_ = true;
    over_ = true;
    double_press_ = (shift & ssDouble) != 0;
    Invalidate();
  }
  CaptionControl::MouseDown(button, shift, x, y);
}

void PushControl::MouseMove(ShiftState shift, int x, int y) {
  if (tracking_) {
    const bool over = HitTest(Point{x, y});
    if (over != over_) {
      over_ = over;
      Invalidate();
    }
  }
  CaptionControl::MouseMove(shift, x, y);
}

void PushControl::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
  // Worked out before the block below clears tracking_, which would make it false for every
  // release.
  const bool double_click = button == MouseButton::Left && tracking_ && double_press_ && HitTest(Point{x, y});
  if (button == MouseButton::Left && tracking_) {
    tracking_ = false;
    over_ = false;
    Invalidate();
  }
  CaptionControl::MouseUp(button, shift, x, y);
  // The application clicks a plain press-and-release itself; the second press of a double click
  // is clicked here.
  if (double_click) Click();
}

}  // namespace platform
