#include "platform/bitmap.h"

#include <malloc.h>

#include <algorithm>

namespace platform {
namespace {

// Pictures of a megabyte and more come and go with each game (the map, the picture sheets). After
// the first of them is freed glibc would serve the next ones from its heap, which keeps their
// memory once they go; a fixed threshold has every allocation that large mapped on its own and
// given back to the system when it is freed, so that a long session does not grow.
[[maybe_unused]] const bool large_allocations_mapped = mallopt(M_MMAP_THRESHOLD, 1024 * 1024) == 1;

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) { Resize(width, height, fill); }

Bitmap Bitmap::Unfilled(int width, int height) {
  Bitmap picture;
  // A negative size is an empty surface, never a huge one.
  picture.width_ = std::max(width, 0);
  picture.height_ = std::max(height, 0);
  picture.pixels_.resize(static_cast<std::size_t>(picture.width_) * static_cast<std::size_t>(picture.height_));
  return picture;
}

void Bitmap::Resize(int width, int height, Color fill) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill);
}

Color Bitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clBlack;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Bitmap::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

}  // namespace platform
