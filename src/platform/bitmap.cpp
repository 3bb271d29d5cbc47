/*
 * Keeps a bitmap's size, first-row pointer and row stride in agreement, whether the pixels are its
 * own or lie in another bitmap. Construction, resizing and copying fill pixels_ and then call
 * UseOwnPixels, while WindowOnto points into the base and leaves pixels_ empty. Row access needs
 * just first_ and stride_, so pixel access and comparison treat both cases alike.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Negative sides must be clamped beforehand: the cast would turn -1 into a huge size.
std::size_t AreaOf(int width, int height) { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height); }

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill) { Resize(width, height, fill); }

Bitmap Bitmap::Unfilled(int width, int height) {
  Bitmap picture;
  // A negative size is an empty surface, never a huge one.
  picture.width_ = std::max(width, 0);
  picture.height_ = std::max(height, 0);
  picture.pixels_.resize(AreaOf(picture.width_, picture.height_));
  picture.UseOwnPixels();
  return picture;
}

Bitmap Bitmap::WindowOnto(Bitmap& base, const Rect& area) {
  const Rect part = Intersect(area, Rect{0, 0, base.width_, base.height_});
  Bitmap window;
  if (part.Empty()) return window;
  window.width_ = part.Width();
  window.height_ = part.Height();
  // With a base stride of 100 and a part at left 10, top 5, row 0 starts 510 pixels in and row 1
  // at 610. Taking the base's stride, not its width, keeps a window onto a window right.
  window.first_ = base.Row(part.top) + part.left;
  window.stride_ = base.stride_;
  return window;
}

Bitmap::Bitmap(const Bitmap& other) { *this = other; }

Bitmap::Bitmap(Bitmap&& other) noexcept { *this = std::move(other); }

// Assigning to a window does not draw on its base: the window lets go of it and becomes a bitmap
// of its own.
Bitmap& Bitmap::operator=(const Bitmap& other) {
  if (this == &other) return *this;
  if (other.first_ == other.pixels_.data()) {
    pixels_ = other.pixels_;
  } else {
    // A window's rows are gathered apart first: the window may look onto this bitmap.
    Store pixels;
    pixels.reserve(AreaOf(other.width_, other.height_));
    for (int y = 0; y < other.height_; ++y) pixels.insert(pixels.end(), other.Row(y), other.Row(y) + other.width_);
    pixels_ = std::move(pixels);
  }
  width_ = other.width_;
  height_ = other.height_;
  UseOwnPixels();
  return *this;
}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  if (this == &other) return *this;
  // A vector's move keeps its buffer, so that row 0 stays where it was.
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  pixels_ = std::move(other.pixels_);
  other.pixels_.clear();
  first_ = std::exchange(other.first_, nullptr);
  stride_ = std::exchange(other.stride_, 0);
  return *this;
}

void Bitmap::UseOwnPixels() {
  first_ = pixels_.data();
  stride_ = static_cast<std::size_t>(width_);
}

void Bitmap::Resize(int width, int height, Color fill) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(AreaOf(width_, height_), fill);
  UseOwnPixels();
}

Color Bitmap::Pixel(int x, int y) const {
  // Row() checks nothing, and x == width_ would land in the next row or, for a window, in base
  // pixels outside the part.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clBlack;
  return Row(y)[x];
}

void Bitmap::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Row(y)[x] = c;
}

bool operator==(const Bitmap& a, const Bitmap& b) {
  if (a.width_ != b.width_ || a.height_ != b.height_) return false;
  // Compared row by row because the strides may differ; base pixels between a window's rows do not
  // count.
  for (int y = 0; y < a.height_; ++y) {
    if (!std::equal(a.Row(y), a.Row(y) + a.width_, b.Row(y))) return false;
  }
  return true;
}

}  // namespace platform
