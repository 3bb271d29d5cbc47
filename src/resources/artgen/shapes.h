#pragma once
// Vector shapes for the painted art: filled polygons and ellipses with crisp edges (a pixel belongs
// to a shape when its centre does), outlines, thick strokes and smooth curves through points.
#include <span>
#include <vector>

#include "platform/bitmap.h"

namespace artgen {

struct Vec {
  double x = 0;
  double y = 0;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }

// A placement of shapes drawn in a unit design: design point (x, y) lands at origin + (x, y) * scale.
struct Placement {
  Vec origin;
  double scale = 1;
  Vec operator()(double x, double y) const { return {origin.x + x * scale, origin.y + y * scale}; }
  double operator()(double length) const { return length * scale; }
};

// Fills the polygon (even-odd rule); pixels outside the bitmap are left out.
void FillPolygon(platform::Bitmap& image, std::span<const Vec> points, platform::Color color);
// A one-pixel line around the polygon.
void OutlinePolygon(platform::Bitmap& image, std::span<const Vec> points, platform::Color color);
// Fill, then outline.
void DrawPolygon(platform::Bitmap& image, std::span<const Vec> points, platform::Color fill, platform::Color outline);

std::vector<Vec> EllipsePoints(Vec centre, double rx, double ry, int count = 40);
void FillEllipse(platform::Bitmap& image, Vec centre, double rx, double ry, platform::Color color);

// A line through the points, `width` pixels thick with round joints; width 1 is a plain line.
void StrokePath(platform::Bitmap& image, std::span<const Vec> points, platform::Color color, int width = 1);
void StrokeLine(platform::Bitmap& image, Vec a, Vec b, platform::Color color, int width = 1);

// A smooth curve through the points (Catmull-Rom), `steps` segments between two points; a closed
// curve returns to its first point.
std::vector<Vec> SmoothCurve(std::span<const Vec> points, bool closed, int steps = 6);

// Points along the path every `step` pixels of its length, the first and last included.
std::vector<Vec> ResamplePath(std::span<const Vec> points, double step);

// A pseudo-random but fixed number 0..n-1 for the integers (a, b, salt): it places and varies the
// small symbols of the art (trees, peaks, waves) the same way on every run.
int Scatter(int a, int b, int salt, int n);

}  // namespace artgen
