/*
 * Paints the natural ground of the map and its symbols. PaintLandAndSea gives every pixel a
 * colour, so it has to come before the other painters; it also blocks the sea in the mask, and
 * BlockRivers adds the rivers and lakes. Peaks, trees, fields and dunes then share that mask: a
 * candidate is painted only where Free allows it and blocks its ground at once, so whichever
 * painter runs first wins. Candidates are set out on grids or along the ridges and moved about by
 * Scatter.
 */
#include "resources/artgen/map_terrain.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "resources/artgen/colour_mix.h"
#include "resources/artgen/map_geography.h"
#include "resources/artgen/map_palette.h"

namespace artgen {

namespace {

using platform::Bitmap;
using platform::Color;
using platform::Rgb;

constexpr int kShallowReach = 6;   // pixels of shallow water along the coast
constexpr int kWaveClearance = 9;  // waves keep this far from the coast
constexpr Color kBeach = Rgb(226, 214, 166);
constexpr Color kHighland = Rgb(158, 142, 100);  // the land rises to this colour at the ranges
constexpr Color kSymbolLine = Rgb(72, 56, 40);

double DistanceToSegment(Vec p, Vec a, Vec b) {
  const Vec ab = b - a, ap = p - a;
  const double len2 = ab.x * ab.x + ab.y * ab.y;
  // t is the place along the segment nearest to p, clamped to its ends. From (0, 0) to (10, 0),
  // the point (3, 4) gives t 0.3 and distance 4, while (13, 4) is held at the end and gives 5. A
  // segment of no length counts as the point a.
  const double t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0, 1.0) : 0;
  const Vec q = a + ab * t;
  return std::hypot(p.x - q.x, p.y - q.y);
}

double DistanceToRanges(Vec p) {
  // Measures to the straight ridge lines, not to the smoothed curve along which PaintMountains
  // sets its peaks. Without any ridge the result stays at 1e9, beyond every limit it is compared
  // with.
  double best = 1e9;
  for (const MountainRange& range : MountainRanges())
    for (std::size_t i = 1; i < range.ridge.size(); ++i)
      best = std::min(best, DistanceToSegment(p, range.ridge[i - 1], range.ridge[i]));
  return best;
}

// Distance in 4-connected steps from each sea pixel to the nearest land, up to `cap`.
std::vector<int> SeaDistances(const std::vector<bool>& sea, int size, int cap) {
  // A breadth-first flood from the coast. Land keeps 0, sea starts at `cap`, and sea pixels that
  // touch land by a side are the seeds with 1. The edge of the map is not land, so sea running off
  // it does not count as coast.
  std::vector<int> distance(sea.size(), 0);
  std::deque<int> queue;
  for (int i = 0; i < int(sea.size()); ++i) {
    if (!sea[std::size_t(i)]) continue;
    distance[std::size_t(i)] = cap;
    const int x = i % size, y = i / size;
    const bool coast = (x > 0 && !sea[std::size_t(i - 1)]) || (x + 1 < size && !sea[std::size_t(i + 1)]) ||
                       (y > 0 && !sea[std::size_t(i - size)]) || (y + 1 < size && !sea[std::size_t(i + size)]);
    if (coast) {
      distance[std::size_t(i)] = 1;
      queue.push_back(i);
    }
  }
  while (!queue.empty()) {
    const int i = queue.front();
    queue.pop_front();
    const int x = i % size, y = i / size, next = distance[std::size_t(i)] + 1;
    if (next >= cap) continue;
    for (int n : {x > 0 ? i - 1 : -1, x + 1 < size ? i + 1 : -1, y > 0 ? i - size : -1, y + 1 < size ? i + size : -1})
      if (n >= 0 && sea[std::size_t(n)] && distance[std::size_t(n)] > next) {
        distance[std::size_t(n)] = next;
        queue.push_back(n);
      }
  }
  return distance;
}

// A small double crest of a wave, seven pixels wide.
void Wave(Bitmap& image, int x, int y) {
  constexpr int kRise[7] = {1, 0, 0, 1, 0, 0, 1};
  for (int i = 0; i < 7; ++i) image.SetPixel(x + i, y + kRise[i], kSeaWave);
}

// One peak standing on (x, y): a sunlit and a shaded face, perhaps with snow on top.
void Peak(Bitmap& image, double x, double y, double height, bool snow) {
  // (x, y) is the middle of the foot. A height of 20 reaches 17 pixels to either side, and the
  // crease between the two faces meets the foot 2 pixels right of the middle.
  const double half = height * 0.85;
  const Vec top{x, y - height};
  const Vec lit[] = {{x - half, y}, top, {x + height * 0.1, y}};
  const Vec shade[] = {{x + height * 0.1, y}, top, {x + half, y}};
  FillPolygon(image, lit, Rgb(198, 178, 128));
  FillPolygon(image, shade, Rgb(132, 110, 74));
  if (snow) {
    // The flanks spread 0.85 pixels sideways for each pixel down, so the outer corners of the cap
    // lie exactly on them; the two points between make the snow line ragged.
    const double s = height * 0.32;
    const Vec cap[] = {{x - s * 0.85, y - height + s}, top, {x + s * 0.85, y - height + s},
                       {x + s * 0.3, y - height + s * 0.7}, {x - s * 0.2, y - height + s * 1.05}};
    FillPolygon(image, cap, Rgb(244, 244, 240));
  }
  const Vec outline[] = {{x - half, y}, top, {x + half, y}};
  StrokePath(image, outline, kSymbolLine);
  StrokeLine(image, top, {x + height * 0.1, y}, Shade(Rgb(132, 110, 74), 0.8));
}

// A broadleaf tree, or a fir on the high ground.
void Tree(Bitmap& image, int x, int y, bool fir, Color leaf) {
  if (fir) {
    const Vec crown[] = {{x - 3.5, y + 4.5}, {x + 0.5, y - 4.0}, {x + 4.5, y + 4.5}};
    DrawPolygon(image, crown, Shade(leaf, 0.8), Shade(leaf, 0.45));
    image.SetPixel(x, y + 5, Rgb(96, 64, 36));
    image.SetPixel(x, y + 6, Rgb(96, 64, 36));
    return;
  }
  image.SetPixel(x, y + 3, Rgb(96, 64, 36));
  image.SetPixel(x, y + 4, Rgb(96, 64, 36));
  FillEllipse(image, {x + 0.5, y + 0.5}, 4, 3.6, Shade(leaf, 0.45));
  FillEllipse(image, {x + 0.5, y + 0.5}, 3, 2.6, leaf);
  FillEllipse(image, {x - 0.5, y - 0.5}, 1.4, 1.1, Shade(leaf, 1.3));
}

// A smooth field 0..1 that changes over about `cell` pixels: groves and clearings.
double Patchiness(double x, double y, int cell, int salt) {
  // Each grid corner has its own value, and a point blends the four around it: at x 66 with cell
  // 44, cx is 1 and fx 0.5, halfway between corners 1 and 2. Neighbouring cells share corners, so
  // the field has no seams.
  const int cx = int(std::floor(x / cell)), cy = int(std::floor(y / cell));
  const double fx = x / cell - cx, fy = y / cell - cy;
  auto at = [&](int i, int j) { return Scatter(cx + i, cy + j, salt, 1000) / 1000.0; };
  const double top = at(0, 0) * (1 - fx) + at(1, 0) * fx, bottom = at(0, 1) * (1 - fx) + at(1, 1) * fx;
  return top * (1 - fy) + bottom * fy;
}

}  // namespace

