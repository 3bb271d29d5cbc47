#pragma once
// A panel: a face of its own colour framed by an outer and an inner bevel, with an optional caption
// in its middle; it holds other controls.
#include <string>

#include "platform/caption_control.h"
#include "platform/look.h"

namespace platform {

class Panel : public CaptionControl {
 public:
  // A silver panel with a raised outer bevel of one pixel, no inner bevel and no caption.
  Panel(Control* parent, std::string name);

  look::Bevel BevelOuter() const { return bevel_outer_; }
  void SetBevelOuter(look::Bevel bevel);
  look::Bevel BevelInner() const { return bevel_inner_; }
  void SetBevelInner(look::Bevel bevel);
  int BevelWidth() const { return bevel_width_; }
  void SetBevelWidth(int width);
  // The gap of face colour between the outer and the inner bevel.
  int BorderWidth() const { return border_width_; }
  void SetBorderWidth(int width);
  Color FaceColor() const { return color_; }
  void SetFaceColor(Color color);

  void Paint(Canvas& canvas) override;
  bool Opaque() const override { return true; }

 private:
  look::Bevel bevel_outer_ = look::Bevel::Raised;
  look::Bevel bevel_inner_ = look::Bevel::None;
  int bevel_width_ = 1;
  int border_width_ = 0;
  Color color_ = look::kFace;
};

}  // namespace platform
