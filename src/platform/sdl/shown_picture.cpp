#include "platform/sdl/shown_picture.h"

#include <cstddef>
#include <utility>

#include "platform/sdl/row_difference.h"

namespace platform {
namespace {

// Differing pixels closer than this along a row are sent as one run: each rectangle sent costs the
// X server about as much as copying a few dozen pixels.
constexpr int kGap = 4;

// Whether the spans of `a` and `b` differ by fewer than kGap columns at their two ends together.
bool AboutTheSameColumns(const Rect& a, const Rect& b) {
  const int left = a.left > b.left ? a.left - b.left : b.left - a.left;
  const int right = a.right > b.right ? a.right - b.right : b.right - a.right;
  return left + right < kGap;
}

}  // namespace

std::span<const Rect> ShownPicture::Take(const Bitmap& next, std::span<const Rect> changed) {
  differing_.clear();
  const Rect whole{0, 0, next.Width(), next.Height()};
  if (shown_.Width() != next.Width() || shown_.Height() != next.Height()) {
    shown_ = next;
    if (!whole.Empty()) differing_.push_back(whole);
    return differing_;
  }
  for (const Rect& part : changed) {
    const Rect area = Intersect(part, whole);
    if (!area.Empty()) Compare(next, area);
  }
  return differing_;
}

void ShownPicture::Compare(const Bitmap& next, const Rect& area) {
  const int count = area.Width();
  const auto words = static_cast<std::size_t>(DifferenceWords(count));
  differing_bits_.resize(words);
  gap_starts_.resize(words);
  above_.clear();
  for (int y = area.top; y < area.bottom; ++y) {
    // The row's differing pixels found and taken into the picture shown in one pass; a row that
    // differs nowhere only ends the rectangles above.
    TakeRow(next.Row(y) + area.left, shown_.Row(y) + area.left, count, differing_bits_);
    here_.clear();
    std::size_t a = 0;
    int x = NextSet(differing_bits_, 0, count);
    if (x < count) GapStarts(differing_bits_, kGap, gap_starts_);
    // The row's runs of differing pixels, each ended by kGap equal ones, from left to right. A
    // run continues the rectangle of the row above that spans about the same columns (those
    // above lie left to right too); any other run begins one of its own, and a rectangle that no
    // run continues is done: an outline sends its edges, not the picture within it.
    for (; x < count; x = NextSet(differing_bits_, x, count)) {
      const int end = NextSet(gap_starts_, x + 1, count);
      const Rect run{area.left + x, y, area.left + end, y + 1};
      for (; a < above_.size() && above_[a].left <= run.left - kGap; ++a) differing_.push_back(above_[a]);
      if (a < above_.size() && AboutTheSameColumns(above_[a], run)) {
        here_.push_back(Union(above_[a++], run));
      } else {
        here_.push_back(run);
      }
      x = end;
    }
    differing_.insert(differing_.end(), above_.begin() + static_cast<std::ptrdiff_t>(a), above_.end());
    std::swap(above_, here_);
  }
  differing_.insert(differing_.end(), above_.begin(), above_.end());
}

}  // namespace platform
