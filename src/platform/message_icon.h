#pragma once
// The 32 x 32 icons of the standard message box: information, warning, error and confirmation.
#include "platform/application.h"
#include "platform/control.h"

namespace platform {

inline constexpr int kMessageIconSize = 32;

class MessageIconView : public Control {
 public:
  MessageIconView(Control* parent, std::string name, MessageIcon icon);
  void Paint(Canvas& canvas) override;

 private:
  MessageIcon icon_;
};

}  // namespace platform
