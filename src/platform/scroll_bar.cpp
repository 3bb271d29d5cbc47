/*
 * Turns a range, a page and a position into the places of arrows, track and thumb, and mouse
 * points back into positions. Lengths are not stored but worked out afresh from the bounds and the
 * range, so pressing, dragging and painting agree on where the thumb lies. A drag takes effect
 * only between a Press that lands on the thumb and the next Release.
 */
#include "platform/scroll_bar.h"

#include <algorithm>

#include "platform/look.h"

namespace platform {
namespace {

constexpr int kMinThumb = 8;

}  // namespace

void ScrollBar::SetRange(int range, int page) {
  range_ = std::max(range, 0);
  page_ = std::max(page, 0);
  // A shrinking range may pull the position back here, and unlike SetPosition this tells the
  // caller nothing.
  position_ = std::clamp(position_, 0, Max());
}

int ScrollBar::Max() const { return std::max(range_ - page_, 0); }

bool ScrollBar::SetPosition(int position) {
  position = std::clamp(position, 0, Max());
  if (position == position_) return false;
  position_ = position;
  return true;
}

int ScrollBar::Length() const {
  return orientation_ == Orientation::Vertical ? bounds_.Height() : bounds_.Width();
}

int ScrollBar::ArrowLength() const {
  const int thickness = orientation_ == Orientation::Vertical ? bounds_.Width() : bounds_.Height();
  // Half the length at most, so the arrows never overlap: a bar 16 thick and 20 long gets arrows
  // of 10 and no track.
  return std::min(thickness, Length() / 2);
}

int ScrollBar::TrackLength() const { return std::max(Length() - 2 * ArrowLength(), 0); }

int ScrollBar::ThumbLength() const {
  if (Max() == 0 || range_ == 0) return 0;
  const int track = TrackLength();
  // The page's share of the track: a track of 100 with page 100 of range 400 gives 25, while page
  // 10 gives 2, raised to 8. A track under 8 has no thumb, which also keeps the clamp's bounds in
  // order.
  const int length = static_cast<int>(static_cast<long long>(track) * page_ / range_);
  return track < kMinThumb ? 0 : std::clamp(length, kMinThumb, track);
}

int ScrollBar::ThumbOffset() const {
  if (Max() == 0) return 0;
  return static_cast<int>(static_cast<long long>(TrackLength() - ThumbLength()) * position_ / Max());
}

int ScrollBar::Along(Point p) const {
  return orientation_ == Orientation::Vertical ? p.y - bounds_.top : p.x - bounds_.left;
}

bool ScrollBar::Press(Point p) {
  if (!bounds_.Contains(p) || Max() == 0) return false;
  const int along = Along(p);
  const int arrow = ArrowLength();
  if (along < arrow) return SetPosition(position_ - line_step_);
  if (along >= Length() - arrow) return SetPosition(position_ + line_step_);
  const int thumb_start = arrow + ThumbOffset();
  // At least 1, so that a click on the track still moves when the page is 0.
  if (along < thumb_start) return SetPosition(position_ - std::max(page_, 1));
  if (along >= thumb_start + ThumbLength()) return SetPosition(position_ + std::max(page_, 1));
  dragging_ = true;
  drag_grip_ = along - thumb_start;
  // Taking hold of the thumb moves nothing yet, hence false; callers learn of the drag from
  // Dragging().
  return false;
}

bool ScrollBar::Drag(Point p) {
  const int free_length = TrackLength() - ThumbLength();
  if (!dragging_ || free_length <= 0) return false;
  const int offset = Along(p) - drag_grip_ - ArrowLength();
  // The nearest position whose thumb lies at `offset`.
  const long long scaled = static_cast<long long>(offset) * Max();
  // Half the divisor, with the sign of the product, rounds to nearest: offset 3 of 10 free pixels
  // with Max() 25 gives (75 + 5) / 10 = 8, where plain division gives 7. Offsets beyond the track
  // are clamped by SetPosition.
  return SetPosition(static_cast<int>((scaled + (scaled >= 0 ? free_length / 2 : -free_length / 2)) / free_length));
}

void ScrollBar::Paint(Canvas& canvas, bool enabled) const {
  if (bounds_.Empty()) return;
  const bool vertical = orientation_ == Orientation::Vertical;
  const int arrow = ArrowLength();
  // The part of the bar from `from` to `to` along it.
  const auto part = [&](int from, int to) {
    return vertical ? Rect{bounds_.left, bounds_.top + from, bounds_.right, bounds_.top + to}
                    : Rect{bounds_.left + from, bounds_.top, bounds_.left + to, bounds_.bottom};
  };
  const bool active = enabled && Max() > 0;
  const Rect first = part(0, arrow);
  const Rect last = part(Length() - arrow, Length());
  for (const Rect& r : {first, last}) {
    look::Fill(canvas, r, look::kFace);
    look::DrawRaisedEdge(canvas, r);
  }
  look::DrawArrow(canvas, first, vertical ? look::Arrow::Up : look::Arrow::Left, active);
  look::DrawArrow(canvas, last, vertical ? look::Arrow::Down : look::Arrow::Right, active);
  look::FillDither(canvas, part(arrow, Length() - arrow));
  if (!active || ThumbLength() == 0) return;
  const Rect thumb = part(arrow + ThumbOffset(), arrow + ThumbOffset() + ThumbLength());
  look::Fill(canvas, thumb, look::kFace);
  look::DrawRaisedEdge(canvas, thumb);
}

}  // namespace platform
