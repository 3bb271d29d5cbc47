/*
 * Keeps the latch of a button and its group in step, and draws it. Clicks and direct calls both go
 * through SetDown, which decides whether the change is allowed and then releases the siblings.
 * Group 0 means no latch, so down_ stays false there.
 */
#include "platform/speed_button.h"

#include <utility>

#include "platform/look.h"

namespace platform {

SpeedButton::SpeedButton(Control* parent, std::string name) : PushControl(parent, std::move(name)) {}

void SpeedButton::SetDown(bool down) {
  if (group_index_ == 0) down = false;
  if (down == down_) return;
  if (!down && !allow_all_up_) return;
  down_ = down;
  Invalidate();
  if (!down || Parent() == nullptr) return;
  for (Control* sibling : Parent()->Children()) {
    auto* other = dynamic_cast<SpeedButton*>(sibling);
    if (other != nullptr && other != this && other->group_index_ == group_index_ && other->down_) {
      // Cleared directly, because SetDown(false) on the sibling would refuse while its
      // allow_all_up_ is false.
      other->down_ = false;
      other->Invalidate();
    }
  }
}

void SpeedButton::SetGroupIndex(int group_index) {
  group_index_ = group_index;
  if (group_index_ == 0 && down_) {
    down_ = false;
    Invalidate();
  }
}

// On a button already down this asks for a release, which SetDown refuses unless allow_all_up_ is
// set.
void SpeedButton::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
  // The latch moves before the click is delivered, so that the click handler sees the new state.
  if (button == MouseButton::Left && Held() && group_index_ != 0) SetDown(!down_);
  PushControl::MouseUp(button, shift, x, y);
}

void SpeedButton::Paint(Canvas& canvas) {
  const Rect r{0, 0, Width(), Height()};
  const bool sunk = Held() || down_;
  if (down_ && !Held()) {
    look::FillDither(canvas, r);
  } else {
    look::Fill(canvas, r, look::kFace);
  }
  if (sunk) {
    look::DrawSunkenEdge(canvas, r);
  } else {
    look::DrawRaisedEdge(canvas, r);
  }

  // The caption moves one pixel right and down with the sunken face.
  const int shift = sunk ? 1 : 0;
  look::DrawCaptionCentered(canvas, Rect{shift, shift, r.right + shift, r.bottom + shift}, Caption(), TextFont(),
                            look::ShowsEnabled(*this));
}

}  // namespace platform
