#include "platform/canvas_raster.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <map>

namespace platform::raster {

namespace {

// A pixel is as wide as a wide character here, and wmemset stores a 32-bit pattern as fast as
// memset stores a byte; a few pixels are quicker stored one by one.
static_assert(sizeof(wchar_t) == sizeof(Color));

void FillPixels(Color* row, std::size_t count, Color c) {
  constexpr std::size_t kShort = 16;
  if (count < kShort) {
    for (std::size_t i = 0; i < count; ++i) row[i] = c;
    return;
  }
  std::wmemset(reinterpret_cast<wchar_t*>(row), static_cast<wchar_t>(c), count);
}

}  // namespace

void FillSpan(Bitmap& bitmap, long long x0, long long x1, long long y, Color c) {
  if (y < 0 || y >= bitmap.Height()) return;
  x0 = std::max(x0, 0LL);
  x1 = std::min(x1, static_cast<long long>(bitmap.Width()));
  if (x0 >= x1) return;
  FillPixels(bitmap.Row(static_cast<int>(y)) + x0, static_cast<std::size_t>(x1 - x0), c);
}

void FillBox(Bitmap& bitmap, long long left, long long top, long long right, long long bottom, Color c) {
  top = std::max(top, 0LL);
  bottom = std::min(bottom, static_cast<long long>(bitmap.Height()));
  left = std::max(left, 0LL);
  right = std::min(right, static_cast<long long>(bitmap.Width()));
  if (top >= bottom || left >= right) return;
  const std::size_t count = static_cast<std::size_t>(right - left);
  const std::size_t rows = static_cast<std::size_t>(bottom - top);
  const std::size_t stride = bitmap.Stride();
  Color* first = bitmap.Row(static_cast<int>(top)) + left;
  if (count == 1) {
    // A column, as the sides of a rectangle and the upright lines are: one store a row.
    for (std::size_t row = 0; row < rows; ++row) first[row * stride] = c;
    return;
  }
  for (std::size_t row = 0; row < rows; ++row) FillPixels(first + row * stride, count, c);
}

const std::vector<TipRow>& PenTip(int width) {
  static std::map<int, std::vector<TipRow>> tips;
  auto found = tips.find(width);
  if (found != tips.end()) return found->second;
  // The dots of a width x width box whose centres lie in the pen's circle.
  std::vector<TipRow> rows;
  const double centre = (width - 1) / 2.0;
  const double radius2 = (width / 2.0) * (width / 2.0) + 1e-9;
  const int offset = (width - 1) / 2;
  for (int j = 0; j < width; ++j) {
    int first = -1;
    int last = -1;
    for (int i = 0; i < width; ++i) {
      const double d2 = (i - centre) * (i - centre) + (j - centre) * (j - centre);
      if (d2 <= radius2) {
        if (first < 0) first = i;
        last = i;
      }
    }
    if (first >= 0) rows.push_back({j - offset, first - offset, last - offset});
  }
  return tips.emplace(width, std::move(rows)).first->second;
}

void StampPenTip(Bitmap& bitmap, long long x, long long y, int width, Color c) {
  for (const TipRow& row : PenTip(width)) FillSpan(bitmap, x + row.dx0, x + row.dx1 + 1, y + row.dy, c);
}

}  // namespace platform::raster
