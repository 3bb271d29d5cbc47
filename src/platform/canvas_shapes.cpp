// Rectangles, rounded rectangles and ellipses, drawn row by row as spans of one shape.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/canvas.h"
#include "platform/canvas_raster.h"

namespace platform {
namespace {

// A rectangle with corners rounded by a quarter of a corner_width x corner_height ellipse.
struct Shape {
  long long left, top, right, bottom;
  long long corner_width, corner_height;
};

struct Span {
  long long x0 = 0;
  long long x1 = 0;  // excluded
  bool Empty() const { return x0 >= x1; }
  friend bool operator==(const Span&, const Span&) = default;
};

// The pixels of row y whose centres lie in the shape.
Span RowOf(const Shape& s, long long y) {
  if (y < s.top || y >= s.bottom || s.left >= s.right) return {};
  if (s.corner_width <= 0 || s.corner_height <= 0) return {s.left, s.right};
  const double centre = static_cast<double>(y) + 0.5;
  const double top = static_cast<double>(s.top);
  const double bottom = static_cast<double>(s.bottom);
  const double half_height = static_cast<double>(s.corner_height) / 2.0;
  double dy;
  if (centre < top + half_height) {
    dy = top + half_height - centre;
  } else if (centre > bottom - half_height) {
    dy = centre - (bottom - half_height);
  } else {
    return {s.left, s.right};
  }
  const double half_width = static_cast<double>(s.corner_width) / 2.0;
  const double ratio = dy / half_height;
  const double reach = half_width * std::sqrt(std::max(0.0, 1.0 - ratio * ratio));
  const long long inset = static_cast<long long>(std::ceil(half_width - reach - 0.5));
  Span span{s.left + inset, s.right - inset};
  if (span.Empty()) {
    // The shape touches each row of its box: at least the middle pixel or two.
    const long long keep = (s.right - s.left - 1) / 2;
    span = {s.left + keep, s.right - keep};
  }
  return span;
}

Shape Clamped(long long left, long long top, long long right, long long bottom, long long corner_width,
              long long corner_height) {
  return {left, top, right, bottom, std::clamp(corner_width, 0LL, std::max(right - left, 0LL)),
          std::clamp(corner_height, 0LL, std::max(bottom - top, 0LL))};
}

}  // namespace

void Canvas::DrawShape(long long left, long long top, long long right, long long bottom, long long corner_width,
                       long long corner_height) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  Bitmap& bitmap = *target_;
  const bool filled = brush.style == BrushStyle::Solid;
  const long long rows_end = std::min(bottom + PenWidth(), static_cast<long long>(bitmap.Height()));

  if (pen.style == PenStyle::Clear) {
    if (!filled) return;
    const Shape area = Clamped(left, top, right - 1, bottom - 1, corner_width, corner_height);
    for (long long y = std::max(area.top, 0LL); y < rows_end; ++y) {
      const Span span = RowOf(area, y);
      raster::FillSpan(bitmap, span.x0, span.x1, y, brush.color);
    }
    return;
  }

  // The outline is the ring between the shape grown by the pen's half width and the shape shrunk
  // by the other half; what lies inside the ring is filled.
  const long long width = PenWidth();
  const Shape given = Clamped(left, top, right, bottom, corner_width, corner_height);
  const long long grow_before = (width - 1) / 2;
  const long long grow_after = width / 2;
  const Shape outer{given.left - grow_before,
                    given.top - grow_before,
                    given.right + grow_after,
                    given.bottom + grow_after,
                    given.corner_width > 0 ? given.corner_width + width - 1 : 0,
                    given.corner_height > 0 ? given.corner_height + width - 1 : 0};
  const Shape inner{outer.left + width,
                    outer.top + width,
                    outer.right - width,
                    outer.bottom - width,
                    std::max(outer.corner_width - 2 * width, 0LL),
                    std::max(outer.corner_height - 2 * width, 0LL)};
  const bool dotted = pen.style == PenStyle::Dot && width == 1;

