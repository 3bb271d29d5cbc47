#pragma once
// Where on the main map nothing more may be drawn: the sea, the water, the routes, the city areas
// and the symbols already placed. Symbols (peaks, trees, dunes) take only free ground.
#include <span>

#include "platform/bitmap.h"
#include "resources/artgen/shapes.h"

namespace artgen {

class MapMask {
 public:
  explicit MapMask(int size);

  bool Blocked(int x, int y) const;
  // True when every pixel of the rectangle is inside the map and free.
  bool Free(int left, int top, int right, int bottom) const;

  void Block(int left, int top, int right, int bottom);  // right and bottom excluded
  void BlockPath(std::span<const Vec> points, int width);
  void BlockPolygon(std::span<const Vec> points);

 private:
  platform::Bitmap mask_;  // white where blocked
};

}  // namespace artgen
