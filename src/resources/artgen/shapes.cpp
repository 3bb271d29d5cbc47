/*
 * Turns shapes given as floating-point points into pixels. Fills collect where each row's centre
 * line crosses the ring, sort the crossings and colour between pairs; ellipses take the same way
 * as 40-sided polygons by default. Outlines and lines all end in StrokePath, which rounds points
 * to whole pixels for the canvas. SmoothCurve and ResamplePath draw nothing: they return new point
 * lists for the other functions.
 */
#include "resources/artgen/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/canvas.h"

namespace artgen {

namespace {

void AddCrossings(std::span<const Vec> ring, double y, std::vector<double>& xs) {
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    Vec a = ring[i], b = ring[(i + 1) % n];
    // Counting a point on the line as above it gives a vertex the ring passes through one
    // crossing, not two, so crossings stay paired. Level edges are skipped too, which keeps the
    // division below from dividing by zero.
    if ((a.y <= y) == (b.y <= y)) continue;
    xs.push_back(a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y));
  }
}

// Pixels whose centres lie inside, row by row (even-odd rule).
void FillSpans(platform::Bitmap& image, std::span<const Vec> ring, platform::Color color) {
  double top = 1e9, bottom = -1e9;
  for (Vec p : ring) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const int y0 = std::max(0, int(std::floor(top)));
  const int y1 = std::min(image.Height() - 1, int(std::ceil(bottom)));
  std::vector<double> xs;
  for (int y = y0; y <= y1; ++y) {
    xs.clear();
    AddCrossings(ring, y + 0.5, xs);
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      // Pixel x has its centre at x + 0.5: crossings at 2.2 and 5.7 fill columns 2 to 5. The
      // clamps matter because row is a raw pointer.
      const int from = std::max(0, int(std::ceil(xs[i] - 0.5)));
      const int to = std::min(image.Width() - 1, int(std::floor(xs[i + 1] - 0.5)));
      platform::Color* row = image.Row(y);
      for (int x = from; x <= to; ++x) row[x] = color;
    }
  }
}

int Round(double v) { return int(std::lround(v)); }

}  // namespace

void FillPolygon(platform::Bitmap& image, std::span<const Vec> points, platform::Color color) {
  if (points.size() < 3) return;
  FillSpans(image, points, color);
}

void OutlinePolygon(platform::Bitmap& image, std::span<const Vec> points, platform::Color color) {
  if (points.size() < 2) return;
  std::vector<Vec> closed(points.begin(), points.end());
  closed.push_back(points.front());
  StrokePath(image, closed, color, 1);
}

void DrawPolygon(platform::Bitmap& image, std::span<const Vec> points, platform::Color fill, platform::Color outline) {
  FillPolygon(image, points, fill);
  OutlinePolygon(image, points, outline);
}

std::vector<Vec> EllipsePoints(Vec centre, double rx, double ry, int count) {
  std::vector<Vec> points;
  for (int i = 0; i < count; ++i) {
    const double a = 2 * std::numbers::pi * i / count;
    points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
  }
  return points;
}

void FillEllipse(platform::Bitmap& image, Vec centre, double rx, double ry, platform::Color color) {
  FillPolygon(image, EllipsePoints(centre, rx, ry), color);
}

void StrokePath(platform::Bitmap& image, std::span<const Vec> points, platform::Color color, int width) {
  if (points.empty()) return;
  platform::Canvas canvas(image);
  canvas.pen = platform::Pen{color, width, platform::PenStyle::Solid};
  canvas.MoveTo(Round(points[0].x), Round(points[0].y));
  for (std::size_t i = 1; i < points.size(); ++i) canvas.LineTo(Round(points[i].x), Round(points[i].y));
  // The toolkit leaves a thin line's end point out (a wide pen ends in a round tip); the path
  // includes it.
  if (width <= 1) image.SetPixel(Round(points.back().x), Round(points.back().y), color);
}

void StrokeLine(platform::Bitmap& image, Vec a, Vec b, platform::Color color, int width) {
  const Vec points[] = {a, b};
  StrokePath(image, points, color, width);
}

std::vector<Vec> SmoothCurve(std::span<const Vec> points, bool closed, int steps) {
  const std::size_t n = points.size();
  if (n < 3 || steps < 1) return std::vector<Vec>(points.begin(), points.end());
  // Neighbours past the ends: a closed curve wraps (% keeps the sign, so -1 of 4 becomes 3), an
  // open one repeats its end point.
  auto at = [&](long i) {
    if (closed) return points[static_cast<std::size_t>(((i % long(n)) + long(n)) % long(n))];
    return points[static_cast<std::size_t>(std::clamp(i, 0L, long(n) - 1))];
  };
  std::vector<Vec> out;
  const long segments = closed ? long(n) : long(n) - 1;
  for (long i = 0; i < segments; ++i) {
    const Vec p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    for (int s = 0; s < steps; ++s) {
      const double t = double(s) / steps, t2 = t * t, t3 = t2 * t;
      // At t = 0 this is exactly p1, and p2 is left to the next segment. Hence an open curve needs
      // its last point added below, while a closed result does not repeat its first.
      out.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                    0.5);
    }
  }
  if (!closed) out.push_back(points[n - 1]);
  return out;
}

std::vector<Vec> ResamplePath(std::span<const Vec> points, double step) {
  std::vector<Vec> out;
  if (points.empty() || step <= 0) return out;
  out.push_back(points[0]);
  double carried = 0;  // length walked since the last point put out
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec a = points[i - 1], d = points[i] - a;
    const double length = std::hypot(d.x, d.y);
    // With step 4 and segments of 6 and 5, the first gives a point at 4 and carries 2, so the
    // second starts at 2 and carries 3.
    double at = step - carried;
    for (; at <= length; at += step) out.push_back(a + d * (at / length));
    carried = length - (at - step);
  }
  // Skipped when a step landed on the end, which would otherwise appear twice.
  if (carried > 1e-9) out.push_back(points.back());
  return out;
}

int Scatter(int a, int b, int salt, int n) {
  if (n <= 0) return 0;
  // Unsigned arithmetic makes negative inputs and overflow wrap predictably, and keeps the final
  // remainder from being negative.
  std::uint32_t h = std::uint32_t(a) * 0x9E3779B1u ^ std::uint32_t(b) * 0x85EBCA77u ^ std::uint32_t(salt) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return int(h % std::uint32_t(n));
}

}  // namespace artgen
