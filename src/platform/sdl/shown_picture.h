#pragma once
// What a window shows, at the factor 1: the picture as last presented, from which an exposed part
// is sent again without painting, and against which a new frame's parts are compared, so that only
// the pixels that differ are sent.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace platform {

class ShownPicture {
 public:
  // Takes the parts `changed` of the frame `next` (the rest of it as shown) and gives the
  // rectangles where its pixels differ from those shown: a few for each part, together holding
  // every pixel that differs and few that do not. A frame of another size than the last differs
  // everywhere.
  std::span<const Rect> Take(const Bitmap& next, std::span<const Rect> changed);

  // The picture shown; empty before the first frame.
  const Bitmap& Picture() const { return shown_; }

 private:
  // The rectangles of `area` where `next` differs from the picture shown, added to differing_.
  void Compare(const Bitmap& next, const Rect& area);

  Bitmap shown_;
  std::vector<Rect> differing_;
  // The rectangles still growing downwards, as the row above left them and as this row leaves
  // them; kept to allocate once.
  std::vector<Rect> above_;
  std::vector<Rect> here_;
  // The row's differing pixels, a bit each, and the pixels where kGap equal ones begin.
  std::vector<std::uint64_t> differing_bits_;
  std::vector<std::uint64_t> gap_starts_;
};

}  // namespace platform
