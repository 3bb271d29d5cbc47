// Flood fill by row spans with an explicit stack: no recursion, each pixel visited once.
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_raster.h"

namespace platform {

void Canvas::FloodFill(int x, int y, Color color, FloodStyle style) {
  Bitmap& bitmap = *target_;
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  if (brush.style == BrushStyle::Clear || x < 0 || y < 0 || x >= width || y >= height) return;
  const Color key = color & raster::kColorMask;
  const auto belongs = [&](Color c) {
    const bool same = (c & raster::kColorMask) == key;
    return style == FloodStyle::Surface ? same : !same;
  };
  if (!belongs(bitmap.Pixel(x, y))) return;

  // Painted pixels are marked first, so the fill colour itself never confuses the walk.
  std::vector<bool> done(static_cast<std::size_t>(width) * height, false);
  const auto open = [&](int px, int py) {
    return !done[static_cast<std::size_t>(py) * width + px] && belongs(bitmap.Row(py)[px]);
  };
  struct Seed {
    int x;
    int y;
  };
  std::vector<Seed> seeds{{x, y}};
  while (!seeds.empty()) {
    const Seed seed = seeds.back();
    seeds.pop_back();
    if (!open(seed.x, seed.y)) continue;
    int left = seed.x;
    int right = seed.x;
    while (left > 0 && open(left - 1, seed.y)) --left;
    while (right + 1 < width && open(right + 1, seed.y)) ++right;
    for (int px = left; px <= right; ++px) done[static_cast<std::size_t>(seed.y) * width + px] = true;
    raster::FillSpan(bitmap, left, right + 1, seed.y, brush.color);
    // One seed for each run of open pixels just above and just below the span.
    for (int ny : {seed.y - 1, seed.y + 1}) {
      if (ny < 0 || ny >= height) continue;
      bool in_run = false;
      for (int px = left; px <= right; ++px) {
        const bool o = open(px, ny);
        if (o && !in_run) seeds.push_back({px, ny});
        in_run = o;
      }
    }
  }
}

}  // namespace platform