void PaintLandAndSea(Bitmap& image, MapMask& mask) {
  const int size = image.Width();
  Bitmap sea_shape(size, size, platform::clBlack);
  FillPolygon(sea_shape, SeaOutline(), platform::clWhite);
  std::vector<bool> sea(std::size_t(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) sea[std::size_t(y * size + x)] = sea_shape.Pixel(x, y) == platform::clWhite;
  // The cap has to stay above kWaveClearance, or no wave would pass its test.
  const std::vector<int> distance = SeaDistances(sea, size, 64);

  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const std::size_t i = std::size_t(y * size + x);
      if (sea[i]) {
        const int d = distance[i];
        image.SetPixel(x, y, d == 1 ? kSeaCoast : d <= kShallowReach ? kSeaShallow : kSeaDeep);
        continue;
      }
      // Land touching the sea by a side becomes beach. It lies outside the sea's shape, so
      // blocking the sea leaves it free for symbols.
      const bool shore = (x > 0 && sea[i - 1]) || (x + 1 < size && sea[i + 1]) || (y > 0 && sea[i - std::size_t(size)]) ||
                         (y + 1 < size && sea[i + std::size_t(size)]);
      if (shore) {
        image.SetPixel(x, y, kBeach);
        continue;
      }
      Color land = LandColourAt(x, y);
      const double ridge = DistanceToRanges({double(x), double(y)});
      // The highland tint is 55% on the ridge, 27.5% at 17 pixels and nothing at 34, so it fades
      // out without a visible edge.
      if (ridge < 34) land = Mix(land, kHighland, 0.55 * (1 - ridge / 34));
      image.SetPixel(x, y, land);
    }
  mask.BlockPolygon(SeaOutline());

  // Waves in the open sea, in staggered rows.
  for (int row = 0; row * 18 < size; ++row)
    for (int col = 0; col * 26 < size; ++col) {
      const int x = col * 26 + (row % 2) * 13 + Scatter(col, row, 1, 7) - 3;
      const int y = row * 18 + Scatter(col, row, 2, 5) - 2;
      bool open = true;
      for (int dx = 0; dx < 7 && open; ++dx) {
        const int px = std::clamp(x + dx, 0, size - 1), py = std::clamp(y, 0, size - 1);
        // Testing row y alone is enough: distances of neighbouring sea pixels differ by at most
        // one, so the row below, which the wave also uses, is still at least 9 steps from land.
        open = sea[std::size_t(py * size + px)] && distance[std::size_t(py * size + px)] > kWaveClearance;
      }
      if (open) Wave(image, x, y);
    }
}

