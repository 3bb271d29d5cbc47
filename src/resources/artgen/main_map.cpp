/*
 * Paints the map from the ground up, with one mask shared by the steps. Land and sea come first,
 * then the places that must stay free are blocked, then the terrain symbols are placed by that
 * mask, and last come rivers, routes, names and compass. Blocking has to be finished before the
 * first symbols are drawn.
 */
#include "resources/artgen/main_map.h"

#include <cmath>
#include <numbers>

#include "platform/canvas.h"
#include "resources/artgen/map_geography.h"
#include "resources/artgen/map_mask.h"
#include "resources/artgen/map_routes.h"
#include "resources/artgen/map_terrain.h"
#include "resources/artgen/pixel_art.h"
#include "state/code_sets.h"

namespace artgen {

namespace {

using platform::Rgb;

// A compass rose out at sea, its long point to the north.
void CompassRose(platform::Bitmap& image, Vec centre, double radius) {
  using std::numbers::pi;
  // Goes clockwise from north: i = 0 gives pi / 2, which points up because the sine is negated for
  // a y axis running down, and i = 2 gives 0, east. Odd points are shorter, 14.3 for a radius of
  // 26.
  for (int i = 0; i < 8; ++i) {
    const double a = pi / 2 - i * pi / 4;
    const double r = i % 2 == 0 ? radius : radius * 0.55;
    const Vec tip = centre + Vec{std::cos(a) * r, -std::sin(a) * r};
    const Vec left = centre + Vec{std::cos(a + pi / 2) * r * 0.18, -std::sin(a + pi / 2) * r * 0.18};
    const Vec right = centre + Vec{std::cos(a - pi / 2) * r * 0.18, -std::sin(a - pi / 2) * r * 0.18};
    const Vec lit[] = {centre, tip, left};
    const Vec dark[] = {centre, right, tip};
    FillPolygon(image, lit, i == 0 ? Rgb(232, 72, 56) : Rgb(236, 232, 212));
    FillPolygon(image, dark, i == 0 ? Rgb(152, 32, 24) : Rgb(160, 168, 184));
    const Vec outline[] = {left, tip, right};
    StrokePath(image, outline, Rgb(32, 40, 64));
  }
  platform::Canvas canvas(image);
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.font.color = Rgb(236, 232, 212);
  canvas.TextOut(int(centre.x) - 6, int(centre.y - radius) - 14, "北");
}

// Shared by measuring and painting, so that the room blocked for a name fits the text drawn later.
void SetLabelFont(platform::Canvas& canvas, const MapLabel& label) {
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.font.face = std::string(platform::kMinchoFace);
  canvas.font.size = label.size;
  canvas.font.color = label.color;
}

// The names written on the map keep their room free of symbols.
void BlockLabels(platform::Bitmap& image, MapMask& mask) {
  platform::Canvas canvas(image);
  for (const MapLabel& label : MapLabels()) {
    SetLabelFont(canvas, label);
    mask.Block(label.x - 2, label.y - 1, label.x + canvas.TextWidth(label.text) + 2,
               label.y + canvas.TextHeight(label.text) + 1);
  }
}

void PaintLabels(platform::Bitmap& image) {
  platform::Canvas canvas(image);
  for (const MapLabel& label : MapLabels()) {
    SetLabelFont(canvas, label);
    canvas.TextOut(label.x, label.y, label.text);
  }
}

}  // namespace

void PaintMainMap(platform::Bitmap& image) {
  // The coordinates of the geography are absolute pixels of this square, so another size cannot be
  // served by scaling.
  if (image.Width() != kMapSize || image.Height() != kMapSize) throw ArtError("the main map must be 900 x 900");
  MapMask mask(kMapSize);
  PaintLandAndSea(image, mask);
  // Symbols keep off the city areas (the game covers them), the water and the routes.
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const platform::Rect area = TosiArea(c);
    mask.Block(area.left - 2, area.top - 2, area.right + 2, area.bottom + 2);
  }
  BlockRivers(mask);
  // Kept in a variable because the same paths are blocked now and painted after the symbols.
  const std::vector<MapRoute> routes = MapRoutes();
  for (const MapRoute& route : routes) mask.BlockPath(route.path, 11);
  BlockLabels(image, mask);
  PaintMountains(image, mask);
  PaintDunes(image, mask);
  PaintFields(image, mask);
  PaintWoods(image, mask);
  // Painted after the symbols and before the routes, so a route that crosses a river lies on top
  // of it.
  PaintRivers(image);
  for (const MapRoute& route : routes) PaintRoute(image, route);
  PaintLabels(image);
  CompassRose(image, {850, 848}, 26);
}

}  // namespace artgen
