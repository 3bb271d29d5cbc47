/*
 * Paints the backdrops and props of the battle pictures straight onto a Tile, with y growing
 * downward and sizes scaled from the arguments. Nothing is layered for the caller: what is painted
 * later covers what is there, so a picture is built from the sky forward, and inside each shape
 * the fills come before the lines and highlights that must stay visible. Scattered detail comes
 * from a Scatter made afresh in each call, so no random state passes from one call to the next.
 * GateTower and PalaceHall both finish by calling Roof.
 */
#include "resources/artgen/battle_tiles_scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen::tiles {

void DaySky(Tile& t, int horizon) {
  // The upper two fifths stay at one mix level and only the rest fades. For a horizon of 48 the
  // flat part ends at row 19.
  const int split = horizon * 2 / 5;
  t.Box(0, 0, t.Width(), split, Ink(kBlue, kSky, 6));
  for (int y = split; y < horizon; ++y) {
    // The level climbs from 6 to 16 over the fading rows: with horizon 48 the divisor is 28, so
    // row 19 gets 6 and row 47 gets 16. The max avoids a division by zero when horizon is 1.
    int level = 6 + (y - split) * 10 / std::max(1, horizon - split - 1);
    t.Box(0, y, t.Width(), y + 1, Ink(kBlue, kSky, std::min(16, level)));
  }
}

// Neighbouring bands share the colour at their common edge, so the joins do not show. A horizon of
// 70 puts the edges at rows 23 and 46.
void DuskSky(Tile& t, int horizon) {
  const int a = horizon / 3, b = horizon * 2 / 3;
  t.Gradient(0, a, kNight, kMaroon);
  t.Gradient(a, b, kMaroon, kFlame);
  t.Gradient(b, horizon, kFlame, kGold);
}

void NightSky(Tile& t, int horizon, std::uint32_t seed) {
  t.Box(0, 0, t.Width(), horizon, kNight);
  t.Box(0, horizon * 2 / 3, t.Width(), horizon, Ink(kNight, kBlue, 4));
  Scatter s(seed);
  // One star for every 220 pixels of sky, so a sky of 160 by 55 gets 40 whatever the shape of the
  // tile.
  for (int i = 0; i < t.Width() * horizon / 220; ++i) {
    // The last four rows above the horizon are left out of the range, and the max keeps that range
    // at least 1 for a very low sky.
    int x = s.Next(t.Width()), y = s.Next(std::max(1, horizon - 4));
    t.Plot(x, y, s.Next(3) == 0 ? kGold : kWhite);
  }
}

void Clouds(Tile& t, int top, int bottom, std::uint32_t seed) {
  Scatter s(seed);
  for (int i = 0; i < 3; ++i) {
    // Centres keep a margin of about 15 columns at either side, so the tile must be wider than 30
    // for the range to be positive.
    double x = 15 + s.Next(t.Width() - 30), y = top + s.Next(std::max(1, bottom - top));
    double w = 14 + s.Next(16);
    t.Ellipse(x, y, w, 3.2, kWhite, kNoEdge);
    t.Ellipse(x - w * 0.3, y - 2.5, w * 0.45, 3, kWhite, kNoEdge);
    // The shaded underside goes on last, over the white body, and is 2 pixels shorter at each end
    // so that it stays within the cloud.
    t.Box(int(x - w + 2), int(y + 2), int(x + w - 2), int(y + 3), Ink(kWhite, kSky, 8));
  }
}

void Meadow(Tile& t, int top, std::uint32_t seed) {
  const int h = t.Height() - top;
  t.Box(0, top, t.Width(), top + h / 4, Ink(kGrass, kPine, 6));
  t.Box(0, top + h / 4, t.Width(), t.Height(), kGrass);
  Scatter s(seed);
  for (int i = 0; i < t.Width() * h / 60; ++i) {
    // Starting 2 rows down and shortening the range by the same 2 keeps the tufts between the
    // horizon and the bottom row.
    int x = s.Next(t.Width()), y = top + 2 + s.Next(std::max(1, h - 2));
    t.Plot(x, y, kPine);
    // Tufts in the nearer two thirds get a second pixel and so look larger. With top 48 on a tile
    // 119 high, h / 3 is 23, so the change comes at row 72.
    if ((y - top) > h / 3) t.Plot(x + 1, y - 1, kPine);
  }
}

