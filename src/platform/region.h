#pragma once
// A part of a window as a short list of rectangles. A rectangle added joins one that it overlaps
// or lies close to when the two together are little more than their bounding rectangle, so that
// the changes of a frame far apart (a marker on the map, a line of the message box) are repainted
// and sent to the screen each on its own, and near ones as one piece.
#include <cstddef>
#include <vector>

#include "platform/geometry.h"

namespace platform {

class Region {
 public:
  // At most this many rectangles are kept: beyond it, the two that join with the least waste join.
  static constexpr std::size_t kMaxRects = 8;

  void Add(const Rect& area);
  bool Empty() const { return rects_.empty(); }
  void Clear() { rects_.clear(); }
  const std::vector<Rect>& Rects() const { return rects_; }

 private:
  std::vector<Rect> rects_;
};

}  // namespace platform
