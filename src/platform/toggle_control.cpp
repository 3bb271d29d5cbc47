/*
 * Draws the indicator and caption and turns Space into a click. The key handler leaves the checked
 * state alone; it changes only through SetCheckedState, which repaints on a real change.
 */
#include "platform/toggle_control.h"

#include "platform/look.h"

namespace platform {

void ToggleControl::SetCheckedState(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Invalidate();
}

void ToggleControl::KeyDown(int& key, ShiftState shift) {
  PushControl::KeyDown(key, shift);
  // The base has seen the key first; had it zeroed it, no click would follow.
  if (key == keys::Space) {
    key = 0;
    Click();
  }
}

void ToggleControl::Paint(Canvas& canvas) {
  look::Fill(canvas, Rect{0, 0, Width(), Height()}, look::kFace);
  const bool enabled = look::ShowsEnabled(*this);
  const int size = IndicatorSize();
  PaintIndicator(canvas, 0, (Height() - size) / 2, enabled);
  if (Caption().empty()) return;
  const int line_height = look::LineHeight(TextFont());
  // An indicator of 13 puts the caption at 18 and the focus rectangle's left edge at 17.
  const int x = size + 5;
  const int y = (Height() - line_height) / 2;
  look::DrawCaption(canvas, x, y, Caption(), TextFont(), enabled);
  if (Focused()) {
    look::DrawFocusRect(canvas, Rect{x - 1, y - 1, x + look::TextWidth(Caption(), TextFont()) + 1, y + line_height + 1});
  }
}

}  // namespace platform
