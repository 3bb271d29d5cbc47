#pragma once
// The routes between linked cities on the main map, drawn by their kind: roads, unpaved tracks,
// remote paths, long marches, passes with their gates, plank roads along the cliffs, and river
// crossings with their ferries.
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "resources/artgen/shapes.h"

namespace artgen {

struct MapRoute {
  int from = 0;
  int to = 0;
  int kind = 0;  // the link's route kind
  std::vector<Vec> path;
};

// One route for every linked pair of cities of the city table, from centre to centre.
std::vector<MapRoute> MapRoutes();

// The city area of city c on the main map.
platform::Rect TosiArea(int c);
bool InAnyTosiArea(int x, int y);

// Paints the route; rivers must be on the map already, a crossing puts its ferry on one.
void PaintRoute(platform::Bitmap& image, const MapRoute& route);

}  // namespace artgen
