#include "platform/canvas_raster.h"

#include <algorithm>
#include <map>

namespace platform::raster {

void FillSpan(Bitmap& bitmap, long long x0, long long x1, long long y, Color c) {
  if (y < 0 || y >= bitmap.Height()) return;
  x0 = std::max(x0, 0LL);
  x1 = std::min(x1, static_cast<long long>(bitmap.Width()));
  if (x0 >= x1) return;
  Color* row = bitmap.Row(static_cast<int>(y));
  std::fill(row + x0, row + x1, c);
}

void FillBox(Bitmap& bitmap, long long left, long long top, long long right, long long bottom, Color c) {
  top = std::max(top, 0LL);
  bottom = std::min(bottom, static_cast<long long>(bitmap.Height()));
  for (long long y = top; y < bottom; ++y) FillSpan(bitmap, left, right, y, c);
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