void Earth(Tile& t, int top, std::uint32_t seed) {
  const int h = t.Height() - top;
  // The far third takes a stronger mix of umber than the near ground, which separates the distance
  // without a hard line.
  t.Box(0, top, t.Width(), top + h / 3, Ink(kEarth, kUmber, 5));
  t.Box(0, top + h / 3, t.Width(), t.Height(), Ink(kEarth, kUmber, 2));
  Scatter s(seed);
  for (int i = 0; i < t.Width() * h / 50; ++i) t.Plot(s.Next(t.Width()), top + s.Next(std::max(1, h)), kUmber);
}

void Mountain(Tile& t, double left, double right, double base, double peak_x, double peak_y, Colour rock,
              bool snow) {
  // Blue and gray rock have shades of their own; every other colour falls back to pine, which
  // suits green slopes.
  const Colour shade = rock == kBlue ? kNight : rock == kGray ? kBlack : kPine;
  t.Polygon({{left, base}, {peak_x, peak_y}, {right, base}}, rock, kNoEdge);
  // The side away from the light, and a ridge line running down from the peak.
  t.Polygon({{peak_x, peak_y}, {right, base}, {peak_x + (right - peak_x) * 0.25, base}},
            Ink(rock, shade, rock == kGray ? 5 : 10), kNoEdge);
  // This ends at the same foot point as the shaded polygon above, a quarter of the way from the
  // peak to the right foot. Change both together, or the ridge leaves the edge of the shade.
  t.Line({peak_x, peak_y}, {peak_x + (right - peak_x) * 0.25, base}, shade);
  if (snow) {
    const double d = (base - peak_y) * 0.22;
    // The cap's corners are found by similar triangles, so they lie exactly on the slopes. With
    // the peak at (80, 40), base 90 and left 30, d is 11 and lx is 69. The base must not equal
    // peak_y, or this divides by zero.
    const double lx = peak_x - (peak_x - left) * d / (base - peak_y);
    const double rx = peak_x + (right - peak_x) * d / (base - peak_y);
    t.Polygon({{peak_x, peak_y}, {rx, peak_y + d}, {peak_x + (rx - peak_x) * 0.3, peak_y + d * 0.7},
               {peak_x - (peak_x - lx) * 0.2, peak_y + d * 1.15}, {lx, peak_y + d}},
              kWhite, kNoEdge);
  }
  // The slopes are outlined last so that snow and shade do not cover them. The foot gets no line
  // and merges with the ground.
  t.Line({left, base}, {peak_x, peak_y}, kBlack);
  t.Line({peak_x, peak_y}, {right, base}, kBlack);
}

void Peak(Tile& t, double x, double base, double width, double height) {
  const double top = base - height;
  // A needle with ledges on its flanks, lit from the left.
  t.Polygon({{x - width / 2, base}, {x - width * 0.36, top + height * 0.55}, {x - width * 0.24, top + height * 0.5},
             {x - width * 0.16, top + height * 0.25}, {x - width * 0.06, top + height * 0.2}, {x, top},
             {x + width * 0.12, top + height * 0.3}, {x + width * 0.2, top + height * 0.28},
             {x + width * 0.3, top + height * 0.6}, {x + width / 2, base}},
            kGray);
  // The shaded side repeats the right flank of the silhouette point for point; a change to one
  // must be made in the other.
  t.Polygon({{x, top}, {x + width * 0.12, top + height * 0.3}, {x + width * 0.2, top + height * 0.28},
             {x + width * 0.3, top + height * 0.6}, {x + width / 2, base}, {x + width * 0.08, base}},
            Ink(kGray, kBlack, 6), kNoEdge);
  t.Line({x - 1, top + 3}, {x - width * 0.2, base}, kSilver);
  t.Line({x - width * 0.24, top + height * 0.5}, {x - width * 0.05, top + height * 0.52}, kSilver);
  t.Line({x + width * 0.2, top + height * 0.28}, {x + width * 0.02, top + height * 0.3}, kBlack);
}

