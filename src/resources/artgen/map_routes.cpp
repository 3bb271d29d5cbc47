/*
 * Turns the links of the city table into paths and paints each in the style of its route kind.
 * MapRoutes loads the scenario data and builds one path per linked pair; PaintRoute then draws the
 * path whole, even beneath the city areas, and uses the visible stretches only to place a gate or
 * a ferry. Crossings find water by reading colours back from the image, so the rivers have to be
 * painted before them.
 */
#include "resources/artgen/map_routes.h"

#include <cmath>

#include "resources/artgen/city_tile.h"
#include "resources/artgen/map_palette.h"
#include "resources/artgen/pixel_art.h"
#include "resources/artgen/scenario_data.h"
#include "state/tables.h"

namespace artgen {

namespace {

using platform::Bitmap;
using platform::Color;
using platform::Rgb;

// Routes that cannot run straight: the way from Youzhou to Liaodong goes round the gulf.
struct Detour {
  // `from` must be the smaller city number, because MapRoutes makes a pair only from its lower
  // side; a detour entered as 2, 1 would match nothing.
  int from, to;
  std::vector<Vec> via;
};
const Detour kDetours[] = {{1, 2, {{780, 20}, {705, 20}}}};

// Reads the city table directly, so the scenario data must be loaded first; MapRoutes does that
// before its loop.
Vec Centre(int c) { return {Tosi[c].MapX + kTileWidth / 2.0, Tosi[c].MapY + kTileHeight / 2.0}; }

constexpr Color kRoadEdge = Rgb(112, 88, 56), kRoad = Rgb(232, 214, 160);
constexpr Color kPassEdge = Rgb(96, 88, 80), kPassRoad = Rgb(212, 204, 186);
constexpr Color kTrack = Rgb(150, 104, 56), kRemote = Rgb(124, 92, 60), kMarch = Rgb(168, 64, 40);
constexpr Color kRail = Rgb(92, 56, 28), kTie = Rgb(200, 156, 96), kSteepTie = Rgb(176, 104, 56);
constexpr Color kOutline = Rgb(56, 40, 28);

// The stretches of the route outside the city areas, as runs of evenly spaced points.
std::vector<std::vector<Vec>> VisibleRuns(const MapRoute& route) {
  std::vector<std::vector<Vec>> runs;
  // True while the last point was visible. The first visible point after a city area starts a new
  // run, so no run is empty, but a route wholly inside city areas gives no runs at all.
  bool open = false;
  for (Vec p : ResamplePath(route.path, 1)) {
    const bool hidden = InAnyTosiArea(int(std::lround(p.x)), int(std::lround(p.y)));
    if (hidden) {
      open = false;
      continue;
    }
    if (!open) runs.emplace_back();
    runs.back().push_back(p);
    open = true;
  }
  return runs;
}

void Dots(Bitmap& image, std::span<const Vec> points, int every, int length, Color color) {
  const std::vector<Vec> samples = ResamplePath(points, 1);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // With samples one pixel apart, `every` 7 and `length` 4 mark samples 0 to 3 and skip 4 to 6;
    // the 2 x 2 brush widens a horizontal dash to five pixels and leaves a gap of two.
    if (int(i % std::size_t(every)) >= length) continue;
    const int x = int(std::lround(samples[i].x)), y = int(std::lround(samples[i].y));
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx) image.SetPixel(x + dx, y + dy, color);
  }
}

void Road(Bitmap& image, std::span<const Vec> points, Color edge, Color core) {
  StrokePath(image, points, edge, 5);
  StrokePath(image, points, core, 3);
}

// Two rails with a tie across them every `every` pixels: a road of planks fixed to the cliffs.
void PlankRoad(Bitmap& image, std::span<const Vec> points, int every, Color tie) {
  const std::vector<Vec> samples = ResamplePath(points, 1);
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const Vec d = samples[i] - samples[i - 1];
    const double length = std::hypot(d.x, d.y);
    // Coinciding samples have no direction, and their length cannot be divided by.
    if (length == 0) continue;
    // The step turned by a right angle and scaled to 2.5: a step of (1, 0) gives (0, 2.5), so a
    // tie spans five pixels, just the distance between the rails.
    const Vec normal{-d.y / length * 2.5, d.x / length * 2.5};
    if (i % std::size_t(every) == 0) StrokeLine(image, samples[i] - normal, samples[i] + normal, tie);
  }
  for (double side : {-2.5, 2.5}) {
    std::vector<Vec> rail;
    for (std::size_t i = 1; i < samples.size(); ++i) {
      const Vec d = samples[i] - samples[i - 1];
      const double length = std::hypot(d.x, d.y);
      if (length > 0) rail.push_back(samples[i] + Vec{-d.y / length * side, d.x / length * side});
    }
    StrokePath(image, rail, kRail, 1);
  }
}

