// Copies between bitmaps: plain, with the AND / OR raster operations of the sprite masks, and
// stretched to the nearest pixel.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/canvas.h"
#include "platform/canvas_raster.h"

namespace platform {

void Canvas::BitBlt(int x, int y, int width, int height, const Bitmap& src, int sx, int sy, RasterOp op) {
  if (width <= 0 || height <= 0) return;
  Bitmap& dst = *target_;
  // The offsets into the block that both the target and the source hold.
  const long long x_begin = std::max({0LL, -static_cast<long long>(x), -static_cast<long long>(sx)});
  const long long x_end = std::min({static_cast<long long>(width), static_cast<long long>(dst.Width()) - x,
                                    static_cast<long long>(src.Width()) - sx});
  const long long y_begin = std::max({0LL, -static_cast<long long>(y), -static_cast<long long>(sy)});
  const long long y_end = std::min({static_cast<long long>(height), static_cast<long long>(dst.Height()) - y,
                                    static_cast<long long>(src.Height()) - sy});
  if (x_begin >= x_end || y_begin >= y_end) return;
  const long long count = x_end - x_begin;
  const long long rows = y_end - y_begin;
  // The source block's first pixel and the distance from one of its rows to the next. A copy within
  // one bitmap whose two blocks overlap reads from a copy of the source block, so that the block
  // moves as a whole; blocks apart (a sheet's cell copied to another cell) are read in place.
  const Color* in = src.Row(static_cast<int>(sy + y_begin)) + (sx + x_begin);
  std::size_t in_stride = src.Stride();
  std::vector<Color> block;
  const bool overlapping = &src == &dst && std::llabs(static_cast<long long>(x) - sx) < count &&
                           std::llabs(static_cast<long long>(y) - sy) < rows;
  if (overlapping) {
    block.resize(static_cast<std::size_t>(count * rows));
    for (long long row = 0; row < rows; ++row) {
      std::memcpy(block.data() + row * count, in + static_cast<std::size_t>(row) * in_stride,
                  static_cast<std::size_t>(count) * sizeof(Color));
    }
    in = block.data();
    in_stride = static_cast<std::size_t>(count);
  }
  for (long long row = 0; row < rows; ++row) {
    const Color* from = in + static_cast<std::size_t>(row) * in_stride;
    Color* out = dst.Row(static_cast<int>(y + y_begin + row)) + (x + x_begin);
    switch (op) {
      case RasterOp::SrcCopy:
        std::memcpy(out, from, static_cast<std::size_t>(count) * sizeof(Color));
        break;
      case RasterOp::SrcAnd:
        raster::AndPixels(out, from, static_cast<std::size_t>(count));
        break;
      case RasterOp::SrcPaint:
        raster::OrPixels(out, from, static_cast<std::size_t>(count));
        break;
    }
  }
}

void Canvas::Draw(int x, int y, const Bitmap& src) { BitBlt(x, y, src.Width(), src.Height(), src, 0, 0, RasterOp::SrcCopy); }

void Canvas::StretchDraw(const Rect& dest, const Bitmap& src) {
  CopyRect(dest, src, Rect{0, 0, src.Width(), src.Height()});
}

void Canvas::CopyRect(const Rect& dest, const Bitmap& src, const Rect& source) {
  const long long dest_w = static_cast<long long>(dest.right) - dest.left;
  const long long dest_h = static_cast<long long>(dest.bottom) - dest.top;
  const long long src_w = static_cast<long long>(source.right) - source.left;
  const long long src_h = static_cast<long long>(source.bottom) - source.top;
  if (dest_w == 0 || dest_h == 0 || src_w == 0 || src_h == 0) return;
  if (dest_w > 0 && dest_h > 0 && dest_w == src_w && dest_h == src_h) {
    BitBlt(dest.left, dest.top, dest.Width(), dest.Height(), src, source.left, source.top, RasterOp::SrcCopy);
    return;
  }
  Bitmap& dst = *target_;
  // A stretch onto the bitmap itself reads from a copy of it, so that overlapping areas copy as a
  // whole.
  Bitmap snapshot;
  if (&src == &dst) snapshot = src;
  const Bitmap& from = &src == &dst ? snapshot : src;

  // Pixel k of a run of n pixels that starts at `start` and goes the sign's way.
  const auto at = [](long long start, long long n, long long k) { return n > 0 ? start + k : start - 1 - k; };
  // The source pixel whose centre is nearest the centre of destination pixel k.
  const auto nearest = [](long long k, long long dest_n, long long src_n) {
    const raster::Wide a = std::llabs(src_n);
    return static_cast<long long>((raster::Wide(2) * k + 1) * a / (raster::Wide(2) * std::llabs(dest_n)));
  };
  const long long rows_lo = std::max(std::min<long long>(dest.top, dest.bottom), 0LL);
  const long long rows_hi = std::min<long long>(std::max(dest.top, dest.bottom), dst.Height());
  const long long cols_lo = std::max(std::min<long long>(dest.left, dest.right), 0LL);
  const long long cols_hi = std::min<long long>(std::max(dest.left, dest.right), dst.Width());
  for (long long y = rows_lo; y < rows_hi; ++y) {
    const long long k = dest_h > 0 ? y - dest.top : dest.top - 1 - y;
    const long long sy = at(source.top, src_h, nearest(k, dest_h, src_h));
    if (sy < 0 || sy >= from.Height()) continue;
    const Color* in = from.Row(static_cast<int>(sy));
    Color* out = dst.Row(static_cast<int>(y));
    for (long long x = cols_lo; x < cols_hi; ++x) {
      const long long j = dest_w > 0 ? x - dest.left : dest.left - 1 - x;
      const long long sx = at(source.left, src_w, nearest(j, dest_w, src_w));
      if (sx >= 0 && sx < from.Width()) out[x] = in[sx];
    }
  }
}

}  // namespace platform
