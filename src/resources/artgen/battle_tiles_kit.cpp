/*
 * Paints shapes, sprites and text into a borrowed bitmap, which must outlive the Tile. All drawing
 * ends in Plot, which turns an Ink into one palette colour according to the pixel's position, so
 * neighbouring shapes share one dither grid. Nothing is blended: a later call covers an earlier
 * one, and the order of calls is the order of depth. Curves become polygons, and text is first
 * drawn on a scratch bitmap and cut to a hard mask. KeepToPalette works apart from this, forcing
 * an existing image onto the same colours.
 */
#include "resources/artgen/battle_tiles_kit.h"

#include <algorithm>
#include <cmath>

#include "resources/artgen/pixel_art.h"

namespace artgen::tiles {

namespace {

using platform::Rgb;

// Indexed by Colour, so the entries must stay in the order of the enumerators; a swapped pair
// would still compile and recolour every picture.
constexpr platform::Color kValues[kColourCount] = {
    Rgb(0, 0, 0),        Rgb(255, 255, 255), Rgb(192, 192, 192), Rgb(120, 120, 128),
    Rgb(24, 32, 72),     Rgb(56, 96, 168),   Rgb(144, 184, 224), Rgb(32, 80, 48),
    Rgb(104, 152, 64),   Rgb(96, 56, 32),    Rgb(192, 152, 96),  Rgb(236, 192, 144),
    Rgb(208, 40, 32),    Rgb(120, 24, 24),   Rgb(240, 200, 72),  Rgb(240, 128, 32),
};

// The classic 4 x 4 ordered-dither thresholds.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Halves go up for negative values too (-2.5 gives -2), so a shape crossing the left or top border
// is not distorted there.
int Round(double v) { return int(std::floor(v + 0.5)); }

}  // namespace

// kNoEdge equals kColourCount and has no table entry, so it yields black here instead of reading
// past the end.
platform::Color ColourValue(Colour c) { return c < kColourCount ? kValues[c] : kValues[kBlack]; }

Colour NearestColour(platform::Color c) {
  int best = 0;
  long best_distance = -1;
  for (int i = 0; i < kColourCount; ++i) {
    long dr = long(platform::RedOf(c)) - platform::RedOf(kValues[i]);
    long dg = long(platform::GreenOf(c)) - platform::GreenOf(kValues[i]);
    long db = long(platform::BlueOf(c)) - platform::BlueOf(kValues[i]);
    // Squared differences weighted towards green, then red. For (150, 150, 150), kGray scores 7268
    // and kSilver 15876, so kGray wins. The strict comparison below gives a tie to the earlier
    // colour.
    long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (best_distance < 0 || distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return Colour(best);
}

void KeepToPalette(platform::Bitmap& image) {
  // A palette colour is at distance 0 from itself, so a second pass changes nothing.
  for (platform::Color& c : image.Pixels()) c = kValues[NearestColour(c)];
}

Colour Ink::At(int x, int y) const {
  if (level <= 0) return first;
  if (level >= 16) return second;
  // The pixel takes `second` when its threshold is below the level. Level 4 admits thresholds 0 to
  // 3, which are the pixels with even x and even y, 4 of each 16.
  return kBayer[y & 3][x & 3] < level ? second : first;
}

void Tile::Plot(int x, int y, Ink ink) {
  Colour c = ink.At(x, y);
  // An ink that resolves to kNoEdge leaves the pixel untouched. The coordinates are not checked
  // here; thin lines, sprites and text pass on whatever they compute.
  if (c < kColourCount) picture_->SetPixel(x, y, kValues[c]);
}

void Tile::Fill(Ink ink) { Box(0, 0, Width(), Height(), ink); }

void Tile::Box(int left, int top, int right, int bottom, Ink ink) {
  // Clamping first keeps the loops inside the picture; an empty or reversed range paints nothing.
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, Width());
  bottom = std::min(bottom, Height());
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) Plot(x, y, ink);
}

void Tile::Gradient(int top, int bottom, Colour from, Colour to) {
  const int rows = bottom - top;
  for (int y = top; y < bottom; ++y) {
    // Dividing by rows - 1 lets the last row reach level 16, pure `to`. Over 70 rows, row 35 gets
    // 560 / 69 = 8. A single row stays pure `from`, avoiding a division by zero.
    int level = rows <= 1 ? 0 : (y - top) * 16 / (rows - 1);
    Box(0, y, Width(), y + 1, Ink(from, to, level));
  }
}

void Tile::Polygon(std::span<const Pt> points, Ink fill, Colour edge) {
  if (points.size() < 3) return;
  double top = points[0].y, bottom = points[0].y;
  for (const Pt& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const int first_row = std::max(0, int(std::floor(top)));
  const int last_row = std::min(Height() - 1, int(std::ceil(bottom)));
  std::vector<double> crossings;
  for (int y = first_row; y <= last_row; ++y) {
    const double cy = y + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Pt& a = points[i];
      const Pt& b = points[(i + 1) % points.size()];
      // An edge counts only if its ends lie on different sides of the scan line, with a point on
      // the line counted as above. A corner is therefore not counted twice where the outline
      // passes through, crossings come in pairs, and horizontal edges never reach the division
      // below.
      if ((a.y <= cy) == (b.y <= cy)) continue;
      crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Takes pixels whose centres lie from the left crossing up to, but not including, the right
      // one. Crossings at 2.3 and 5.5 fill pixels 2 to 4; a shape that starts at 5.5 takes pixel
      // 5, so touching shapes neither overlap nor leave a gap.
      const int x0 = std::max(0, int(std::ceil(crossings[i] - 0.5)));
      const int x1 = std::min(Width() - 1, int(std::ceil(crossings[i + 1] - 0.5)) - 1);
      for (int x = x0; x <= x1; ++x) Plot(x, y, fill);
    }
  }
  if (edge == kNoEdge) return;
  for (std::size_t i = 0; i < points.size(); ++i) Line(points[i], points[(i + 1) % points.size()], edge);
}

void Tile::Polygon(std::initializer_list<Pt> points, Ink fill, Colour edge) {
  Polygon(std::span<const Pt>(points.begin(), points.size()), fill, edge);
}

// Only the points are scaled; the outline stays one pixel thick at any size.
void Tile::Polygon(const Place& at, std::initializer_list<Pt> local, Ink fill, Colour edge) {
  std::vector<Pt> placed;
  placed.reserve(local.size());
  for (const Pt& p : local) placed.push_back(at(p));
  Polygon(placed, fill, edge);
}

void Tile::Ellipse(double cx, double cy, double rx, double ry, Ink fill, Colour edge) {
  if (rx <= 0 || ry <= 0) return;
  std::vector<Pt> ring;
  // The number of corners grows with the size: radii 40 and 5 give 90, while tiny ellipses get 12
  // and large ones stop at 96.
  const int steps = std::clamp(int((rx + ry) * 2), 12, 96);
  for (int i = 0; i < steps; ++i) {
    double a = 2 * 3.14159265358979 * i / steps;
    ring.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  Polygon(ring, fill, edge);
}

void Tile::Line(Pt a, Pt b, Ink ink, double width) {
  if (width <= 1) {
    // Bresenham between the rounded end points, both ends drawn.
    int x0 = Round(a.x - 0.5), y0 = Round(a.y - 0.5), x1 = Round(b.x - 0.5), y1 = Round(b.y - 0.5);
    // dy is kept negative so that a single error term serves lines of every slope and direction.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      Plot(x0, y0, ink);
      if (x0 == x1 && y0 == y1) break;
      // Both tests use the error from before either step, which allows a diagonal move in one
      // round.
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
    return;
  }
  const double r = width / 2;
  const int left = std::max(0, int(std::floor(std::min(a.x, b.x) - r)));
  const int right = std::min(Width() - 1, int(std::ceil(std::max(a.x, b.x) + r)));
  const int top = std::max(0, int(std::floor(std::min(a.y, b.y) - r)));
  const int bottom = std::min(Height() - 1, int(std::ceil(std::max(a.y, b.y) + r)));
  const double vx = b.x - a.x, vy = b.y - a.y, length2 = vx * vx + vy * vy;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const double px = x + 0.5 - a.x, py = y + 0.5 - a.y;
      // The position along the segment of the point nearest to this pixel's centre. Clamping it to
      // 0..1 rounds the ends, and a segment of zero length becomes a dot.
      const double t = length2 > 0 ? std::clamp((px * vx + py * vy) / length2, 0.0, 1.0) : 0.0;
      const double ex = px - t * vx, ey = py - t * vy;
      if (ex * ex + ey * ey <= r * r) Plot(x, y, ink);
    }
}

void Tile::Polyline(std::initializer_list<Pt> points, Ink ink, double width) {
  const Pt* p = points.begin();
  for (std::size_t i = 1; i < points.size(); ++i) Line(p[i - 1], p[i], ink, width);
}

void Tile::Sprite(int x, int y, std::span<const std::string_view> rows, std::span<const SpriteKey> keys,
                  bool mirror) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::string_view row = rows[r];
    for (std::size_t c = 0; c < row.size(); ++c) {
      if (row[c] == '.') continue;
      auto key = std::ranges::find(keys, row[c], &SpriteKey::key);
      // The check happens while painting, so the pixels before the unknown key are already on the
      // picture when this throws.
      if (key == keys.end()) throw ArtError(std::string("a battle sprite uses the key '") + row[c] + "', which has no colour");
      // Mirroring turns each row within its own length: a row of 5 at x 10 puts its first
      // character at 14. Rows of unequal length would shift against each other, so pad them with
      // dots.
      const int px = mirror ? x + int(row.size()) - 1 - int(c) : x + int(c);
      Plot(px, y + int(r), key->colour);
    }
  }
}

