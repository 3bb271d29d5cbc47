#include "resources/artgen/city_pictures.h"

#include <cmath>
#include <vector>

#include "platform/canvas.h"
#include "resources/artgen/city_tile.h"
#include "resources/artgen/colour_mix.h"

namespace artgen {

namespace {

using platform::Bitmap;
using platform::Color;
using platform::Rgb;

constexpr Color kLine = Rgb(56, 44, 32);
constexpr Color kThatch = Rgb(196, 156, 76), kMud = Rgb(178, 138, 92), kWood = Rgb(140, 92, 48);
constexpr Color kTiles = Rgb(76, 86, 104), kPlaster = Rgb(236, 228, 208), kPillar = Rgb(184, 52, 36);
constexpr Color kEarth = Rgb(204, 170, 120), kStone = Rgb(168, 166, 160), kFineStone = Rgb(214, 206, 190);
constexpr Color kGoldTiles = Rgb(220, 172, 52), kGateDark = Rgb(40, 32, 28), kLeaf = Rgb(56, 120, 56);
constexpr Color kMoat = Rgb(72, 120, 184), kBanner = Rgb(208, 40, 32);

// The drawing stage of a city: 50 wide and 35 high, the foot of its wall on the bottom line.
constexpr double kStageWidth = 50, kStageHeight = 35;

void Box(Bitmap& image, const Placement& at, double x0, double y0, double x1, double y1, Color fill) {
  const Vec points[] = {at(x0, y0), at(x1, y0), at(x1, y1), at(x0, y1)};
  DrawPolygon(image, points, fill, kLine);
}

// A hipped roof with upturned eaves between x0 and x1 at the eaves line y; its ridge lies `rise`
// above and `inset` inside the eaves.
void Roof(Bitmap& image, const Placement& at, double x0, double x1, double y, double rise, double inset,
          Color tiles) {
  const Vec points[] = {at(x0 - 1, y - 1.5), at(x0 + 1, y), at(x1 - 1, y), at(x1 + 1, y - 1.5),
                        at(x1 - inset, y - rise), at(x0 + inset, y - rise)};
  DrawPolygon(image, points, tiles, kLine);
  // Rows of tiles, dark lines down the slope, once the roof is large enough to show them.
  for (double x = x0 + inset + 3; x < x1 - inset; x += 4.5)
    StrokeLine(image, at(x, y - rise + 1), at(x + (x - (x0 + x1) / 2) * 0.12, y - 0.5), Shade(tiles, 0.8));
  StrokeLine(image, at(x0 + inset, y - rise), at(x1 - inset, y - rise), Shade(tiles, 0.6));
}

// A thatched cottage: mud walls, a door and a steep straw roof.
void Cottage(Bitmap& image, const Placement& at, double x0, double x1, double wall_top, double ground) {
  Box(image, at, x0, wall_top, x1, ground, kMud);
  const double mid = (x0 + x1) / 2;
  Box(image, at, mid - 1, ground - 5, mid + 1, ground, kGateDark);
  const Vec roof[] = {at(x0 - 3, wall_top + 1), at(mid, wall_top - (x1 - x0) * 0.7), at(x1 + 3, wall_top + 1)};
  DrawPolygon(image, roof, kThatch, kLine);
  StrokeLine(image, at(mid, wall_top - (x1 - x0) * 0.7 + 2), at(x0 - 1, wall_top), Shade(kThatch, 0.8));
}

// A house with plaster walls, red posts and a tiled roof.
void House(Bitmap& image, const Placement& at, double x0, double x1, double wall_top, double ground,
           double rise) {
  Box(image, at, x0, wall_top, x1, ground, kPlaster);
  for (double x = x0 + 2; x < x1 - 1; x += 4) Box(image, at, x, wall_top + 1, x + 1, ground, kPillar);
  Roof(image, at, x0 - 2, x1 + 2, wall_top + 1, rise, 3, kTiles);
}

void Tree(Bitmap& image, const Placement& at, double x, double ground, double size) {
  Box(image, at, x - 0.5, ground - size, x + 1.5, ground, kWood);
  FillEllipse(image, at(x + 0.5, ground - size - size * 0.6), at(size * 0.9) + 0.5, at(size * 0.8) + 0.5, kLine);
  FillEllipse(image, at(x + 0.5, ground - size - size * 0.6), at(size * 0.9), at(size * 0.8), kLeaf);
  FillEllipse(image, at(x - size * 0.2, ground - size - size * 0.9), at(size * 0.35), at(size * 0.3),
              Shade(kLeaf, 1.35));
}

// A wall from x0 to x1 with its top at `top`, merlons along it when `crenels` is set, and a
// darker course line every few rows.
void Wall(Bitmap& image, const Placement& at, double x0, double x1, double top, Color stone, bool crenels) {
  if (crenels)
    for (double x = x0; x + 3 <= x1 + 0.01; x += 5) Box(image, at, x, top - 3, x + 3, top, Shade(stone, 1.08));
  Box(image, at, x0, top, x1, kStageHeight, stone);
  for (double y = top + 3; y < kStageHeight - 0.5; y += 3)
    StrokeLine(image, at(x0 + 1, y), at(x1 - 1, y), Shade(stone, 0.86));
  StrokeLine(image, at(x0 + 1, top + 1), at(x1 - 1, top + 1), Shade(stone, 1.15));
}

// A gate: a dark opening with a rounded top in a ring of dressed stone.
void Gate(Bitmap& image, const Placement& at, double x0, double x1, double top, Color stone) {
  auto arch = [&](double grow) {
    std::vector<Vec> points = {at(x0 - grow, kStageHeight)};
    const double r = (x1 - x0) / 2 + grow;
    for (int i = 0; i <= 10; ++i) {
      const double a = 3.14159265358979 * (1 - i / 10.0);
      points.push_back(at((x0 + x1) / 2 + r * std::cos(a), top + r - grow - r * std::sin(a)));
    }
    points.push_back(at(x1 + grow, kStageHeight));
    return points;
  };
  DrawPolygon(image, arch(1.5), Shade(stone, 1.12), kLine);
  DrawPolygon(image, arch(0), kGateDark, kLine);
}

// A hall on top of a wall or tower: plaster between red posts under a tiled roof.
void Hall(Bitmap& image, const Placement& at, double x0, double x1, double top, double bottom, double rise,
          Color tiles) {
  Box(image, at, x0, top, x1, bottom, kPlaster);
  for (double x = x0 + 1; x < x1; x += 3) Box(image, at, x, top, x + 1, bottom, kPillar);
  Roof(image, at, x0 - 3, x1 + 3, top + 1, rise, 4, tiles);
}

void Banner(Bitmap& image, const Placement& at, double x, double top) {
  StrokeLine(image, at(x, top), at(x, top + 8), kLine);
  const Vec cloth[] = {at(x + 0.5, top), at(x + 5, top + 1), at(x + 4, top + 2.5), at(x + 5, top + 4), at(x + 0.5, top + 4)};
  DrawPolygon(image, cloth, kBanner, kLine);
}

void Village(Bitmap& image, const Placement& at) {
  Cottage(image, at, 25, 39, 22, 31);
  Tree(image, at, 20, 33, 5);
  Cottage(image, at, 5, 17, 25, 33);
  Cottage(image, at, 40, 48, 28, 34);
}

void Town(Bitmap& image, const Placement& at) {
  House(image, at, 4, 18, 18, 28, 6);
  House(image, at, 36, 48, 19, 28, 6);
  House(image, at, 20, 32, 13, 28, 7);
  // A palisade of pointed stakes with a gateway in the middle.
  for (double x = 0; x <= kStageWidth - 2; x += 3) {
    if (x > 19 && x < 29) continue;
    const Vec stake[] = {at(x, kStageHeight), at(x, 28), at(x + 1, 26), at(x + 2, 28), at(x + 2, kStageHeight)};
    DrawPolygon(image, stake, kWood, kLine);
  }
  Box(image, at, 20, 25, 22, kStageHeight, kWood);
  Box(image, at, 28, 25, 30, kStageHeight, kWood);
  Box(image, at, 19, 23, 31, 25, Shade(kWood, 0.8));
}

void WalledTown(Bitmap& image, const Placement& at) {
  Roof(image, at, 2, 15, 23, 5, 3, kTiles);
  Roof(image, at, 35, 48, 23, 5, 3, kTiles);
  Wall(image, at, 0, kStageWidth, 22, kEarth, false);
  Gate(image, at, 21, 29, 27, kEarth);
  Hall(image, at, 19, 31, 17, 22, 6, kTiles);
}

void WalledCity(Bitmap& image, const Placement& at) {
  Wall(image, at, 0, kStageWidth, 20, kStone, true);
  for (double x : {0.0, kStageWidth - 8}) {
    Box(image, at, x, 14, x + 8, kStageHeight, Shade(kStone, 1.06));
    Roof(image, at, x, x + 8, 15, 4, 2, kTiles);
  }
  Gate(image, at, 21, 29, 27, kStone);
  Hall(image, at, 17, 33, 13, 20, 5, kTiles);
  Hall(image, at, 20, 30, 6, 9, 5, kTiles);
}

// The capital of a region: golden palace roofs behind a wall of fine stone, a three-storied gate
// tower, banners on the corner towers and a moat with a bridge.
void GreatCity(Bitmap& image, const Placement& at) {
  Roof(image, at, 9, 17, 20, 7, 2, kGoldTiles);
  Roof(image, at, 33, 41, 20, 7, 2, kGoldTiles);
  Wall(image, at, 0, kStageWidth, 21, kFineStone, true);
  for (double x : {0.0, kStageWidth - 9}) {
    Box(image, at, x, 11, x + 9, kStageHeight, Shade(kFineStone, 1.05));
    Roof(image, at, x, x + 9, 12, 4, 2, kTiles);
    Banner(image, at, x + 4, 1);
  }
  Gate(image, at, 20, 30, 25, kFineStone);
  Hall(image, at, 16, 34, 14, 21, 5, kTiles);
  Hall(image, at, 19, 31, 8, 10, 4, kTiles);
  Roof(image, at, 21, 29, 5, 4, 2, kGoldTiles);
  Box(image, at, 0, kStageHeight - 2, kStageWidth, kStageHeight, kMoat);
  Box(image, at, 19, kStageHeight - 2.5, 31, kStageHeight, Shade(kWood, 1.2));
}

void PaintCity(Bitmap& image, const Placement& at, int level) {
  switch (level) {
    case 0: Village(image, at); break;
    case 1: Town(image, at); break;
    case 2: WalledTown(image, at); break;
    case 3: WalledCity(image, at); break;
    default: GreatCity(image, at); break;
  }
}

// The area's ground with a raised edge, and the plaque the city's name is written on.
void PaintTileGround(Bitmap& image, int left) {
  platform::Canvas canvas(image);
  canvas.brush.color = kTileGround;
  canvas.pen.color = Rgb(112, 108, 64);
  canvas.Rectangle(left, 0, left + kTileWidth, kTileHeight);
  canvas.pen.color = Shade(kTileGround, 1.14);
  canvas.MoveTo(left + 1, kTileHeight - 2);
  canvas.LineTo(left + 1, 1);
  canvas.LineTo(left + kTileWidth - 2, 1);
  canvas.pen.color = Shade(kTileGround, 0.82);
  canvas.LineTo(left + kTileWidth - 2, kTileHeight - 2);
  canvas.LineTo(left + 1, kTileHeight - 2);
  canvas.pen.color = Rgb(120, 88, 48);
  canvas.brush.color = Rgb(244, 236, 204);
  canvas.Rectangle(left + 36, 4, left + 62, 19);
}

}  // namespace

void PaintCityFrames(Bitmap& image) {
  for (int frame = 0; frame < kTileFrames; ++frame) {
    const int left = frame * kTileWidth;
    PaintTileGround(image, left);
    PaintCity(image, Placement{{left + 23.0, 55 - kStageHeight}, 1}, frame);
  }
}

void PaintCityView(Bitmap& image) {
  const int w = image.Width(), h = image.Height();
  for (int y = 0; y < h; ++y) {
    const Color sky = Mix(Rgb(120, 160, 216), Rgb(232, 228, 208), double(y) / (h * 0.55));
    const Color field = Mix(Rgb(176, 180, 112), Rgb(120, 140, 72), double(y - h * 0.55) / (h * 0.45));
    for (int x = 0; x < w; ++x) image.SetPixel(x, y, y < h * 0.55 ? sky : field);
  }
  // Blue hills behind the city.
  std::vector<Vec> hills = {{0, h * 0.6}, {0, h * 0.4}, {18, h * 0.3}, {34, h * 0.38}, {52, h * 0.27},
                            {72, h * 0.36}, {88, h * 0.3}, {double(w), h * 0.37}, {double(w), h * 0.6}};
  FillPolygon(image, SmoothCurve(hills, false, 5), Rgb(128, 150, 170));
  const double scale = (w - 4) / kStageWidth;
  const Placement at{{2, h - 12 - kStageHeight * scale}, scale};
  GreatCity(image, at);
  // The road out of the gate.
  const Vec road[] = {at(22, kStageHeight), at(28, kStageHeight), {w * 0.75, double(h)}, {w * 0.25, double(h)}};
  FillPolygon(image, road, Rgb(206, 186, 140));
}

}  // namespace artgen
