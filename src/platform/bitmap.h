#pragma once
// A 32-bit pixel surface. Each pixel is a Color (0xBBGGRR, high byte zero). A bitmap holds its own
// pixels, or is a window onto a part of another's: drawing on a window lands in the other bitmap.
#include <cstddef>
#include <span>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/unfilled_allocator.h"

namespace platform {

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color fill = clWhite);
  // A surface whose pixels are not set, for a caller that writes every one of them next (a picture
  // being unpacked): a fill would only be overwritten.
  static Bitmap Unfilled(int width, int height);
  // The part `area` of `base` (cut to it) as a bitmap of the part's size whose pixel (0, 0) is the
  // part's top-left corner, clipped to the part as a bitmap of that size is. `base` must keep its
  // pixels and size while the window is in use.
  static Bitmap WindowOnto(Bitmap& base, const Rect& area);

  // A copy holds pixels of its own, a copy of a window too; a move takes the pixels, or the view.
  Bitmap(const Bitmap& other);
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(const Bitmap& other);
  Bitmap& operator=(Bitmap&& other) noexcept;
  ~Bitmap() = default;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }

  // New size; the contents are lost and every pixel becomes `fill`. A window becomes a bitmap of
  // its own.
  void Resize(int width, int height, Color fill = clWhite);

  // Reads outside the surface give black; writes outside it are ignored.
  Color Pixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);

  // Row y's first pixel; the rows lie Stride() pixels apart, which for a window is its base's width.
  Color* Row(int y) { return first_ + static_cast<std::size_t>(y) * stride_; }
  const Color* Row(int y) const { return first_ + static_cast<std::size_t>(y) * stride_; }
  std::size_t Stride() const { return stride_; }
  // All the pixels a bitmap holds of its own, row after row with no gap; empty for a window, which
  // holds none: what reads or writes a whole image at once cannot be handed one by mistake.
  std::span<const Color> Pixels() const { return pixels_; }
  std::span<Color> Pixels() { return pixels_; }

  // The same size and the same pixels, whoever holds them.
  friend bool operator==(const Bitmap& a, const Bitmap& b);

 private:
  using Store = std::vector<Color, UnfilledAllocator<Color>>;
  // Points the rows at pixels_, which holds the bitmap's pixels row after row.
  void UseOwnPixels();

  int width_ = 0;
  int height_ = 0;
  Store pixels_;  // the pixels of a bitmap of its own; empty for a window
  Color* first_ = nullptr;  // row 0: in pixels_, or in the window's base
  std::size_t stride_ = 0;
};

}  // namespace platform
