#pragma once
// The base of the controls that act when the left button is pressed and released over them
// (buttons, speed buttons, check boxes, radio buttons): it tracks the press for their pressed look,
// and makes the second press of a double click a click as well, as the system's buttons do.
#include <string>

#include "platform/caption_control.h"

namespace platform {

class PushControl : public CaptionControl {
 public:
  using CaptionControl::CaptionControl;

  void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
  void MouseMove(ShiftState shift, int x, int y) override;
  void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;

 protected:
  // The left button went down on the control and is over it now: it shows pressed.
  bool Held() const { return tracking_ && over_; }

 private:
  bool tracking_ = false;
  bool over_ = false;
  bool double_press_ = false;
};

}  // namespace platform