namespace {

// The text's glyphs as a coverage mask: true where the ink is at least half.
struct TextMask {
  int width = 0;
  int height = 0;
  std::vector<bool> ink;
  // Positions outside count as blank, which lets Text probe beyond the mask's border.
  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && ink[y * width + x]; }
};

// The text is measured on a one-pixel bitmap first, because the scratch bitmap's size depends on
// the result.
TextMask MaskOf(std::string_view text, const platform::Font& font) {
  platform::Bitmap scratch(1, 1);
  platform::Canvas measure(scratch);
  measure.font = font;
  TextMask mask;
  mask.width = measure.TextWidth(text) + 2;
  mask.height = measure.TextHeight(text) + 2;
  scratch.Resize(mask.width, mask.height, platform::clWhite);
  platform::Canvas canvas(scratch);
  canvas.font = font;
  canvas.font.color = platform::clBlack;
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.TextOut(1, 1, text);
  mask.ink.resize(std::size_t(mask.width) * mask.height);
  // Black text on white makes one channel enough to judge coverage: green below 128 means at least
  // about half ink.
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) mask.ink[y * mask.width + x] = platform::GreenOf(scratch.Pixel(x, y)) < 128;
  return mask;
}

}  // namespace

void Tile::Text(int x, int y, std::string_view text, const platform::Font& font, Colour ink, Colour outline) {
  const TextMask mask = MaskOf(text, font);
  // The mask has a blank pixel around the text: its (1, 1) is the text's (0, 0).
  for (int my = -1; my <= mask.height; ++my)
    for (int mx = -1; mx <= mask.width; ++mx) {
      const int px = x + mx - 1, py = y + my - 1;
      if (mask.At(mx, my)) {
        Plot(px, py, ink);
        continue;
      }
      if (outline == kNoEdge) continue;
      // A blank pixel joins the outline if any of its eight neighbours is ink, so corners are
      // ringed too.
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) near = mask.At(mx + dx, my + dy);
      if (near) Plot(px, py, outline);
    }
}

