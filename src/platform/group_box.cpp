/*
 * Draws the box from back to front: face, etched frame, then a gap in the frame with the caption
 * in it.
 */
#include "platform/group_box.h"

#include <utility>

#include "platform/look.h"

namespace platform {
namespace {

constexpr int kCaptionLeft = 8;

}  // namespace

GroupBox::GroupBox(Control* parent, std::string name) : CaptionControl(parent, std::move(name)) {}

Rect GroupBox::InnerRect() const {
  // With a line height of 12 the inside starts at y = 13, one pixel below the caption's line.
  return Rect{2, look::LineHeight(TextFont()) + 1, Width() - 2, Height() - 2};
}

void GroupBox::Paint(Canvas& canvas) {
  look::Fill(canvas, Rect{0, 0, Width(), Height()}, look::kFace);
  const int line_height = look::LineHeight(TextFont());
  // The frame starts at half the line height, so its top edge runs behind the middle of the
  // caption.
  look::DrawEtchedFrame(canvas, Rect{0, line_height / 2, Width(), Height()});
  if (Caption().empty()) return;
  // The caption interrupts the frame's top edge.
  const int text_width = look::TextWidth(Caption(), TextFont());
  // Two pixels of gap on either side: a 40 pixel caption clears x from 6 up to 50.
  look::Fill(canvas, Rect{kCaptionLeft - 2, 0, kCaptionLeft + text_width + 2, line_height}, look::kFace);
  look::DrawCaption(canvas, kCaptionLeft, 0, Caption(), TextFont(), look::ShowsEnabled(*this));
}

}  // namespace platform
