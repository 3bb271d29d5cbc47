#include "resources/artgen/title_screen.h"

#include <algorithm>
#include <cmath>

#include "platform/color.h"
#include "platform/geometry.h"

namespace artgen {

namespace {

using platform::Bitmap;
using platform::Color;
using platform::Rect;
using platform::Rgb;

// The menu panel and the hidden notice under it lie on plain silver: the band between the two
// pictures stays exactly the window's silver so that text painted on a silver ground leaves no mark.
constexpr Color kSilver = platform::clSilver;
constexpr Rect kSky{2, 0, 428, 92};
constexpr Rect kLand{2, 240, 428, 308};

Color Mix(Color a, Color b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto channel = [t](int x, int y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
  return Rgb(channel(platform::RedOf(a), platform::RedOf(b)), channel(platform::GreenOf(a), platform::GreenOf(b)),
             channel(platform::BlueOf(a), platform::BlueOf(b)));
}

void Blend(Bitmap& image, int x, int y, Color c, double t) { image.SetPixel(x, y, Mix(image.Pixel(x, y), c, t)); }

void FillRect(Bitmap& image, const Rect& r, Color c) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) image.SetPixel(x, y, c);
}

// A vertical gradient from `top` at r.top to `bottom` at `end_y`, then `bottom` to the rectangle's end.
void FillGradient(Bitmap& image, const Rect& r, Color top, Color bottom, int end_y) {
  for (int y = r.top; y < r.bottom; ++y) {
    const Color c = Mix(top, bottom, double(y - r.top) / std::max(1, end_y - r.top));
    for (int x = r.left; x < r.right; ++x) image.SetPixel(x, y, c);
  }
}

// A ridge line of three gentle waves; everything below it down to r.bottom takes the colour, and
// its topmost pixel is softened so the skyline does not look jagged.
struct Ridge {
  double base;
  double a1, f1, p1;
  double a2, f2, p2;
  double a3, f3, p3;
  double Top(int x) const {
    return base - a1 * std::sin(x * f1 + p1) - a2 * std::sin(x * f2 + p2) - a3 * std::sin(x * f3 + p3);
  }
};

void PaintRidge(Bitmap& image, const Rect& r, const Ridge& ridge, Color c) {
  for (int x = r.left; x < r.right; ++x) {
    const double top = std::max<double>(r.top, ridge.Top(x));
    const int first = static_cast<int>(std::ceil(top));
    if (first - 1 >= r.top) Blend(image, x, first - 1, c, first - top);
    for (int y = first; y < r.bottom; ++y) image.SetPixel(x, y, c);
  }
}

// A disc with a soft rim, and a faint glow of `glow` around it.
void PaintSun(Bitmap& image, const Rect& clip, int cx, int cy, int radius, Color core, Color glow) {
  const int reach = radius * 3;
  for (int y = std::max(clip.top, cy - reach); y < std::min(clip.bottom, cy + reach); ++y)
    for (int x = std::max(clip.left, cx - reach); x < std::min(clip.right, cx + reach); ++x) {
      const double d = std::hypot(x - cx, y - cy);
      if (d <= radius) {
        Blend(image, x, y, core, std::min(1.0, radius + 0.5 - d));
      } else {
        Blend(image, x, y, glow, 0.45 * (1.0 - (d - radius) / (reach - radius)));
      }
    }
}

// A soft horizontal cloud: an ellipse that fades towards its rim.
void PaintCloud(Bitmap& image, int cx, int cy, int rx, int ry, Color c) {
  for (int y = cy - ry; y <= cy + ry; ++y)
    for (int x = cx - rx; x <= cx + rx; ++x) {
      const double dx = double(x - cx) / rx;
      const double dy = double(y - cy) / ry;
      const double d = dx * dx + dy * dy;
      if (d < 1.0) Blend(image, x, y, c, 0.7 * (1.0 - d));
    }
}

// The sunken bevel of a picture set into the silver face: shadow above and left, light below and right.
void PaintInset(Bitmap& image, const Rect& r) {
  for (int x = r.left - 1; x <= r.right; ++x) {
    image.SetPixel(x, r.top - 1, platform::clGray);
    image.SetPixel(x, r.bottom, platform::clWhite);
  }
  for (int y = r.top - 1; y <= r.bottom; ++y) {
    image.SetPixel(r.left - 1, y, platform::clGray);
    image.SetPixel(r.right, y, platform::clWhite);
  }
}

void PaintDawnSky(Bitmap& image) {
  FillGradient(image, kSky, Rgb(146, 180, 220), Rgb(250, 234, 198), 80);
  PaintSun(image, kSky, 374, 58, 12, Rgb(255, 244, 214), Rgb(252, 214, 150));
  PaintCloud(image, 330, 22, 34, 5, Rgb(255, 252, 244));
  PaintCloud(image, 404, 32, 22, 4, Rgb(255, 252, 244));
  PaintCloud(image, 44, 36, 30, 4, Rgb(255, 252, 244));
  PaintRidge(image, kSky, {70, 9, 0.021, 0.4, 5, 0.057, 1.3, 2, 0.15, 2.0}, Rgb(172, 180, 206));
  PaintRidge(image, kSky, {82, 6, 0.033, 2.1, 3, 0.081, 0.2, 1.5, 0.19, 1.0}, Rgb(126, 138, 170));
  PaintInset(image, {kSky.left, kSky.top + 1, kSky.right, kSky.bottom});
}

// A pine: stacked dark triangles on a short trunk.
void PaintPine(Bitmap& image, int x, int base, int height) {
  const Color needles = Rgb(38, 70, 46);
  const Color trunk = Rgb(92, 60, 36);
  for (int y = base - height / 5; y < base; ++y) image.SetPixel(x, y, trunk);
  for (int tier = 0; tier < 3; ++tier) {
    const int top = base - height + tier * height / 4;
    const int depth = height / 2;
    for (int dy = 0; dy < depth; ++dy) {
      const int half = 1 + dy * (4 - tier) / 6;
      for (int dx = -half; dx <= half; ++dx) image.SetPixel(x + dx, top + dy, needles);
    }
  }
}

// A walled city on the far bank: a crenellated wall with a two-roofed gate tower and red flags.
void PaintWalledCity(Bitmap& image) {
  const Color wall = Rgb(164, 142, 112);
  const Color wall_shade = Rgb(112, 92, 70);
  const Color roof = Rgb(62, 56, 64);
  const Color tower = Rgb(178, 60, 44);
  FillRect(image, {296, 268, 396, 282}, wall);
  FillRect(image, {296, 279, 396, 282}, wall_shade);
  for (int x = 296; x < 396; x += 6) FillRect(image, {x, 265, x + 3, 268}, wall);
  FillRect(image, {340, 272, 352, 282}, Rgb(60, 40, 30));  // the gate
  FillRect(image, {334, 258, 358, 268}, tower);
  for (int y = 0; y < 6; ++y) {  // the lower roof, its eaves curling up at both ends
    const int spread = 14 + y;
    FillRect(image, {346 - spread, 252 + y, 346 + spread, 253 + y}, roof);
  }
  image.SetPixel(325, 256, roof);
  image.SetPixel(367, 256, roof);
  FillRect(image, {338, 248, 354, 252}, tower);
  for (int y = 0; y < 4; ++y) FillRect(image, {340 - y, 244 + y, 352 + y, 245 + y}, roof);
  for (int flag_x : {300, 390}) {
    for (int y = 252; y < 266; ++y) image.SetPixel(flag_x, y, Rgb(70, 50, 36));
    FillRect(image, {flag_x + 1, 252, flag_x + 8, 257}, Rgb(206, 40, 32));
  }
}

// The river that winds towards the viewer, widening as it comes; a line of light on its far edge.
void PaintRiver(Bitmap& image) {
  for (int x = kLand.left; x < kLand.right; ++x) {
    const double centre = 296 + 4 * std::sin(x * 0.028 + 0.6);
    const double half = 1.5 + x / 150.0;
    for (int y = static_cast<int>(centre - half); y <= static_cast<int>(centre + half); ++y)
      image.SetPixel(x, y, Mix(Rgb(150, 182, 212), Rgb(96, 136, 176), (y - centre + half) / (2 * half)));
    image.SetPixel(x, static_cast<int>(centre - half), Rgb(226, 236, 242));
  }
}

void PaintRiverLand(Bitmap& image) {
  FillGradient(image, kLand, Rgb(250, 228, 184), Rgb(236, 170, 122), 266);
  PaintRidge(image, kLand, {266, 5, 0.025, 0.3, 3, 0.07, 1.1, 1, 0.2, 0.5}, Rgb(170, 136, 142));
  PaintRidge(image, kLand, {277, 4, 0.018, 2.5, 2, 0.06, 0.7, 1, 0.17, 2.2}, Rgb(124, 118, 98));
  FillGradient(image, {kLand.left, 285, kLand.right, kLand.bottom}, Rgb(164, 150, 86), Rgb(104, 116, 58), kLand.bottom);
  PaintWalledCity(image);
  PaintRiver(image);
  for (int i = 0; i < 6; ++i) PaintPine(image, 14 + i * 11 + (i % 2) * 3, 306 - (i % 3), 26 + (i % 2) * 8);
  PaintInset(image, kLand);
}

// Gold on red lacquer.
constexpr Color kGold = Rgb(214, 170, 64);
constexpr Color kGoldShade = Rgb(150, 104, 32);

void PaintGoldBorder(Bitmap& image, const Rect& r) {
  for (int inset : {0, 3}) {
    const Color c = inset == 0 ? kGold : kGoldShade;
    for (int x = r.left + inset; x < r.right - inset; ++x) {
      image.SetPixel(x, r.top + inset, c);
      image.SetPixel(x, r.bottom - 1 - inset, c);
    }
    for (int y = r.top + inset; y < r.bottom - inset; ++y) {
      image.SetPixel(r.left + inset, y, c);
      image.SetPixel(r.right - 1 - inset, y, c);
    }
  }
}

// A small gold lozenge where the gaps between the portraits cross.
void PaintLozenge(Bitmap& image, int cx, int cy, int radius) {
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const int d = std::abs(dx) + std::abs(dy);
      if (d <= radius) image.SetPixel(cx + dx, cy + dy, d == radius ? kGoldShade : kGold);
    }
}

}  // namespace

void PaintTitleBackdrop(Bitmap& image) {
  FillRect(image, {0, 0, image.Width(), image.Height()}, kSilver);
  PaintDawnSky(image);
  PaintRiverLand(image);
}

void PaintGunSelectBackdrop(Bitmap& image) {
  const Rect all{0, 0, image.Width(), image.Height()};
  FillGradient(image, all, Rgb(112, 24, 18), Rgb(64, 10, 8), all.bottom);
  // Faint lattice of the lacquer's grain.
  for (int y = 0; y < all.bottom; ++y)
    for (int x = (y / 2) % 8; x < all.right; x += 8) Blend(image, x, y, Rgb(150, 40, 30), 0.25);
  PaintGoldBorder(image, {2, 1, all.right - 2, all.bottom - 1});
  // The gaps between the portrait frames of the 3 x 2 grid cross at these points.
  for (int cx : {146, 289})
    for (int cy : {3, 143, 284}) PaintLozenge(image, cx, cy, 4);
}

}  // namespace artgen
