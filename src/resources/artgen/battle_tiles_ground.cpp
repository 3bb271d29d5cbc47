// The ground the armies cross: mountains, gorges, hills, plains, rivers and city walls.
#include "resources/artgen/battle_tiles.h"

#include <algorithm>
#include <cmath>

#include "resources/artgen/battle_tiles_figures.h"
#include "resources/artgen/battle_tiles_scenery.h"

namespace artgen::tiles {

namespace {

// A file of small soldiers along a line from `a` to `b`, one every `step` pixels.
void Column(Tile& t, Pt a, Pt b, int step, Colour armour, int flag_every) {
  // The straight-line length fixes the number of gaps, rounded down, so men may stand slightly
  // further apart than `step`. From (6, 116) to (70, 112) at step 6 the length is about 64.1,
  // giving 10 gaps and 11 men. The minimum of 1 keeps the divisions by n valid when the line is
  // shorter than one step.
  const double dx = b.x - a.x, dy = b.y - a.y;
  const int n = std::max(1, int(std::sqrt(dx * dx + dy * dy) / step));
  for (int i = 0; i <= n; ++i) {
    const int x = int(a.x + dx * i / n), y = int(a.y + dy * i / n);
    // Counting starts at the second man, so with flag_every 5 the men at i = 1, 6, 11 and so on
    // carry the standards. The standard goes down before its bearer, who is then painted over the
    // pole.
    if (flag_every > 0 && i % flag_every == 1) Standard(t, {double(x + 1), double(y - 8)}, 11, armour, kGold, dx < 0);
    SmallSoldier(t, x, y, armour, dx < 0);
  }
}

// The three ridges share one base row and their spans overlap and run past both picture sides, so
// that no gap opens between them along the horizon.
void DistantRange(Tile& t, int base) {
  Mountain(t, -20, 60, base, 22, base - 30, kBlue, true);
  Mountain(t, 30, 120, base, 78, base - 40, kBlue, true);
  Mountain(t, 95, 185, base, 140, base - 28, kBlue, true);
}

}  // namespace

// The scene is painted from back to front, since later shapes simply cover earlier ones: far
// mountain, far cliff, river, near cliff, road, men, and the caption last so that nothing overlaps
// it. The other scenes here keep the same order.
void PaintPlankRoad(Tile& t) {
  DaySky(t, 40);
  Mountain(t, 90, 190, 40, 140, 6, kBlue, true);
  // Across the gorge its far side, in the haze; at the bottom the river foams between the rocks.
  CliffWall(t, {{120, 20}, {128, 50}, {122, 80}, {130, 119}}, false, kGray);
  // The water starts at x 96, left of the near cliff's edge at this height, so the cliff painted
  // later meets it without a gap.
  t.Box(96, 104, 161, 119, kNight);
  // Because x grows by 7, x % 3 runs 2, 0, 1, which staggers the foam over rows 112, 106 and 109
  // instead of one straight line.
  for (int x = 98; x < 161; x += 7) t.Line({double(x), 106.0 + (x % 3) * 3}, {x + 4.0, 106.0 + (x % 3) * 3}, kWhite);
  // The near face, sheer, with the plank road clinging to it on beams driven into the rock.
  CliffWall(t, {{104, 0}, {112, 30}, {106, 62}, {116, 92}, {108, 119}}, true, kEarth);
  // The road's height at x, climbing to the right from 86 at x 0 to about 66 at x 118. Beams,
  // posts, deck, rail, soldiers and standards all take their rows from it, so a new slope needs
  // changing only here.
  auto road = [](double x) { return 86 - x * 0.17; };
  for (double x = 4; x < 116; x += 12) {
    // Each beam slants down and back to the left from the deck's underside. The deck is painted
    // after the beams and posts and covers their joints.
    t.Line({x, road(x) + 3}, {x - 7, road(x) + 15}, kUmber, 1.5);
    t.Line({x, road(x) - 1}, {x, road(x) - 8}, kUmber);
  }
  t.Polygon({{0, road(0) - 1}, {118, road(118) - 1}, {118, road(118) + 3}, {0, road(0) + 3}}, kEarth);
  t.Line({0, road(0) + 3}, {118, road(118) + 3}, kBlack);
  t.Line({0, road(0) - 8}, {118, road(118) - 8}, kUmber);
  for (int x = 24; x < 112; x += 11) SmallSoldier(t, x, int(road(x)), kRed, false);
  // Both 57 and 101 are stops of the soldier loop above (24 + 3 * 11 and 24 + 7 * 11), so each
  // standard rises over a man.
  Standard(t, {57, road(57) - 10}, 14, kRed, kGold);
  Standard(t, {101, road(101) - 10}, 14, kRed, kGold);
  t.Caption("桟道");
}

void PaintMountainAdvance(Tile& t) {
  DaySky(t, 60);
  Clouds(t, 10, 24, 81);
  DistantRange(t, 60);
  Mountain(t, -30, 70, 84, 12, 34, kGray, false);
  Mountain(t, 96, 200, 84, 150, 30, kGray, false);
  Meadow(t, 60, 82);
  // The same two mountains again, because the meadow from row 60 has covered their lower slopes.
  // Keep the arguments equal to the first pair, or the earlier outlines may show behind these. The
  // second meadow then hides their feet.
  Mountain(t, -30, 70, 84, 12, 34, kGray, false);
  Mountain(t, 96, 200, 84, 150, 30, kGray, false);
  Meadow(t, 80, 83);
  Hill(t, 80, 72, 60, 80, Ink(kGrass, kPine, 4));
  Pine(t, 14, 100, 20);
  Pine(t, 146, 104, 22);
  Column(t, {6, 114}, {120, 82}, 6, kRed, 5);
  t.Caption("進撃");
}

void PaintSharpPeaks(Tile& t) {
  DaySky(t, 119);
  // Far needles in the haze, near ones in grey rock, mist drifting between them.
  for (int k = 0; k < 6; ++k) {
    // The remainder varies the heights without random numbers: 60, 67, 74, 81, 88 and 65 pixels
    // for k = 0 to 5.
    const double x = 12 + k * 28, h = 60 + (k * 37) % 30;
    t.Polygon({{x - 12, 100}, {x - 3, 100 - h * 0.6}, {x, 100 - h}, {x + 4, 100 - h * 0.7}, {x + 12, 100}},
              Ink(kSky, kBlue, 8), kNoEdge);
  }
  t.Ellipse(40, 72, 40, 5, Ink(kWhite, kSky, 6), kNoEdge);
  t.Ellipse(130, 66, 36, 4, Ink(kWhite, kSky, 6), kNoEdge);
  Peak(t, 22, 119, 34, 100);
  Peak(t, 60, 119, 26, 78);
  Peak(t, 96, 119, 36, 108);
  Peak(t, 138, 119, 30, 88);
  Pine(t, 56, 56, 10);
  Pine(t, 104, 40, 9);
  // This bank of mist comes after the peaks and drifts across them, while the two before them stay
  // behind.
  t.Ellipse(80, 92, 60, 4, Ink(kWhite, kSky, 8), kNoEdge);
  // A rocky shelf at their feet where the army picks its way along.
  t.Polygon({{0, 108}, {40, 104}, {90, 110}, {130, 104}, {161, 108}, {161, 119}, {0, 119}}, Ink(kUmber, kGray, 6));
  Column(t, {6, 116}, {70, 112}, 6, kRed, 4);
  Column(t, {98, 116}, {156, 113}, 6, kRed, 4);
}

void PaintBeneathWall(Tile& t) {
  DaySky(t, 44);
  CityWall(t, 0, 161, 40, 88);
  GateTower(t, 80, 40, 88, 44);
  // The steps at 56, 72, 88 and 104 are left out to keep the gate tower around x 80 clear, leaving
  // three defenders on each side.
  for (int x = 8; x < 161; x += 16)
    if (x < 56 || x > 104) SmallSoldier(t, x, 36, kBlue, false);
  Earth(t, 88, 101);
  // Ladders against the wall and the attackers at its foot.
  for (int x : {26, 126}) {
    t.Line({double(x), 110}, {x + 8.0, 38}, kUmber);
    t.Line({x + 6.0, 110}, {x + 14.0, 38}, kUmber);
    // The rungs follow the lean of the rails, which move 8 pixels right over 72 rows: 8.6 rows up
    // needs about 0.9 to the right.
    for (int k = 0; k < 8; ++k) t.Line({x + 1.0 + k * 0.9, 104.0 - k * 8.6}, {x + 6.5 + k * 0.9, 104.0 - k * 8.6}, kUmber);
  }
  // One climber on each ladder. At row 74 the first ladder's rails are at x 30 and 36, and this
  // man is placed between them at 33.
  SmallSoldier(t, 33, 74, kRed);
  SmallSoldier(t, 131, 60, kRed);
  Troops(t, 4, 158, 116, 3, kRed, false, 5, 102);
}

void PaintRiverBattle(Tile& t) {
  DaySky(t, 40);
  Clouds(t, 6, 20, 111);
  Hill(t, 40, 30, 60, 41, Ink(kGrass, kBlue, 6));
  Hill(t, 130, 33, 50, 41, Ink(kGrass, kBlue, 8));
  River(t, 40, 112);
  WarBoat(t, 112, 74, 44, kEarth, kBlue, true);
  SmallSoldier(t, 100, 60, kBlue, true);
  SmallSoldier(t, 122, 60, kBlue, true);
  WarBoat(t, 50, 104, 56, kWhite, kRed, false);
  SmallSoldier(t, 36, 87, kRed);
  SmallSoldier(t, 62, 86, kRed);
  // Four strokes in one rising line, from (70, 70) up to (96, 58), in the space between the two
  // boats.
  for (int i = 0; i < 4; ++i) t.Line({70.0 + i * 6, 70.0 - i * 3}, {78.0 + i * 6, 67.0 - i * 3}, kBlack);
  t.Caption("水上戦");
}

void PaintRollingHills(Tile& t) {
  DaySky(t, 50);
  Clouds(t, 8, 30, 121);
  // Depth is shown by colour: the far hills mix blue with sky, the middle ones grass with pine,
  // and the nearest is plain grass.
  Hill(t, 30, 34, 60, 56, Ink(kBlue, kSky, 4));
  Hill(t, 130, 38, 60, 56, Ink(kBlue, kSky, 6));
  Meadow(t, 54, 122);
  Hill(t, 10, 62, 60, 90, Ink(kGrass, kPine, 3));
  Hill(t, 140, 58, 70, 96, Ink(kGrass, kPine, 5));
  Hill(t, 70, 80, 60, 119, kGrass);
  Tree(t, 18, 76, 16);
  Tree(t, 142, 72, 18);
  Tree(t, 150, 78, 14);
  Troops(t, 40, 104, 98, 4, kRed, false, 4, 123);
}

void PaintValley(Tile& t) {
  DaySky(t, 40);
  Mountain(t, 40, 130, 50, 84, 16, kBlue, true);
  // The lower corners of both cliffs, such as (46, 90) and (62, 119), are repeated in the valley
  // floor polygon below. Move them together, or the floor will no longer meet the rock.
  CliffWall(t, {{54, 0}, {48, 30}, {58, 60}, {46, 90}, {62, 119}}, true, kUmber);
  CliffWall(t, {{106, 0}, {114, 28}, {102, 56}, {112, 88}, {98, 119}}, false, kUmber);
  // The valley floor between the cliffs, a path along it.
  t.Polygon({{58, 50}, {103, 50}, {112, 88}, {98, 119}, {62, 119}, {46, 90}}, Ink(kGrass, kEarth, 6), kNoEdge);
  t.Polygon({{78, 50}, {82, 50}, {88, 119}, {72, 119}}, kEarth, kNoEdge);
  Column(t, {80, 114}, {81, 62}, 7, kRed, 3);
  t.Caption("谷間");
}

void PaintHills(Tile& t) {
  DaySky(t, 46);
  Clouds(t, 22, 34, 141);
  Meadow(t, 46, 142);
  Hill(t, 28, 50, 50, 80, Ink(kGrass, kPine, 4));
  Hill(t, 128, 44, 60, 84, Ink(kGrass, kPine, 6));
  Hill(t, 76, 66, 70, 108, kGrass);
  Hill(t, 20, 96, 50, 119, Ink(kGrass, kPine, 2));
  Tree(t, 126, 46, 12);
  // Red faces right and blue faces left across the gap between x 100 and 114; the blue ranks stand
  // higher and fewer deep, which sets them further off.
  Troops(t, 52, 100, 72, 3, kRed, false, 4, 143);
  Troops(t, 114, 144, 52, 2, kBlue, true, 3, 144);
  t.Caption("丘陵");
}

void PaintPlain(Tile& t) {
  DaySky(t, 44);
  Clouds(t, 20, 34, 151);
  Hill(t, 50, 38, 80, 45, Ink(kBlue, kSky, 8));
  // Row 44 is shared by the sky's limit, the top of the meadow and the far end of the road, so the
  // horizon moves only if all three change.
  Meadow(t, 44, 152);
  // A road runs across the plain towards the horizon.
  t.Polygon({{70, 119}, {92, 119}, {84, 44}, {81, 44}}, Ink(kEarth, kGrass, 3), kNoEdge);
  Troops(t, 6, 56, 76, 3, kRed, false, 4, 153);
  Troops(t, 108, 156, 66, 2, kBlue, true, 4, 154);
  Tree(t, 140, 100, 16);
  t.Caption("平原");
}

void PaintWindingRoad(Tile& t) {
  DaySky(t, 44);
  DistantRange(t, 46);
  Meadow(t, 46, 181);
  Mountain(t, -40, 70, 119, 10, 36, kGray, false);
  Mountain(t, 90, 210, 119, 150, 30, kGray, false);
  // The road winds up between the two mountains.
  t.Polyline({{86, 119}, {62, 104}, {96, 88}, {72, 74}, {88, 62}, {82, 52}}, kEarth, 5);
  // One column for each leg of the road, its ends set inside the bends. Men face along their own
  // leg: left, right, then left again. Only the middle column has standards, at its second and
  // fourth man.
  Column(t, {80, 114}, {66, 105}, 6, kRed, 0);
  Column(t, {72, 101}, {92, 90}, 6, kRed, 2);
  Column(t, {90, 86}, {76, 76}, 6, kRed, 0);
  Pine(t, 28, 104, 16);
  Pine(t, 132, 108, 18);
}

void PaintWallDefenders(Tile& t) {
  DaySky(t, 70);
  Clouds(t, 6, 24, 191);
  // Defenders stand along the battlements, standards above them, archers between.
  for (int k = 0; k < 7; ++k) {
    const double x = 14 + k * 22;
    if (k % 3 == 1) Standard(t, {x + 6, 72}, 48, kBlue, kWhite);
    // Even figures shoot to the right and odd ones stand facing left. Their feet are at row 80,
    // below the wall's top at 76, so the wall must be painted after them to hide their legs.
    FootSoldier(t, Place{x, 80, 1.1, k % 2 == 1}, kBlueArmy, k % 2 ? Stance::Stand : Stance::Shoot);
  }
  CityWall(t, 0, 161, 76, 119);
}

void PaintMountainBands(Tile& t) {
  DaySky(t, 48);
  DistantRange(t, 40);
  // The mountainside, a path zigzagging up it, and small bands of men along the way.
  t.Polygon({{0, 36}, {50, 30}, {110, 46}, {161, 40}, {161, 119}, {0, 119}}, Ink(kGrass, kUmber, 6));
  t.Polyline({{20, 119}, {120, 96}, {40, 74}, {130, 56}, {90, 44}}, kEarth, 3);
  // Each point lies within three pixels of the zigzag path: at x 50 its first leg is at 119 - 30 *
  // 0.23, about row 112. If the path moves, these must follow.
  for (Pt p : {Pt{50, 112}, Pt{96, 100}, Pt{72, 80}, Pt{108, 60}}) {
    for (int k = 0; k < 3; ++k) SmallSoldier(t, int(p.x) + k * 6, int(p.y) - k, kRed, false);
  }
  Pine(t, 14, 80, 18);
  Pine(t, 148, 92, 20);
  Pine(t, 136, 72, 14);
}

void PaintDrivingRain(Tile& t) {
  t.Gradient(0, 70, kGray, kSilver);
  Mountain(t, -20, 80, 80, 30, 30, kGray, false);
  Mountain(t, 40, 150, 86, 100, 24, kGray, false);
  Mountain(t, 110, 200, 90, 150, 40, kGray, false);
  t.Polygon({{0, 88}, {40, 80}, {90, 92}, {130, 84}, {161, 90}, {161, 119}, {0, 119}}, Ink(kPine, kGray, 6));
  Pine(t, 26, 104, 16);
  Pine(t, 120, 110, 18);
  // Rain comes last so that it falls across the mountains and trees alike.
  Rain(t, 341, 150);
}

}  // namespace artgen::tiles
