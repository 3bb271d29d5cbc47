#include "platform/panel.h"

#include <algorithm>
#include <utility>

namespace platform {

Panel::Panel(Control* parent, std::string name) : CaptionControl(parent, std::move(name)) {}

void Panel::SetBevelOuter(look::Bevel bevel) {
  bevel_outer_ = bevel;
  Invalidate();
}

void Panel::SetBevelInner(look::Bevel bevel) {
  bevel_inner_ = bevel;
  Invalidate();
}

void Panel::SetBevelWidth(int width) {
  bevel_width_ = std::max(width, 1);
  Invalidate();
}

void Panel::SetBorderWidth(int width) {
  border_width_ = std::max(width, 0);
  Invalidate();
}

void Panel::SetFaceColor(Color color) {
  color_ = color;
  Invalidate();
}

void Panel::Paint(Canvas& canvas) {
  Rect r{0, 0, Width(), Height()};
  look::Fill(canvas, r, color_);
  const auto shrink = [&r](int by) { r = Rect{r.left + by, r.top + by, r.right - by, r.bottom - by}; };
  if (bevel_outer_ != look::Bevel::None) {
    look::DrawBevel(canvas, r, bevel_outer_, bevel_width_);
    shrink(bevel_width_);
  }
  shrink(border_width_);
  if (bevel_inner_ != look::Bevel::None) {
    look::DrawBevel(canvas, r, bevel_inner_, bevel_width_);
    shrink(bevel_width_);
  }
  look::DrawCaptionCentered(canvas, r, Caption(), TextFont(), look::ShowsEnabled(*this));
}

}  // namespace platform
