#pragma once
// A speed button: a caption on a face that shows pressed while held. With a
// group index it latches: a click presses it down and releases the other buttons of its group
// (speed buttons with the same group index on the same parent); a click on a button that is down
// releases it only when all the group's buttons may be up. Without a group index it never stays down.
#include <string>

#include "platform/push_control.h"

namespace platform {

class SpeedButton : public PushControl {
 public:
  SpeedButton(Control* parent, std::string name);

  bool Down() const { return down_; }
  // Pressing down releases the rest of the group; releasing is refused while the group may not be
  // all up. Fires no click.
  void SetDown(bool down);
  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int group_index);
  bool AllowAllUp() const { return allow_all_up_; }
  void SetAllowAllUp(bool allow) { allow_all_up_ = allow; }

  void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
  void Paint(Canvas& canvas) override;
  bool Opaque() const override { return true; }

 private:
  bool down_ = false;
  int group_index_ = 0;
  bool allow_all_up_ = false;
};

}  // namespace platform
