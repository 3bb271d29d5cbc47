#include "platform/sdl/put_requests.h"

#include <algorithm>
#include <cstddef>

namespace platform {
namespace {

// How many of the rectangles before one, in the order of their tops, it is weighed against: parts
// far apart in that order lie far apart on the screen, and a frame of hundreds of parts is
// gathered in a time that grows with their number only.
constexpr std::size_t kNeighbours = 16;

std::int64_t AreaOf(const Rect& r) { return static_cast<std::int64_t>(r.Width()) * r.Height(); }

}  // namespace

void GatherRequests(std::vector<Rect>& parts, std::int64_t request_pixels) {
  // A rectangle grown by a pass may now reach others it did not: passes go on while one gathers any.
  for (bool gathered = true; gathered && parts.size() > 1;) {
    gathered = false;
    std::sort(parts.begin(), parts.end(), [](const Rect& a, const Rect& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
    // parts[0, kept) are the rectangles of this pass so far; each next one is gathered into those
    // of them it is cheaper with, which leave the kept ones, and then kept itself.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      Rect part = parts[i];
      for (std::size_t k = kept; k-- > (kept > kNeighbours ? kept - kNeighbours : 0);) {
        const Rect both = Union(parts[k], part);
        if (AreaOf(both) - AreaOf(parts[k]) - AreaOf(part) >= request_pixels) continue;
        part = both;
        std::copy(parts.begin() + static_cast<std::ptrdiff_t>(k + 1), parts.begin() + static_cast<std::ptrdiff_t>(kept),
                  parts.begin() + static_cast<std::ptrdiff_t>(k));
        --kept;
        gathered = true;
      }
      parts[kept++] = part;
    }
    parts.resize(kept);
  }
}

}  // namespace platform