void Hill(Tile& t, double x, double top, double half_width, double base, Ink grass) {
  std::vector<Pt> outline;
  for (int i = 0; i <= 24; ++i) {
    // The constant lies just under pi, so the sine at i = 24 stays a hair above zero. A negative
    // sine would make pow return NaN for the last point.
    double a = 3.14159265358979 * i / 24;
    // The exponent below 1 fills out the shoulders: at 45 degrees the height is about 0.78 of the
    // full rise instead of 0.71. PaintAmbush repeats this curve to stand its men on the crest, so
    // the two must change together.
    outline.push_back({x - half_width * std::cos(a), base - (base - top) * std::pow(std::sin(a), 0.7)});
  }
  t.Polygon(outline, grass, kNoEdge);
  // Lines join only successive points, from the left foot over the crest to the right, so the flat
  // base stays without an outline.
  for (std::size_t i = 1; i < outline.size(); ++i) t.Line(outline[i - 1], outline[i], kPine);
}

// The points of `edge` run from top to bottom and there must be at least one, since the first and
// last are read directly. The rock is laid in three narrowing layers, face, band and rim, and the
// cracks are seeded from the first point, so the same edge gives the same seed.
void CliffWall(Tile& t, std::initializer_list<Pt> edge, bool from_left, Colour rock) {
  const double side = from_left ? 0 : t.Width();
  // Points from the open edge into the rock: left for a cliff on the left side, right for one on
  // the right.
  const double inward = from_left ? -1 : 1;
  const Colour dark = rock == kEarth ? kUmber : rock == kGray ? kUmber : kBlack;
  const Colour light = rock == kEarth ? kSkin : rock == kUmber ? kEarth : rock == kGray ? kSilver : kBlue;
  // The face, shaded darker away from its lit edge.
  std::vector<Pt> face;
  face.push_back({side, edge.begin()->y});
  face.insert(face.end(), edge.begin(), edge.end());
  face.push_back({side, (edge.end() - 1)->y});
  t.Polygon(face, Ink(rock, dark, 5), kNoEdge);
  std::vector<Pt> band;
  for (const Pt& p : edge) band.push_back(p);
  // Going down the edge and back up a copy shifted by 14 closes a ribbon along it. On a left cliff
  // an edge point at x 44 returns at x 30; the rim below does the same with 3.
  for (auto it = std::rbegin(edge); it != std::rend(edge); ++it) band.push_back({it->x + inward * 14, it->y});
  t.Polygon(band, rock, kNoEdge);
  std::vector<Pt> rim;
  for (const Pt& p : edge) rim.push_back(p);
  for (auto it = std::rbegin(edge); it != std::rend(edge); ++it) rim.push_back({it->x + inward * 3, it->y});
  t.Polygon(rim, Ink(rock, light, 8), kNoEdge);
  // Cracks and ledges running down the face.
  Scatter s(std::uint32_t(edge.begin()->x * 7 + edge.begin()->y * 13 + (from_left ? 1 : 2)));
  const Pt* e = edge.begin();
  for (std::size_t i = 1; i < edge.size(); ++i) {
    for (int k = 0; k < 4; ++k) {
      const double depth = inward * (5 + s.Next(30));
      // The max keeps the range at 1 or more for a segment that is level or runs upward.
      const double y0 = e[i - 1].y + s.Next(int(std::max(1.0, e[i].y - e[i - 1].y)));
      // Finds the edge's x at height y0, so cracks follow a slanting edge. On the segment (44, 0)
      // to (38, 40), y0 = 20 gives x0 = 41.
      const double x0 = e[i - 1].x + (e[i].x - e[i - 1].x) * (y0 - e[i - 1].y) / std::max(1.0, e[i].y - e[i - 1].y);
      t.Line({x0 + depth, y0}, {x0 + depth + inward * (3 + s.Next(6)), y0 + 4 + s.Next(8)}, dark);
      // The lit ledge starts one pixel nearer the edge and one row below the top of the crack, so
      // it reads as a step beneath it.
      t.Line({x0 + depth - inward * 1, y0 + 1}, {x0 + depth + inward * (8 + s.Next(8)), y0 + 1}, Ink(rock, light, 6));
    }
    t.Line(e[i - 1], e[i], kBlack);
  }
}

