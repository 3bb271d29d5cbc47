#pragma once
// A panel: a silver face framed by a bevel, with an optional caption in its middle; it holds other
// controls.
#include <string>

#include "platform/caption_control.h"
#include "platform/look.h"

namespace platform {

class Panel : public CaptionControl {
 public:
  // A panel with a raised bevel of one pixel and no caption.
  Panel(Control* parent, std::string name);

  look::Bevel BevelOuter() const { return bevel_outer_; }
  void SetBevelOuter(look::Bevel bevel);

  void Paint(Canvas& canvas) override;
  bool Opaque() const override { return true; }

 private:
  look::Bevel bevel_outer_ = look::Bevel::Raised;
};

}  // namespace platform
