// The stratagems: the night attack, the ambush, fire, falling rocks, panic, and talks in the camp.
#include "resources/artgen/battle_tiles.h"

#include <algorithm>
#include <cmath>

#include "resources/artgen/battle_tiles_figures.h"
#include "resources/artgen/battle_tiles_scenery.h"

namespace artgen::tiles {

namespace {

// An exclamation mark over a startled head.
void Alarm(Tile& t, double x, double y, double size) {
  t.Polygon({{x - size * 0.3, y - size}, {x + size * 0.3, y - size}, {x + size * 0.1, y - size * 0.25},
             {x - size * 0.1, y - size * 0.25}},
            kGold);
  t.Box(int(x - size * 0.14), int(y - size * 0.12), int(x + size * 0.16) + 1, int(y + size * 0.16) + 1, kBlack);
  t.Box(int(x - size * 0.14) + 1, int(y - size * 0.12) + 1, int(x + size * 0.16), int(y + size * 0.16), kGold);
  // Strokes of surprise around the mark.
  t.Line({x - size * 0.6, y - size * 0.9}, {x - size * 0.9, y - size * 1.2}, kWhite);
  t.Line({x + size * 0.6, y - size * 0.9}, {x + size * 0.9, y - size * 1.2}, kWhite);
}

// Rings spreading out from a struck gong.
void SoundRings(Tile& t, double x, double y, int rings) {
  for (int k = 1; k <= rings; ++k) {
    const double r = 6.0 + k * 5;
    for (int i = -4; i <= 4; ++i) {
      const double a0 = i * 0.16, a1 = (i + 1) * 0.16;
      if (i % 2) continue;
      t.Line({x + r * std::cos(a0), y + r * std::sin(a0)}, {x + r * std::cos(a1), y + r * std::sin(a1)}, kWhite);
    }
  }
}

void Boulder(Tile& t, double x, double y, double r) {
  t.Ellipse(x, y, r, r * 0.85, kGray);
  t.Ellipse(x - r * 0.3, y - r * 0.3, r * 0.35, r * 0.25, kSilver, kNoEdge);
  // Streaks above the boulder show its fall.
  t.Line({x - r * 0.5, y - r * 1.2}, {x - r * 0.5, y - r * 2.4}, kWhite);
  t.Line({x + r * 0.4, y - r * 1.1}, {x + r * 0.4, y - r * 2.0}, kWhite);
}

void Smoke(Tile& t, double x, double y, double size, std::uint32_t seed) {
  Scatter s(seed);
  for (int i = 0; i < 6; ++i)
    t.Ellipse(x + s.Next(int(size)) - size / 2, y - i * size * 0.5, size * (0.5 + i * 0.1), size * 0.4,
              Ink(kGray, kBlack, 4 + i), kNoEdge);
}

}  // namespace

void PaintNightAttack(Tile& t) {
  // A dark hall by torchlight: back wall, columns, a floor of boards.
  t.Box(0, 0, 161, 84, Ink(kMaroon, kBlack, 9));
  t.Box(0, 0, 161, 8, kBlack);
  for (int x = 8; x < 161; x += 38) {
    t.Box(x, 8, x + 8, 84, Ink(kRed, kMaroon, 10));
    t.Box(x + 6, 8, x + 8, 84, kBlack);
  }
  t.Box(0, 84, 161, 119, Ink(kUmber, kBlack, 8));
  for (int y = 88; y < 119; y += 6) t.Box(0, y, 161, y + 1, kBlack);
  // A torch on the second column throws a warm light around it.
  t.Ellipse(54, 44, 20, 18, Ink(kMaroon, kFlame, 4), kNoEdge);
  t.Box(51, 46, 57, 50, kUmber);
  Flame(t, 54, 47, 8, 14);
  // Attackers rush in from the left; the guard at the right is caught by surprise.
  FootSoldier(t, Place{24, 112, 1.35, false}, kDarkArmy, Stance::Charge);
  FootSoldier(t, Place{56, 106, 1.15, false}, kDarkArmy, Stance::Charge);
  FootSoldier(t, Place{128, 112, 1.35, true}, kBlueArmy, Stance::Startled);
  Alarm(t, 132, 58, 11);
  // A table knocked over.
  t.Polygon({{96, 110}, {112, 98}, {116, 102}, {100, 114}}, kUmber);
}

void PaintAmbush(Tile& t) {
  DaySky(t, 48);
  Clouds(t, 8, 20, 221);
  Meadow(t, 48, 222);
  // The road below, where the enemy marches on unawares.
  t.Box(0, 100, 161, 108, Ink(kEarth, kGrass, 2));
  for (int x = 6; x < 161; x += 7) SmallSoldier(t, x, 106, kBlue, false);
  // Men rise over the crest of the hill, standards up, and a gong sounds.
  // The crest of the hill, as Hill draws it.
  auto crest = [](double x) {
    const double c = std::clamp((100 - x) / 70, -1.0, 1.0);
    return 96 - 36 * std::pow(std::sqrt(1 - c * c), 0.7);
  };
  for (int x = 46; x < 156; x += 7) SmallSoldier(t, x, int(crest(x)) + 3, kRed, true);
  for (int x : {60, 92, 124}) Standard(t, {double(x), crest(x) + 2}, 24, kRed, kGold, true);
  Hill(t, 100, 60, 70, 96, Ink(kGrass, kPine, 6));
  t.Line({18, 92}, {18, 58}, kUmber, 2);
  t.Line({42, 92}, {42, 58}, kUmber, 2);
  t.Line({14, 58}, {46, 58}, kUmber, 2);
  t.Ellipse(30, 72, 10, 10, kGold, kUmber);
  t.Ellipse(30, 72, 5, 5, kFlame, kNoEdge);
  FootSoldier(t, Place{10, 98, 0.9, false}, kRedArmy, Stance::Startled);
  SoundRings(t, 30, 72, 3);
}

void PaintFire(Tile& t) {
  t.Gradient(0, 60, kNight, kMaroon);
  t.Gradient(60, 90, kMaroon, kFlame);
  Earth(t, 90, 231);
  Smoke(t, 50, 40, 14, 232);
  Smoke(t, 118, 34, 16, 233);
  Tent(t, 30, 96, 20, 64, kEarth);
  Tent(t, 128, 98, 22, 62, kEarth);
  Tent(t, 80, 92, 18, 66, kSilver);
  Flame(t, 30, 96, 36, 44);
  Flame(t, 128, 98, 40, 52);
  Flame(t, 80, 104, 56, 70);
  FootSoldier(t, Place{56, 116, 0.9, true}, kBlueArmy, Stance::Flee);
  FootSoldier(t, Place{108, 118, 0.9, false}, kBlueArmy, Stance::Flee);
}

void PaintFallingRocks(Tile& t) {
  DaySky(t, 30);
  CliffWall(t, {{44, 0}, {38, 40}, {50, 80}, {40, 119}}, true, kUmber);
  CliffWall(t, {{118, 0}, {124, 36}, {112, 76}, {122, 119}}, false, kUmber);
  t.Polygon({{44, 0}, {118, 0}, {124, 36}, {112, 76}, {122, 119}, {40, 119}, {50, 80}, {38, 40}},
            Ink(kEarth, kGrass, 4), kNoEdge);
  Boulder(t, 66, 26, 9);
  Boulder(t, 98, 46, 7);
  Boulder(t, 80, 66, 11);
  FootSoldier(t, Place{62, 112, 0.95, false}, kBlueArmy, Stance::Startled);
  FootSoldier(t, Place{90, 114, 0.95, true}, kBlueArmy, Stance::Fallen);
  FootSoldier(t, Place{104, 108, 0.9, true}, kBlueArmy, Stance::Flee);
}

void PaintStartled(Tile& t) {
  DuskSky(t, 70);
  Earth(t, 70, 271);
  Tent(t, 20, 78, 26, 44, kEarth);
  Tent(t, 140, 80, 24, 48, kEarth);
  FootSoldier(t, Place{40, 116, 1.6, false}, kBlueArmy, Stance::Startled);
  FootSoldier(t, Place{82, 112, 1.45, true}, kBlueArmy, Stance::Startled);
  FootSoldier(t, Place{122, 118, 1.6, true}, kBlueArmy, Stance::Flee);
  Alarm(t, 44, 58, 11);
  Alarm(t, 80, 58, 11);
  // Arrows come down among them out of the dusk.
  for (int k = 0; k < 5; ++k) {
    const double x = 10 + k * 34, y = 92 + (k % 2) * 14;
    t.Line({x, y}, {x + 4, y - 10}, kBlack);
    t.Line({x + 4, y - 10}, {x + 5, y - 12}, kWhite);
  }
}

void PaintEnvoy(Tile& t) {
  // Inside the commander's tent: cloth walls with their folds, a rug on the ground.
  t.Box(0, 0, 161, 88, kEarth);
  for (int x = 6; x < 161; x += 14) t.Line({double(x), 0}, {double(x), 88}, Ink(kEarth, kUmber, 10));
  t.Polygon({{0, 0}, {161, 0}, {161, 10}, {80, 22}, {0, 10}}, kMaroon);
  t.Box(0, 88, 161, 119, kUmber);
  t.Polygon({{20, 116}, {140, 116}, {126, 92}, {34, 92}}, kRed);
  t.Polygon({{30, 112}, {130, 112}, {120, 96}, {40, 96}}, Ink(kRed, kGold, 3), kNoEdge);
  Standard(t, {146, 96}, 70, kRed, kGold, true);
  Official(t, Place{120, 100, 2.0, true}, kRed, Bearing::Seated);
  Official(t, Place{56, 108, 1.9, false}, kBlue, Bearing::Bow);
  t.Caption("交渉");
}

}  // namespace artgen::tiles