// The gate of a pass: a small stone gatehouse under a dark roof.
void PassGate(Bitmap& image, Vec at) {
  const double x = std::round(at.x), y = std::round(at.y);
  const Vec base[] = {{x - 4, y - 2}, {x + 5, y - 2}, {x + 5, y + 4}, {x - 4, y + 4}};
  DrawPolygon(image, base, Rgb(188, 180, 164), kOutline);
  const Vec door[] = {{x - 1, y}, {x + 2, y}, {x + 2, y + 4}, {x - 1, y + 4}};
  FillPolygon(image, door, kOutline);
  const Vec roof[] = {{x - 7, y - 1}, {x - 3, y - 5}, {x + 4, y - 5}, {x + 8, y - 1}};
  DrawPolygon(image, roof, Rgb(76, 86, 104), kOutline);
}

// A ferry boat with a white sail.
void Ferry(Bitmap& image, Vec at) {
  const double x = std::round(at.x), y = std::round(at.y);
  const Vec hull[] = {{x - 6, y}, {x + 7, y}, {x + 4, y + 3}, {x - 3, y + 3}};
  DrawPolygon(image, hull, Rgb(150, 96, 48), kOutline);
  StrokeLine(image, {x, y - 7}, {x, y}, kOutline);
  const Vec sail[] = {{x + 1, y - 7}, {x + 5, y - 2}, {x + 1, y - 2}};
  DrawPolygon(image, sail, Rgb(240, 236, 220), kOutline);
}

bool IsWater(Color c) { return c == kRiver || c == kRiverBank; }

// The middle of the longest visible stretch, where a gate stands.
Vec MiddleOfRoute(const std::vector<std::vector<Vec>>& runs) {
  // Needs at least one run; PaintRoute returns early when there is none. Of equally long runs the
  // first wins.
  const std::vector<Vec>* longest = &runs.front();
  for (const auto& run : runs)
    if (run.size() > longest->size()) longest = &run;
  return (*longest)[longest->size() / 2];
}

}  // namespace

std::vector<MapRoute> MapRoutes() {
  LoadScenarioData();
  std::vector<MapRoute> routes;
  // Link slots count from 1, and the first 0 ends a city's list.
  for (int c = TosiFirst; c <= TosiLast; ++c)
    for (int j = 1; j <= LinkCount && Tosi[c].Link[j] != 0; ++j) {
      const int t = Tosi[c].Link[j];
      if (t <= c) continue;  // links are symmetric: one route per pair
      if (t > TosiLast) throw ArtError("a city is linked to a city that does not exist");
      MapRoute route{c, t, Tosi[c].RouteKind[j], {Centre(c)}};
      for (const Detour& detour : kDetours)
        if (detour.from == c && detour.to == t) route.path.insert(route.path.end(), detour.via.begin(), detour.via.end());
      route.path.push_back(Centre(t));
      routes.push_back(std::move(route));
    }
  return routes;
}

platform::Rect TosiArea(int c) {
  LoadScenarioData();
  return platform::RectAt(Tosi[c].MapX, Tosi[c].MapY, kTileWidth, kTileHeight);
}

bool InAnyTosiArea(int x, int y) {
  for (int c = TosiFirst; c <= TosiLast; ++c)
    if (TosiArea(c).Contains({x, y})) return true;
  return false;
}

void PaintRoute(Bitmap& image, const MapRoute& route) {
  const std::vector<std::vector<Vec>> runs = VisibleRuns(route);
  if (runs.empty()) return;
  const std::vector<Vec>& path = route.path;
  // The tens digit picks the family and the units the variant: 20 to 23 are tracks, 24 and 25
  // remote paths, 26 to 29 marches.
  switch (route.kind / 10) {
    case 1:
      Road(image, path, kRoadEdge, kRoad);
      break;
    case 2:
      if (route.kind < 24)
        Dots(image, path, 7, 4, kTrack);
      else if (route.kind < 26)
        Dots(image, path, 4, 2, kRemote);
      else
        Dots(image, path, 6, 2, kMarch);
      break;
    case 3:
      if (route.kind < 34) {
        Road(image, path, kPassEdge, kPassRoad);
        PassGate(image, MiddleOfRoute(runs));
      } else {
        PlankRoad(image, path, route.kind < 38 ? 3 : 2, route.kind < 38 ? kTie : kSteepTie);
      }
      break;
    case 4: {
      // The crossing: the road runs down to the banks, and the ferry waits on the river.
      Vec ferry = MiddleOfRoute(runs);
      // Starts with one empty run so that back() is valid. A further one is opened only after a
      // run that holds points, so a wide river does not leave a row of empty runs.
      std::vector<std::vector<Vec>> dry(1);
      bool found = false;
      for (Vec p : ResamplePath(path, 1)) {
        if (!IsWater(image.Pixel(int(std::lround(p.x)), int(std::lround(p.y))))) {
          dry.back().push_back(p);
          continue;
        }
        if (!found && !InAnyTosiArea(int(std::lround(p.x)), int(std::lround(p.y)))) {
          ferry = p;
          found = true;
        }
        if (!dry.back().empty()) dry.emplace_back();
      }
      // Drawn only after the whole path has been read: the road is five pixels wide and would
      // paint over water that the scan still has to recognise.
      for (const auto& run : dry) Road(image, run, kRoadEdge, route.kind < 44 ? kRoad : kTie);
      Ferry(image, ferry);
      break;
    }
    default:
      Road(image, path, kRoadEdge, kRoad);
      break;
  }
}

}  // namespace artgen