int Tile::TextWidth(std::string_view text, const platform::Font& font) const {
  platform::Bitmap scratch(1, 1);
  platform::Canvas canvas(scratch);
  canvas.font = font;
  return canvas.TextWidth(text);
}

void Tile::Caption(std::string_view text) {
  platform::Font font;  // the fixed-pitch 12-pixel Gothic face
  const int width = TextWidth(text, font);
  // The plate widens with the text but its height is fixed for this font. A 36-pixel text fills
  // columns 6 to 41 on maroon from 3 to 44, three pixels free on each side.
  Box(2, 2, width + 10, 20, kGold);
  Box(3, 3, width + 9, 19, kMaroon);
  Box(2, 20, width + 11, 21, kBlack);  // a hard shadow under and right of the plate
  Box(width + 10, 3, width + 11, 21, kBlack);
  Text(6, 5, text, font, kWhite);
}

int Scatter::Next(int n) {
  if (n <= 0) return 0;
  // Unsigned arithmetic wraps, which this linear congruential generator relies on. Its low bits
  // repeat quickly, so eight are dropped before the remainder. A call with n <= 0 returns earlier
  // and does not advance the sequence.
  state_ = state_ * 1664525u + 1013904223u;
  return int((state_ >> 8) % std::uint32_t(n));
}

}  // namespace artgen::tiles
