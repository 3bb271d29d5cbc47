#include "platform/sdl/shown_picture.h"

#include <cstddef>
#include <cstring>
#include <utility>

namespace platform {
namespace {

// Differing pixels closer than this along a row are sent as one run: each rectangle sent costs the
// X server about as much as copying a few dozen pixels.
constexpr int kGap = 4;

// The first column from `x` on (before `end`) where rows `a` and `b` differ; `end` when none does.
int FirstDifference(const Color* a, const Color* b, int x, int end) {
  constexpr int kBlock = 8;
  while (x + kBlock <= end && std::memcmp(a + x, b + x, kBlock * sizeof(Color)) == 0) x += kBlock;
  while (x < end && a[x] == b[x]) ++x;
  return x;
}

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
  const std::size_t first_new = differing_.size();
  above_.clear();
  for (int y = area.top; y < area.bottom; ++y) {
    const Color* now = next.Row(y);
    const Color* was = shown_.Row(y);
    // The row's runs of differing pixels, each ended by kGap equal ones, from left to right. A
    // run continues the rectangle of the row above that spans about the same columns (those
    // above lie left to right too); any other run begins one of its own, and a rectangle that no
    // run continues is done: an outline sends its edges, not the picture within it.
    here_.clear();
    std::size_t a = 0;
    for (int x = FirstDifference(now, was, area.left, area.right); x < area.right;
         x = FirstDifference(now, was, x, area.right)) {
      int end = x + 1;
      for (int probe = end; probe < area.right && probe < end + kGap; ++probe) {
        if (now[probe] != was[probe]) end = probe + 1;
      }
      const Rect run{x, y, end, y + 1};
      for (; a < above_.size() && above_[a].left <= x - kGap; ++a) differing_.push_back(above_[a]);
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
  for (std::size_t r = first_new; r < differing_.size(); ++r) {
    const Rect& d = differing_[r];
    const std::size_t bytes = static_cast<std::size_t>(d.Width()) * sizeof(Color);
    for (int y = d.top; y < d.bottom; ++y) std::memcpy(shown_.Row(y) + d.left, next.Row(y) + d.left, bytes);
  }
}

}  // namespace platform
