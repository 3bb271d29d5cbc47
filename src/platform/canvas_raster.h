#pragma once
// Pixel work shared by the canvas's drawing files. Coordinates are 64-bit so that no sum of odd
// coordinates overflows; every write is clipped to the bitmap.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/bitmap.h"

namespace platform::raster {

__extension__ typedef __int128 Wide;  // products of two 64-bit coordinates

constexpr Color kColorMask = 0xFFFFFF;

// Fills x in [x0, x1) of row y.
void FillSpan(Bitmap& bitmap, long long x0, long long x1, long long y, Color c);
// Fills [left, right) x [top, bottom).
void FillBox(Bitmap& bitmap, long long left, long long top, long long right, long long bottom, Color c);
inline constexpr std::size_t kVectorPixels = 8;
typedef Color PixelVector __attribute__((vector_size(kVectorPixels * sizeof(Color))));

// Combines `in` into `out` pixel by pixel with `op`, eight pixels at a time where it can. Inline:
// the sprites' rows are short, and a call for each would cost as much as the row.
template <typename Op>
inline void CombinePixels(Color* out, const Color* in, std::size_t count, Op op) {
  std::size_t i = 0;
  for (; i + kVectorPixels <= count; i += kVectorPixels) {
    PixelVector a;
    PixelVector b;
    std::memcpy(&a, out + i, sizeof a);
    std::memcpy(&b, in + i, sizeof b);
    op(a, b);
    std::memcpy(out + i, &a, sizeof a);
  }
  for (; i < count; ++i) op(out[i], in[i]);
}

// out[i] &= in[i] and out[i] |= in[i] for a row of pixels.
inline void AndPixels(Color* out, const Color* in, std::size_t count) {
  CombinePixels(out, in, count, [](auto& a, const auto& b) { a &= b; });
}
inline void OrPixels(Color* out, const Color* in, std::size_t count) {
  CombinePixels(out, in, count, [](auto& a, const auto& b) { a |= b; });
}

// The dots a pen of `width` (> 1) puts around a point: a round tip, as the wide pens draw.
struct TipRow {
  int dy;
  int dx0;  // first dot
  int dx1;  // last dot, included
};
const std::vector<TipRow>& PenTip(int width);
void StampPenTip(Bitmap& bitmap, long long x, long long y, int width, Color c);

// Mixes `ink` over `back` by `coverage` (0..255): each channel becomes
// (back * (255 - coverage) + ink * coverage + 127) / 255. The three channels are mixed at once, in
// 16-bit lanes of one 64-bit number; no lane reaches 65535, below which (v + 1 + (v >> 8)) >> 8 is
// exactly v / 255.
inline Color Blend(Color back, Color ink, unsigned coverage) {
  if (coverage >= 255) return ink;
  const auto spread = [](Color c) {
    return static_cast<std::uint64_t>(c & 0xFF) | static_cast<std::uint64_t>(c & 0xFF00) << 8 |
           static_cast<std::uint64_t>(c & 0xFF0000) << 16;
  };
  constexpr std::uint64_t kLanes = 0x00FF00FF00FF;
  const std::uint64_t v = spread(back) * (255 - coverage) + spread(ink) * coverage + 0x007F007F007F;
  const std::uint64_t q = ((v + 0x000100010001 + ((v >> 8) & kLanes)) >> 8) & kLanes;
  return static_cast<Color>((q & 0xFF) | ((q >> 8) & 0xFF00) | ((q >> 16) & 0xFF0000));
}

}  // namespace platform::raster
