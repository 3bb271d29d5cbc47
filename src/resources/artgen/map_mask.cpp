/*
 * Keeps a black and white picture of the occupied ground: the Block calls paint white and the
 * queries read the pixels back, so a painter that asks Free and then blocks its symbol keeps later
 * ones off it.
 */
#include "resources/artgen/map_mask.h"

#include <algorithm>

namespace artgen {

MapMask::MapMask(int size) : mask_(size, size, platform::clBlack) {}

// Ground off the map counts as blocked, which makes Free refuse a rectangle hanging over the edge.
bool MapMask::Blocked(int x, int y) const {
  if (x < 0 || y < 0 || x >= mask_.Width() || y >= mask_.Height()) return true;
  return mask_.Pixel(x, y) != platform::clBlack;
}

bool MapMask::Free(int left, int top, int right, int bottom) const {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (Blocked(x, y)) return false;
  return true;
}

void MapMask::Block(int left, int top, int right, int bottom) {
  for (int y = std::max(0, top); y < std::min(bottom, mask_.Height()); ++y)
    for (int x = std::max(0, left); x < std::min(right, mask_.Width()); ++x) mask_.SetPixel(x, y, platform::clWhite);
}

void MapMask::BlockPath(std::span<const Vec> points, int width) { StrokePath(mask_, points, platform::clWhite, width); }

void MapMask::BlockPolygon(std::span<const Vec> points) { FillPolygon(mask_, points, platform::clWhite); }

}  // namespace artgen