void Tree(Tile& t, double x, double base, double height) {
  // The trunk reaches into the crown, which is painted over its top. At height 20 the trunk ends 9
  // above the base while the crown begins at 6.4. The minimum width keeps small trunks visible.
  t.Line({x, base}, {x, base - height * 0.45}, kUmber, std::max(1.0, height * 0.12));
  t.Ellipse(x, base - height * 0.65, height * 0.32, height * 0.33, kPine, kBlack);
  t.Ellipse(x - height * 0.08, base - height * 0.72, height * 0.16, height * 0.14, kGrass, kNoEdge);
}

void Pine(Tile& t, double x, double base, double height) {
  t.Line({x, base}, {x, base - height * 0.3}, kUmber, std::max(1.0, height * 0.1));
  for (int k = 0; k < 3; ++k) {
    // Tiers go from the bottom up, each narrower and overlapping the one below. The top tier
    // starts at 0.75 of the height and rises another 0.38, so a pine of height 20 really reaches
    // 22.6.
    const double y0 = base - height * (0.25 + 0.25 * k), w = height * (0.34 - 0.08 * k);
    t.Polygon({{x - w, y0}, {x, y0 - height * 0.38}, {x + w, y0}}, kPine, kBlack);
  }
}

void River(Tile& t, int top, std::uint32_t seed) {
  t.Box(0, top, t.Width(), top + 3, Ink(kSky, kBlue, 8));
  t.Box(0, top + 3, t.Width(), t.Height(), kBlue);
  t.Box(0, top + (t.Height() - top) * 2 / 3, t.Width(), t.Height(), Ink(kBlue, kNight, 5));
  Scatter s(seed);
  for (int row = top + 5; row < t.Height(); row += 5) {
    // Crests lengthen towards the viewer: 3 pixels in the first row, 8 at 40 rows below `top`.
    const int len = 3 + (row - top) / 8;
    for (int x = s.Next(20); x < t.Width(); x += 14 + s.Next(14)) {
      t.Line({double(x), double(row)}, {double(x + len), double(row)}, kSky);
      t.Plot(x + len / 2, row - 1, kWhite);
    }
  }
}

void WarBoat(Tile& t, double x, double waterline, double length, Colour sail, Colour pennant, bool leftward) {
  // Only u is multiplied by d, so a boat facing left is an exact mirror image. With length 40, h
  // is 20, and the point (1.15, -0.55) lies 23 towards the bow and 11 above the waterline.
  const double d = leftward ? -1 : 1, h = length * 0.5;
  // The point (u, v) of the boat in half-lengths: u from the middle towards the bow, v down from the
  // waterline.
  auto OnBoat = [&](double u, double v) { return Pt{x + d * u * h, waterline + v * h}; };
  // Mast and a square sail of matting, then the hull with its raised bow and a row of shields.
  t.Line(OnBoat(-0.1, 0), OnBoat(-0.1, -1.5), kUmber, std::max(1.0, length * 0.04));
  t.Polygon({OnBoat(-0.1, -1.5), OnBoat(-0.6, -1.62), OnBoat(-0.5, -1.5), OnBoat(-0.62, -1.4)}, pennant);
  t.Polygon({OnBoat(-0.55, -1.35), OnBoat(0.3, -1.35), OnBoat(0.38, -0.45), OnBoat(-0.6, -0.45)}, sail);
  for (int k = 1; k < 4; ++k) t.Line(OnBoat(-0.57, -1.35 + k * 0.22), OnBoat(0.33, -1.35 + k * 0.22), kBlack);
  // The hull comes after mast and sail to hide the foot of the mast, and it dips 0.12 half-lengths
  // below the waterline.
  t.Polygon({OnBoat(-1, -0.42), OnBoat(1.15, -0.55), OnBoat(0.85, 0.12), OnBoat(-0.8, 0.12)}, kUmber);
  t.Line(OnBoat(-0.95, -0.3), OnBoat(1.05, -0.4), kEarth);
  for (int k = 0; k < 6; ++k) {
    Pt c = OnBoat(-0.75 + k * 0.3, -0.47);
    // The minimum radius keeps the shields visible on short boats, where a share of h would shrink
    // below a pixel or so.
    t.Ellipse(c.x, c.y, std::max(1.2, h * 0.07), std::max(1.2, h * 0.08), k % 2 ? kRed : kGold, kBlack);
  }
  t.Polygon({OnBoat(0.85, -0.5), OnBoat(1.2, -0.95), OnBoat(1.25, -0.8), OnBoat(1.1, -0.48)}, kUmber);  // the beak
}

