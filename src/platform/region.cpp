#include "platform/region.h"

#include <cstddef>
#include <utility>

namespace platform {
namespace {

// Joining two rectangles may take in this many pixels that neither holds and still be worth it:
// one piece fewer to repaint and send saves about as much.
constexpr long long kJoinSlack = 32 * 32;

long long Area(const Rect& r) { return static_cast<long long>(r.Width()) * r.Height(); }

// The pixels that joining `a` and `b` takes in beyond the two (negative where they overlap).
long long Waste(const Rect& a, const Rect& b) { return Area(Union(a, b)) - Area(a) - Area(b); }

}  // namespace

void Region::Add(const Rect& area) {
  if (area.Empty()) return;
  Rect joined = area;
  // A joined rectangle is larger and may now be worth joining with another: until none is.
  for (bool again = true; again;) {
    again = false;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
      if (Waste(rects_[i], joined) > kJoinSlack) continue;
      joined = Union(rects_[i], joined);
      rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
      again = true;
      break;
    }
  }
  rects_.push_back(joined);
  if (rects_.size() <= kMaxRects) return;
  std::size_t best_i = 0;
  std::size_t best_j = 1;
  for (std::size_t i = 0; i < rects_.size(); ++i) {
    for (std::size_t j = i + 1; j < rects_.size(); ++j) {
      if (Waste(rects_[i], rects_[j]) < Waste(rects_[best_i], rects_[best_j])) {
        best_i = i;
        best_j = j;
      }
    }
  }
  const Rect last = Union(rects_[best_i], rects_[best_j]);
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(best_j));
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(best_i));
  Add(last);
}

}  // namespace platform
