// The duels and the field of battle: commanders on horseback, charges and routs.
#include "resources/artgen/battle_tiles.h"

#include <cmath>
#include <vector>

#include "resources/artgen/battle_tiles_figures.h"
#include "resources/artgen/battle_tiles_scenery.h"

namespace artgen::tiles {

namespace {

// Puffs of dust thrown up behind galloping hooves.
void Dust(Tile& t, double x, double y, double size, std::uint32_t seed) {
  Scatter s(seed);
  for (int i = 0; i < 5; ++i) {
    const double dx = s.Next(int(size * 2)) - size, dy = s.Next(int(size / 2 + 1));
    t.Ellipse(x + dx, y - dy, size * 0.45, size * 0.3, Ink(kEarth, kWhite, 5), kNoEdge);
  }
}

// Short strokes that show a quick movement.
void Swish(Tile& t, double x, double y, double length, int count, bool leftward) {
  for (int i = 0; i < count; ++i) {
    const double yy = y + i * 4, xx = x + (i % 2) * 3;
    t.Line({xx, yy}, {xx + (leftward ? length : -length), yy}, kWhite);
  }
}

// A jagged star of light where two weapons meet.
void Impact(Tile& t, double x, double y, double r) {
  std::vector<Pt> star;
  for (int i = 0; i < 16; ++i) {
    const double a = 3.14159265358979 * i / 8, rr = i % 2 ? r * 0.42 : r;
    star.push_back({x + rr * std::cos(a), y + rr * std::sin(a)});
  }
  t.Polygon(star, kGold, kFlame);
  t.Ellipse(x, y, r * 0.28, r * 0.28, kWhite, kNoEdge);
}

void PlainField(Tile& t, int horizon, std::uint32_t seed) {
  DaySky(t, horizon);
  Clouds(t, 8, horizon - 14, seed);
  Hill(t, 30, horizon - 8, 45, horizon + 1, Ink(kBlue, kSky, 6));
  Hill(t, 125, horizon - 11, 55, horizon + 1, Ink(kBlue, kSky, 4));
  Meadow(t, horizon, seed + 1);
}

}  // namespace

void PaintRallyingCommander(Tile& t) {
  PlainField(t, 56, 11);
  // The army fills the right half, spears raised, standards flying; the front rank cheers.
  Troops(t, 68, 160, 70, 4, kRed, true, 4, 12);
  for (int k = 0; k < 5; ++k)
    FootSoldier(t, Place{78.0 + k * 17, 96.0 + (k % 2) * 4, 0.95, true}, kRedArmy,
                k % 2 ? Stance::Startled : Stance::Stand);
  Standard(t, {150, 92}, 46, kRed, kGold, true);
  Standard(t, {104, 86}, 40, kGold, kRed, true);
  Horseman(t, Place{38, 113, 1.45, false}, kRedArmy, Arms::Sword, Gait::Rear, kWhite);
}

void PaintDuelChallenge(Tile& t) {
  PlainField(t, 52, 21);
  Troops(t, 0, 34, 66, 2, kRed, false, 3, 22);
  Troops(t, 128, 160, 66, 2, kBlue, true, 3, 23);
  Dust(t, 20, 106, 9, 24);
  Dust(t, 140, 106, 9, 25);
  Horseman(t, Place{40, 108, 1.2, false}, kRedArmy, Arms::Lance, Gait::Gallop, kUmber);
  Horseman(t, Place{121, 108, 1.2, true}, kBlueArmy, Arms::Halberd, Gait::Gallop, kGray);
  Impact(t, 81, 64, 6);
  t.Caption("一騎打ち受け");
}

void PaintVanguardPair(Tile& t) {
  PlainField(t, 54, 31);
  Troops(t, 0, 60, 70, 3, kRed, false, 3, 32);
  Standard(t, {57, 84}, 40, kRed, kGold);
  Horseman(t, Place{84, 96, 0.95, false}, kRedArmy, Arms::Fan, Gait::Gallop, kWhite);
  Horseman(t, Place{104, 115, 1.1, false}, kRedArmy, Arms::Spear, Gait::Gallop, kUmber);
  t.Caption("先鋒の文武");
}

void PaintMightyBlow(Tile& t) {
  t.Gradient(0, 70, kMaroon, kFlame);
  Earth(t, 70, 41);
  Hill(t, 80, 62, 90, 71, Ink(kMaroon, kUmber, 8));
  Dust(t, 80, 112, 12, 42);
  // The halberd comes down on the spear the other rider holds up across his head.
  Horseman(t, Place{108, 116, 1.3, true}, kBlueArmy, Arms::None, Gait::Rear, kGray);
  const Place guard{108, 116 - 1.3 * 3, 1.3, true};
  Shaft(t, guard(-2, -50), guard(26, -43), kUmber, 1.8);
  Horseman(t, Place{46, 116, 1.35, false}, kRedArmy, Arms::Halberd, Gait::Stand, kUmber);
  Impact(t, 75, 50, 10);
  Swish(t, 60, 14, 12, 3, false);
  t.Caption("強打");
}

void PaintFeint(Tile& t) {
  PlainField(t, 50, 51);
  Dust(t, 150, 108, 8, 52);
  Horseman(t, Place{128, 112, 1.2, true}, kBlueArmy, Arms::Spear, Gait::Rear, kGray);
  Horseman(t, Place{44, 112, 1.25, false}, kRedArmy, Arms::Thrust, Gait::Stand, kUmber);
  // The feint: a thrust that stops short, and the dodge beside it.
  for (int i = 0; i < 3; ++i) t.Line({94.0 + i * 4, 62.0 + i * 5}, {100.0 + i * 4, 60.0 + i * 5}, kWhite);
  Swish(t, 150, 58, 10, 3, true);
  t.Caption("牽制");
}

void PaintArchery(Tile& t) {
  PlainField(t, 60, 61);
  Troops(t, 110, 160, 74, 2, kBlue, true, 3, 62);
  Horseman(t, Place{132, 100, 0.8, true}, kBlueArmy, Arms::Spear, Gait::Gallop, kGray);
  Horseman(t, Place{40, 110, 1.3, false}, kRedArmy, Arms::Bow, Gait::Stand, kUmber);
  // Arrows already in flight towards the enemy.
  for (int i = 0; i < 3; ++i) {
    const double x = 80 + i * 11, y = 64 + i * 4;
    t.Line({x, y}, {x + 9, y + 1}, kBlack);
    t.Plot(int(x + 9), int(y + 1), kWhite);
    t.Line({x, y - 1}, {x + 2, y}, kWhite);
  }
  t.Caption("弓術");
}

void PaintFlankAttack(Tile& t) {
  PlainField(t, 40, 161);
  // The enemy faces left in a deep block; our horsemen fall on its right side.
  for (int row = 0; row < 5; ++row)
    for (int x = 16 + (row % 2) * 3; x < 112; x += 7) SmallSoldier(t, x, 58 + row * 6, kBlue, true);
  Standard(t, {40, 56}, 14, kBlue, kWhite, true);
  Standard(t, {82, 56}, 14, kBlue, kWhite, true);
  for (int k = 0; k < 6; ++k) SmallRider(t, 150 - k * 6 + (k % 2) * 3, 112 - k * 6, kRed, true);
  t.Polygon({{138, 104}, {124, 88}, {128, 86}, {116, 80}, {114, 94}, {118, 91}, {132, 107}}, kRed, kBlack);
  t.Caption("側面攻撃");
}

void PaintBreakthrough(Tile& t) {
  PlainField(t, 42, 171);
  // Two wings of the enemy line, pushed apart by a wedge of riders driving through the middle.
  for (int row = 0; row < 3; ++row) {
    for (int x = 4 + row * 2; x < 56 - row * 4; x += 6) SmallSoldier(t, x, 62 + row * 6, kBlue, false);
    for (int x = 108 + row * 4; x < 158; x += 6) SmallSoldier(t, x, 62 + row * 6, kBlue, true);
  }
  Standard(t, {20, 58}, 14, kBlue, kWhite);
  Standard(t, {140, 58}, 14, kBlue, kWhite, true);
  // The wedge: its point already through the line, the rest following behind.
  const int wedge[][2] = {{80, 66}, {72, 76}, {88, 76}, {64, 86}, {80, 86}, {96, 86}, {70, 98}, {90, 98}};
  for (const auto& r : wedge) SmallRider(t, r[0], r[1], kRed, false);
  FootSoldier(t, Place{58, 80, 0.7, true}, kBlueArmy, Stance::Fallen);
  FootSoldier(t, Place{106, 82, 0.7, false}, kBlueArmy, Stance::Fallen);
  t.Polygon({{75, 118}, {75, 106}, {68, 106}, {80, 96}, {92, 106}, {85, 106}, {85, 118}}, kRed, kBlack);
  t.Caption("中央突破");
}

void PaintPursuit(Tile& t) {
  PlainField(t, 58, 211);
  Dust(t, 90, 104, 8, 212);
  Dust(t, 18, 110, 10, 213);
  Horseman(t, Place{118, 100, 0.95, false}, kBlueArmy, Arms::None, Gait::Gallop, kGray);
  Horseman(t, Place{46, 112, 1.1, false}, kRedArmy, Arms::Sword, Gait::Gallop, kUmber);
  Swish(t, 92, 70, 12, 3, false);
  Swish(t, 24, 76, 12, 3, false);
}

void PaintDisorder(Tile& t) {
  PlainField(t, 48, 241);
  Troops(t, 2, 62, 84, 5, kRed, false, 3, 242);
  // The enemy breaks: men turn and run, standards fall, some lie on the ground.
  FootSoldier(t, Place{92, 96, 0.85, false}, kBlueArmy, Stance::Fallen);
  FootSoldier(t, Place{84, 84, 0.8, false}, kBlueArmy, Stance::Startled);
  FootSoldier(t, Place{110, 80, 0.8, false}, kBlueArmy, Stance::Flee);
  FootSoldier(t, Place{128, 92, 0.85, false}, kBlueArmy, Stance::Flee);
  FootSoldier(t, Place{146, 78, 0.75, false}, kBlueArmy, Stance::Flee);
  FootSoldier(t, Place{132, 110, 0.85, false}, kBlueArmy, Stance::Fallen);
  t.Line({100, 112}, {122, 100}, kUmber, 1.5);
  t.Polygon({{122, 100}, {130, 97}, {133, 103}, {125, 106}}, kBlue);
  t.Line({100, 66}, {114, 54}, kUmber, 1.2);
  t.Polygon({{114, 54}, {120, 52}, {121, 58}, {116, 59}}, kBlue);
}

}  // namespace artgen::tiles