void CityWall(Tile& t, int left, int right, int top, int base) {
  t.Box(left, top, right, base, kEarth);
  // Courses of bricks, offset row by row.
  for (int y = top + 4, row = 0; y < base; y += 4, ++row) {
    t.Box(left, y, right, y + 1, Ink(kEarth, kUmber, 10));
    // Joints are 10 apart and odd rows shift by 5, half a brick, so they never line up with the
    // row above.
    for (int x = left + (row % 2) * 5; x < right; x += 10) t.Plot(x, y + 2, kUmber);
  }
  // Battlements along the top.
  t.Box(left, top - 1, right, top, kBlack);
  // Each merlon is 5 wide with a gap of 3. The min cuts the last one at `right`: on a wall from 0
  // to 161 it starts at 160 and is one column wide.
  for (int x = left; x < right; x += 8) {
    t.Box(x, top - 5, std::min(x + 5, right), top, kEarth);
    t.Box(x, top - 6, std::min(x + 5, right), top - 5, kBlack);
    t.Box(x, top - 5, x + 1, top, kBlack);
    t.Box(std::min(x + 5, right) - 1, top - 5, std::min(x + 5, right), top, kBlack);
  }
  t.Box(left, base - 1, right, base, kUmber);
}

// No masonry is drawn here, so the wall must already be painted behind the gate.
void GateTower(Tile& t, int x, int wall_top, int base, int width) {
  const int l = x - width / 2, r = x + width / 2;
  const int gate_h = (base - wall_top) * 11 / 20;
  // Gate opening with its round arch, doors of studded wood.
  t.Box(x - width / 5, base - gate_h, x + width / 5, base, kUmber);
  // The ellipse is centred on the top edge of the opening. Its lower half sinks into the same
  // colour, leaving only the round arch to show.
  t.Ellipse(x, base - gate_h, width / 5.0, width / 6.0, kUmber, kNoEdge);
  t.Line({double(x), double(base - gate_h)}, {double(x), double(base)}, kBlack);
  for (int y = base - gate_h + 3; y < base; y += 4) {
    t.Plot(x - width / 10, y, kGold);
    t.Plot(x + width / 10, y, kGold);
  }
  // The watch house above the gate.
  const int house_base = wall_top - 5, house_top = wall_top - 5 - width * 2 / 5;
  // The house stands at wall_top - 5, level with the tops of the merlons that CityWall draws.
  t.Box(l + 4, house_top, r - 4, house_base, kMaroon);
  for (int cx = l + 6; cx < r - 5; cx += 6) t.Box(cx, house_top + 2, cx + 2, house_base, kRed);
  t.Box(l + 4, house_base - 1, r - 4, house_base, kBlack);
  // The ridge is inset by 6 and the overhang is 6, so the eaves' tips end exactly at l and r.
  Roof(t, l + 6, r - 6, house_top - width / 5.0, house_top, 6, kGray);
}

void Roof(Tile& t, double left, double right, double ridge, double eaves, double overhang, Colour tiles) {
  // The eaves must lie below the ridge, so h is positive. The tips turn up by 0.45 of it: ridge 40
  // and eaves 50 put them at 45.5.
  const double h = eaves - ridge;
  t.Polygon({{left, ridge}, {right, ridge}, {right + overhang * 0.7, eaves - h * 0.25},
             {right + overhang, eaves - h * 0.45}, {right + overhang * 0.9, eaves}, {left - overhang * 0.9, eaves},
             {left - overhang, eaves - h * 0.45}, {left - overhang * 0.7, eaves - h * 0.25}},
            tiles);
  // Rows of tiles and the ridge beam with its raised ends.
  const Colour line = tiles == kGold ? kFlame : kBlack;
  // Tile lines fan out from the middle, leaning more the further off they are. For a ridge from 0
  // to 40, the line at x 3 shifts 2.55 to the left on its way down.
  for (double x = left + 3; x < right; x += 4) t.Line({x, ridge + 1}, {x + (x - (left + right) / 2) * 0.15, eaves - 1}, line);
  t.Line({left - 1, ridge}, {right + 1, ridge}, kBlack, 2);
  t.Line({left - 2, ridge - 2}, {left, ridge}, kBlack, 1.5);
  t.Line({right + 2, ridge - 2}, {right, ridge}, kBlack, 1.5);
}