void BlockRivers(MapMask& mask) {
  // The curves must match those in PaintRivers. The whole course is blocked at the mouth's width
  // plus 6, while the painted banks reach only the mouth's width plus 2, which keeps symbols a
  // little off the shore.
  for (const River& river : Rivers()) mask.BlockPath(SmoothCurve(river.course, false, 8), int(river.mouth_width) + 6);
  for (const auto& lake : Lakes()) mask.BlockPolygon(SmoothCurve(lake, true, 6));
}

void PaintRivers(Bitmap& image) {
  for (const auto& lake : Lakes()) {
    const std::vector<Vec> shore = SmoothCurve(lake, true, 6);
    FillPolygon(image, shore, kRiverBank);
    Vec centre{};
    // The mean of the shore points. Drawing each point in by a tenth makes the water, so a shore
    // 50 pixels from the centre leaves a bank of 5.
    for (Vec p : shore) centre = centre + p * (1.0 / static_cast<double>(shore.size()));
    std::vector<Vec> water;
    for (Vec p : shore) water.push_back(centre + (p - centre) * 0.9);
    FillPolygon(image, water, kRiver);
  }
  // All river banks go down before any river water, so where two rivers meet no bank cuts across
  // the stream.
  for (int pass = 0; pass < 2; ++pass)
    for (const River& river : Rivers()) {
      const std::vector<Vec> course = SmoothCurve(river.course, false, 8);
      for (std::size_t i = 1; i < course.size(); ++i) {
        const double t = double(i) / double(course.size());
        // A river that grows from 2 to 8 is 5 wide halfway; the minimum of 1 keeps a thin source
        // visible.
        const int width = std::max(1, int(std::lround(river.source_width + (river.mouth_width - river.source_width) * t)));
        const Vec segment[] = {course[i - 1], course[i]};
        if (pass == 0)
          StrokePath(image, segment, kRiverBank, width + 2);
        else
          StrokePath(image, segment, kRiver, width);
      }
    }
}

void PaintMountains(Bitmap& image, MapMask& mask) {
  struct PeakAt {
    double x, y, height;
    bool snow;
  };
  std::vector<PeakAt> peaks;
  int salt = 0;
  for (const MountainRange& range : MountainRanges()) {
    ++salt;
    const std::vector<Vec> ridge = ResamplePath(SmoothCurve(range.ridge, false, 8), range.peak_height * 0.75);
    for (std::size_t i = 0; i < ridge.size(); ++i) {
      // Three rows of peaks: the high ridge in the middle, lower hills behind and before it.
      for (int row = 0; row < 3; ++row) {
        const double offset = row == 0 ? 0 : row == 1 ? -10 : 10;
        const double scale = row == 0 ? 1.0 : 0.65;
        // The factor runs from 0.8 to 1.19: with a peak height of 20 the ridge gets peaks of 16 to
        // 23.8 and the side rows hills of 10.4 to about 15.5.
        const double h = range.peak_height * scale * (0.8 + Scatter(int(i), row, salt, 40) / 100.0);
        const double x = ridge[i].x + Scatter(int(i), row, salt + 50, 9) - 4 + (row == 0 ? 0 : range.peak_height * 0.4);
        const double y = ridge[i].y + offset + Scatter(int(i), row, salt + 90, 5) - 2;
        peaks.push_back({x, y, h, range.snow && row == 0});
      }
    }
  }
  // From north to south over all ranges together, so that nearer peaks overlap those behind them;
  // the order also decides which peak claims contested ground.
  std::sort(peaks.begin(), peaks.end(), [](const PeakAt& a, const PeakAt& b) { return a.y < b.y; });
  for (const PeakAt& p : peaks) {
    const int left = int(p.x - p.height * 0.85), right = int(p.x + p.height * 0.85) + 1;
    const int top = int(p.y - p.height), bottom = int(p.y) + 1;
    // Only the lower part is tested and blocked. A peak of height 20 with its foot at 100 claims
    // rows 88 to 100, and its top, rows 80 to 87, may rise in front of a mountain behind it.
    if (!mask.Free(left, top + int(p.height * 0.4), right, bottom)) continue;
    Peak(image, p.x, p.y, p.height, p.snow);
    mask.Block(left, top + int(p.height * 0.4), right, bottom);
  }
}

