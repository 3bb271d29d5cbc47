#pragma once
// A group box: an etched frame with its caption set into the top edge; it holds other controls.
#include <string>

#include "platform/caption_control.h"

namespace platform {

class GroupBox : public CaptionControl {
 public:
  GroupBox(Control* parent, std::string name);

  void Paint(Canvas& canvas) override;
  bool Opaque() const override { return true; }

 protected:
  // The part inside the frame and below the caption.
  Rect InnerRect() const;
};

}  // namespace platform
