/*
 * Paints the face, then the bevel, then the caption, whose rectangle shrinks by one pixel on each
 * side when there is a bevel, so that it is centred inside the edge.
 */
#include "platform/panel.h"

#include <utility>

namespace platform {

Panel::Panel(Control* parent, std::string name) : CaptionControl(parent, std::move(name)) {}

void Panel::SetBevelOuter(look::Bevel bevel) {
  bevel_outer_ = bevel;
  Invalidate();
}

void Panel::Paint(Canvas& canvas) {
  Rect r{0, 0, Width(), Height()};
  look::Fill(canvas, r, look::kFace);
  if (bevel_outer_ != look::Bevel::None) {
    look::DrawBevel(canvas, r, bevel_outer_);
    r = Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  }
  look::DrawCaptionCentered(canvas, r, Caption(), TextFont(), look::ShowsEnabled(*this));
}

}  // namespace platform
