#pragma once
// A 32-bit pixel surface. Each pixel is a Color (0xBBGGRR, high byte zero).
#include <span>
#include <vector>

#include "platform/color.h"
#include "platform/unfilled_allocator.h"

namespace platform {

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = clWhite);
  // A surface whose pixels are not set, for a caller that writes every one of them next (a picture
  // being unpacked): a fill would only be overwritten.
  static Bitmap Unfilled(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }

  // New size; the contents are lost and every pixel becomes `fill`.
  void Resize(int width, int height, Color fill = clWhite);

  // Reads outside the surface give black; writes outside it are ignored.
  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);

  Color* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const Color* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  std::span<const Color> Pixels() const { return pixels_; }
  std::span<Color> Pixels() { return pixels_; }

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color, UnfilledAllocator<Color>> pixels_;
};

}  // namespace platform