void PaintWoods(Bitmap& image, MapMask& mask) {
  constexpr int kCell = 7;
  for (int cy = 0; cy * kCell < image.Height(); ++cy)
    for (int cx = 0; cx * kCell < image.Width(); ++cx) {
      const int x = cx * kCell + Scatter(cx, cy, 3, kCell), y = cy * kCell + Scatter(cx, cy, 4, kCell);
      // Woods grow in groves: thick where the grove field is high, a lone tree now and then.
      const double grove = std::clamp((Patchiness(x, y, 44, 5) - 0.5) * 4, 0.0, 1.0);
      const double density = WoodlandAt(x, y) * (0.06 + 0.9 * grove);
      if (Scatter(cx, cy, 6, 1000) >= density * 1000) continue;
      if (!mask.Free(x - 4, y - 4, x + 5, y + 6)) continue;
      const bool fir = DistanceToRanges({double(x), double(y)}) < 30;
      const Color leaf = Shade(Rgb(64, 132, 60), 0.9 + Scatter(cx, cy, 7, 20) / 100.0);
      Tree(image, x, y, fir, leaf);
      mask.Block(x - 4, y - 4, x + 5, y + 6);
    }
}

void PaintFields(Bitmap& image, MapMask& mask) {
  constexpr int kCell = 24;
  constexpr Color kCrops[] = {Rgb(214, 200, 112), Rgb(160, 184, 92), Rgb(196, 204, 120), Rgb(176, 164, 96)};
  for (int cy = 0; cy * kCell < image.Height(); ++cy)
    for (int cx = 0; cx * kCell < image.Width(); ++cx) {
      const int w = 12 + Scatter(cx, cy, 11, 8), h = 8 + Scatter(cx, cy, 12, 5);
      // The range of the offset shrinks as the block grows, so a field never leaves its cell: a
      // width of 19 allows offsets 0 to 4, and its last column is then 22 of 0 to 23.
      const int x = cx * kCell + Scatter(cx, cy, 13, kCell - w), y = cy * kCell + Scatter(cx, cy, 14, kCell - h);
      const double farm = FarmlandAt(x, y) * std::clamp((Patchiness(x, y, 60, 15) - 0.3) * 2.5, 0.0, 1.0);
      if (Scatter(cx, cy, 16, 1000) >= farm * 1000 || !mask.Free(x - 1, y - 1, x + w + 1, y + h + 1)) continue;
      // A block of two to four strips of crops, edged by a darker balk.
      const Color land = LandColourAt(x, y);
      const int strips = 2 + Scatter(cx, cy, 17, 3);
      for (int i = 0; i < strips; ++i) {
        // Both edges come from the same whole-number division, so strips meet without gaps: 14
        // pixels in 3 strips split at 4 and 9, giving widths of 4, 5 and 5.
        const int left = x + w * i / strips, right = x + w * (i + 1) / strips;
        const Color crop = Mix(land, kCrops[std::size_t(Scatter(cx + i, cy, 18, 4))], 0.6);
        for (int py = y; py < y + h; ++py)
          for (int px = left; px < right; ++px) image.SetPixel(px, py, crop);
      }
      const Color balk = Shade(land, 0.84);
      const Vec edge[] = {{double(x), double(y)}, {double(x + w - 1), double(y)}, {double(x + w - 1), double(y + h - 1)},
                          {double(x), double(y + h - 1)}};
      OutlinePolygon(image, edge, balk);
      for (int i = 1; i < strips; ++i)
        StrokeLine(image, {double(x + w * i / strips), double(y)}, {double(x + w * i / strips), double(y + h - 1)}, balk);
      mask.Block(x - 1, y - 1, x + w + 1, y + h + 1);
    }
}

void PaintDunes(Bitmap& image, MapMask& mask) {
  constexpr int kCell = 15;
  for (int cy = 0; cy * kCell < image.Height(); ++cy)
    for (int cx = 0; cx * kCell < image.Width(); ++cx) {
      const int x = cx * kCell + Scatter(cx, cy, 8, 8), y = cy * kCell + Scatter(cx, cy, 9, 8);
      // Unlike trees and fields, dunes are not thinned by chance: each cell that is desert enough
      // gets one if its ground is free.
      if (DesertAt(x, y) < 0.55 || !mask.Free(x - 1, y - 1, x + 8, y + 3)) continue;
      const Color sand = Shade(LandColourAt(x, y), 0.82);
      constexpr int kRise[7] = {2, 1, 0, 0, 0, 1, 2};
      for (int i = 0; i < 7; ++i) image.SetPixel(x + i, y + kRise[i], sand);
      mask.Block(x - 1, y - 1, x + 8, y + 3);
    }
}

}  // namespace artgen
