#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/canvas_raster.h"

namespace platform {

using raster::Wide;

int Font::PixelHeight() const {
  const double pixels = std::clamp(size * 96.0 / 72.0, -1e6, 1e6);
  return static_cast<int>(std::lround(pixels));
}

int Canvas::PenWidth() const { return std::clamp(pen.width, 1, kMaxPenWidth); }

void Canvas::MoveTo(int x, int y) { pen_pos_ = {x, y}; }

// The pixels of a line are those of the classic midpoint walk along its major axis; a thin pen
// leaves out the end point, so that the lines of a polyline meet without a doubled pixel. A wide pen
// draws round tips at every point, the end point included, as a wide pen's round caps do.
void Canvas::LineTo(int x, int y) {
  const Point from = pen_pos_;
  pen_pos_ = {x, y};
  if (pen.style == PenStyle::Clear) return;
  const int width = PenWidth();
  const long long dx = static_cast<long long>(x) - from.x;
  const long long dy = static_cast<long long>(y) - from.y;
  const long long steps = std::max(std::llabs(dx), std::llabs(dy));
  if (steps == 0) return;

  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const long long major0 = x_major ? from.x : from.y;
  const long long minor0 = x_major ? from.y : from.x;
  const long long major_step = (x_major ? dx : dy) < 0 ? -1 : 1;
  const long long minor_delta = x_major ? dy : dx;
  const long long minor_size = x_major ? target_->Height() : target_->Width();
  const long long major_size = x_major ? target_->Width() : target_->Height();

  // Only the steps whose major coordinate can touch the bitmap are walked.
  const long long margin = width > 1 ? width : 0;
  long long first = 0;
  long long last = width > 1 ? steps : steps - 1;
  const long long lo = -margin;
  const long long hi = major_size - 1 + margin;
  if (major_step > 0) {
    first = std::max(first, lo - major0);
    last = std::min(last, hi - major0);
  } else {
    first = std::max(first, major0 - hi);
    last = std::min(last, major0 - lo);
  }

  const bool dotted = pen.style == PenStyle::Dot && width == 1;
  if (width == 1 && !dotted && (dx == 0 || dy == 0)) {
    // A straight thin line: the same pixels as the walk, put as one span or one column.
    if (first > last) return;
    const long long a = major0 + major_step * first;
    const long long b = major0 + major_step * last;
    if (x_major) {
      raster::FillSpan(*target_, std::min(a, b), std::max(a, b) + 1, minor0, pen.color);
    } else {
      raster::FillBox(*target_, minor0, std::min(a, b), minor0 + 1, std::max(a, b) + 1, pen.color);
    }
    return;
  }
  const bool gaps_painted = brush.style == BrushStyle::Solid;
  const Wide twice_steps = Wide(2) * steps;
  for (long long i = first; i <= last; ++i) {
    const Wide rise = (Wide(2) * i * std::llabs(minor_delta) + steps) / twice_steps;
    const long long minor = minor0 + (minor_delta < 0 ? -static_cast<long long>(rise) : static_cast<long long>(rise));
    if (minor < -margin || minor > minor_size - 1 + margin) continue;
    const long long major = major0 + major_step * i;
    const long long px = x_major ? major : minor;
    const long long py = x_major ? minor : major;
    if (width > 1) {
      raster::StampPenTip(*target_, px, py, width, pen.color);
    } else if (!dotted || i % 2 == 0) {
      raster::FillSpan(*target_, px, px + 1, py, pen.color);
    } else if (gaps_painted) {
      // The gaps of a dotted line take the background colour unless the brush is clear.
      raster::FillSpan(*target_, px, px + 1, py, brush.color);
    }
  }
}

void Canvas::FillRect(const Rect& r) {
  if (brush.style == BrushStyle::Clear) return;
  raster::FillBox(*target_, r.left, r.top, r.right, r.bottom, brush.color);
}

}  // namespace platform
