#pragma once
// The lie of the land on the main map (900 x 900): the sea, the great rivers and lakes, the
// mountain ranges, the climate from the northern steppe to the southern forests, and the names
// written on the map. Drawn around the city areas, which the game lays over the map.
#include <span>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "resources/art_layout.h"
#include "resources/artgen/shapes.h"

namespace artgen {

using resources::kMapSize;

// The sea: one polygon, the land lies outside it.
std::span<const Vec> SeaOutline();

struct River {
  std::vector<Vec> course;  // from the source to the mouth
  double source_width;      // the width grows along the course
  double mouth_width;
};
std::span<const River> Rivers();
std::span<const std::vector<Vec>> Lakes();

struct MountainRange {
  std::vector<Vec> ridge;
  double peak_height;  // of the largest peaks
  bool snow;           // the high western ranges keep snow on their peaks
};
std::span<const MountainRange> MountainRanges();

// The colour of the open land at a point and how much of it is wood, desert or farmland (0..1):
// blended from places of known climate.
platform::Color LandColourAt(double x, double y);
double WoodlandAt(double x, double y);
double DesertAt(double x, double y);
double FarmlandAt(double x, double y);

struct MapLabel {
  std::string_view text;  // CP932
  int x, y;
  int size;  // points
  platform::Color color;
};
std::span<const MapLabel> MapLabels();

}  // namespace artgen
