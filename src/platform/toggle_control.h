#pragma once
// The base of check boxes and radio buttons: an indicator at the left, the caption beside it, a
// checked state, the keyboard focus (Space clicks) and the focus rectangle around the caption.
#include <string>

#include "platform/push_control.h"

namespace platform {

class ToggleControl : public PushControl {
 public:
  using PushControl::PushControl;

  bool Checked() const { return checked_; }

  bool CanFocus() const override { return Reachable(); }
  void KeyDown(int& key, ShiftState shift) override;
  void Paint(Canvas& canvas) override;
  bool Opaque() const override { return true; }

 protected:
  void SetCheckedState(bool checked);
  virtual int IndicatorSize() const = 0;
  virtual void PaintIndicator(Canvas& canvas, int x, int y, bool enabled) = 0;

 private:
  bool checked_ = false;
};

}  // namespace platform