  if (!dotted && (outer.corner_width <= 0 || outer.corner_height <= 0)) {
    // Square corners: the ring is the band above the hole, the two sides of the hole and the band
    // below it, each a box of whole rows; the same pixels as the row walk below.
    const long long rows_last = std::min(outer.bottom, rows_end);
    if (inner.left >= inner.right || inner.top >= inner.bottom) {
      raster::FillBox(bitmap, outer.left, outer.top, outer.right, rows_last, pen.color);
      return;
    }
    const long long hole_end = std::min(inner.bottom, rows_last);
    raster::FillBox(bitmap, outer.left, outer.top, outer.right, std::min(inner.top, rows_last), pen.color);
    raster::FillBox(bitmap, outer.left, inner.top, inner.left, hole_end, pen.color);
    if (filled) raster::FillBox(bitmap, inner.left, inner.top, inner.right, hole_end, brush.color);
    raster::FillBox(bitmap, inner.right, inner.top, outer.right, hole_end, pen.color);
    raster::FillBox(bitmap, outer.left, inner.bottom, outer.right, rows_last, pen.color);
    return;
  }

  const auto draw_ring = [&](long long x0, long long x1, long long y) {
    if (!dotted) {
      raster::FillSpan(bitmap, x0, x1, y, pen.color);
      return;
    }
    for (long long x = std::max(x0, 0LL); x < std::min(x1, static_cast<long long>(bitmap.Width())); ++x) {
      if (((x + y) & 1) == 0) {
        bitmap.SetPixel(static_cast<int>(x), static_cast<int>(y), pen.color);
      } else if (filled) {
        bitmap.SetPixel(static_cast<int>(x), static_cast<int>(y), brush.color);
      }
    }
  };

  const long long walk_end = std::min(outer.bottom, rows_end);
  for (long long y = std::max(outer.top, 0LL); y < walk_end; ++y) {
    const Span ring = RowOf(outer, y);
    if (ring.Empty()) continue;
    Span hole = RowOf(inner, y);
    if (!dotted && inner.left < inner.right && ring == Span{outer.left, outer.right} &&
        hole == Span{inner.left, inner.right}) {
      // Past the top corners: the shape is the same upside down, so every row down to the mirror
      // of this one spans the whole shape and its hole (a row below the middle, the first one shown
      // of a shape cut at the top, stands for itself). Those rows are filled as boxes.
      const long long straight_end = std::min(std::max(outer.top + outer.bottom - y, y + 1), walk_end);
      raster::FillBox(bitmap, outer.left, y, inner.left, straight_end, pen.color);
      if (filled) raster::FillBox(bitmap, inner.left, y, inner.right, straight_end, brush.color);
      raster::FillBox(bitmap, inner.right, y, outer.right, straight_end, pen.color);
      y = straight_end - 1;
      continue;
    }
    hole.x0 = std::max(hole.x0, ring.x0);
    hole.x1 = std::min(hole.x1, ring.x1);
    if (hole.Empty()) {
      draw_ring(ring.x0, ring.x1, y);
      continue;
    }
    if (filled) raster::FillSpan(bitmap, hole.x0, hole.x1, y, brush.color);
    draw_ring(ring.x0, hole.x0, y);
    draw_ring(hole.x1, ring.x1, y);
  }
}

void Canvas::Rectangle(int left, int top, int right, int bottom) { DrawShape(left, top, right, bottom, 0, 0); }

void Canvas::RoundRect(int left, int top, int right, int bottom, int corner_width, int corner_height) {
  DrawShape(left, top, right, bottom, corner_width, corner_height);
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
  const long long width = std::llabs(static_cast<long long>(right) - left);
  const long long height = std::llabs(static_cast<long long>(bottom) - top);
  DrawShape(left, top, right, bottom, width, height);
}

}  // namespace platform