void PalaceHall(Tile& t, int left, int right, int base, int height) {
  const int plat = std::max(4, height / 6);
  // A stepped stone platform.
  t.Box(left - 4, base - plat, right + 4, base, kSilver);
  t.Box(left - 4, base - plat, right + 4, base - plat + 1, kWhite);
  t.Box(left - 4, base - 1, right + 4, base, kGray);
  const int mid = (left + right) / 2;
  // Each step is 2 rows lower and 2 pixels wider on both sides. A height of 30 gives plat 5 and
  // half-widths of 8, 10 and 12.
  for (int k = 0; k < plat; k += 2) t.Box(mid - 8 - k, base - plat + k, mid + 8 + k, base - plat + k + 1, kGray);
  // Walls and red columns under the eaves.
  const int wall_top = base - plat - (height - plat) * 3 / 5;
  t.Box(left, wall_top, right, base - plat, kMaroon);
  for (int x = left + 2; x < right - 2; x += 8) {
    t.Box(x, wall_top, x + 3, base - plat, kRed);
    t.Box(x + 3, wall_top, x + 4, base - plat, kBlack);
  }
  // Painted after the columns to cover those that fall in the doorway; the beams then run across
  // in front of all of them.
  t.Box(mid - 6, wall_top + 6, mid + 6, base - plat, kUmber);  // the open door
  t.Box(left, wall_top, right, wall_top + 3, kPine);  // painted beams
  // An overhang of 10 from a ridge inset by 6 carries the tips 4 past the walls, in line with the
  // platform's ends.
  Roof(t, left + 6, right - 6, base - height, wall_top, 10, kGold);
}

void Tent(Tile& t, double x, double base, double half_width, double top, Colour cloth) {
  // The shoulders sit at 0.8 of the half-width though only 0.45 of the way down, so the cloth
  // bulges beyond a straight slope.
  t.Polygon({{x - half_width, base}, {x - half_width * 0.8, top + (base - top) * 0.45}, {x, top},
             {x + half_width * 0.8, top + (base - top) * 0.45}, {x + half_width, base}},
            cloth);
  t.Polygon({{x - half_width * 0.2, base}, {x, top + (base - top) * 0.35}, {x + half_width * 0.2, base}},
            kUmber);
  t.Line({x, top}, {x, top - 4}, kUmber);
  t.Plot(int(x) + 1, int(top) - 4, kRed);
}

void Flame(Tile& t, double x, double base, double width, double height) {
  const double w = width / 2, top = base - height;
  t.Polygon({{x - w, base}, {x - w * 1.1, base - height * 0.45}, {x - w * 0.45, base - height * 0.65},
             {x - w * 0.6, top + height * 0.15}, {x - w * 0.05, base - height * 0.55}, {x + w * 0.15, top},
             {x + w * 0.55, base - height * 0.5}, {x + w * 0.9, base - height * 0.7}, {x + w * 1.05, base - height * 0.3},
             {x + w, base}},
            kRed, kMaroon);
  // Three tongues share one base and are painted from the outside in, each lower and narrower. For
  // a height of 44 they reach 44, 35.2 and 19.8, which leaves the red showing as a border.
  t.Polygon({{x - w * 0.6, base}, {x - w * 0.7, base - height * 0.35}, {x - w * 0.2, base - height * 0.5},
             {x + w * 0.1, base - height * 0.8}, {x + w * 0.4, base - height * 0.4}, {x + w * 0.65, base}},
            kFlame, kNoEdge);
  t.Polygon({{x - w * 0.3, base}, {x - w * 0.25, base - height * 0.25}, {x + w * 0.05, base - height * 0.45},
             {x + w * 0.3, base}},
            kGold, kNoEdge);
}

void Rain(Tile& t, std::uint32_t seed, int count) {
  Scatter s(seed);
  for (int i = 0; i < count; ++i) {
    // Streaks fall to the left, so starts reach 30 columns past the right edge to fill that side
    // too, and up to 10 rows above the top so that some enter already falling.
    const double x = s.Next(t.Width() + 30), y = s.Next(t.Height() + 10) - 10;
    const double len = 6 + s.Next(6);
    t.Line({x, y}, {x - len * 0.4, y + len}, i % 3 ? kSilver : kWhite);
  }
}

}  // namespace artgen::tiles
