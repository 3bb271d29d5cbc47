// The event pictures: councils, the court, audiences, talents, ceremonies, treasures and downfall.
#include "resources/artgen/battle_tiles.h"

#include <cmath>
#include <string>

#include "resources/artgen/battle_tiles_figures.h"
#include "resources/artgen/battle_tiles_scenery.h"

namespace artgen::tiles {

namespace {

// The back of a hall: a wall of red columns and a painted screen in the middle.
void HallInterior(Tile& t, int floor) {
  t.Box(0, 0, 161, floor, kMaroon);
  for (int x = 4; x < 161; x += 26) {
    t.Box(x, 0, x + 6, floor, kRed);
    t.Box(x + 5, 0, x + 6, floor, kBlack);
  }
  t.Box(0, 0, 161, 6, kPine);
  t.Box(0, 6, 161, 7, kGold);
  t.Box(0, floor, 161, 119, Ink(kUmber, kEarth, 5));
  for (int y = floor + 4; y < 119; y += 7) t.Box(0, y, 161, y + 1, kUmber);
}

void Screen(Tile& t, int left, int top, int right, int bottom) {
  t.Box(left - 2, top - 2, right + 2, bottom, kUmber);
  t.Box(left, top, right, bottom, kEarth);
  // A painted landscape on the screen: far mountains and a sun.
  Mountain(t, left + 2, left + (right - left) * 0.6, bottom - 2, left + (right - left) * 0.3, top + 6, kPine, false);
  Mountain(t, left + (right - left) * 0.4, right - 2, bottom - 2, left + (right - left) * 0.7, top + 10, kPine, false);
  t.Ellipse(right - 8, top + 7, 3, 3, kRed, kNoEdge);
  for (int x = left + (right - left) / 3; x < right; x += (right - left) / 3) t.Box(x, top, x + 1, bottom, kUmber);
}

void Coin(Tile& t, double x, double y, double r) {
  t.Ellipse(x, y, r, r * 0.6, kGold, kFlame);
  t.Box(int(x) - 1, int(y) - 1, int(x) + 1, int(y) + 1, kFlame);
}

// A boat-shaped ingot of gold.
void Ingot(Tile& t, double x, double y, double w) {
  t.Polygon({{x - w, y - w * 0.5}, {x - w * 0.5, y}, {x + w * 0.5, y}, {x + w, y - w * 0.5}, {x + w * 0.4, y - w * 0.3},
             {x, y - w * 0.6}, {x - w * 0.4, y - w * 0.3}},
            kGold, kUmber);
  t.Line({x - w * 0.3, y - w * 0.25}, {x + w * 0.3, y - w * 0.25}, kWhite);
}

void Gem(Tile& t, double x, double y, double r, Colour c) {
  t.Polygon({{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}}, c, kBlack);
  t.Plot(int(x - r * 0.3), int(y - r * 0.3), kWhite);
}

void Sparkle(Tile& t, double x, double y, double r) {
  t.Line({x - r, y}, {x + r, y}, kWhite);
  t.Line({x, y - r}, {x, y + r}, kWhite);
}

}  // namespace

void PaintCouncil(Tile& t) {
  HallInterior(t, 56);
  Screen(t, 56, 14, 106, 46);
  // The ruler at the head of the table, his ministers along both sides.
  Official(t, Place{81, 60, 1.1, false}, kRed, Bearing::Seated);
  t.Polygon({{58, 62}, {104, 62}, {128, 112}, {34, 112}}, kUmber);
  t.Polygon({{60, 63}, {102, 63}, {124, 109}, {38, 109}}, Ink(kUmber, kEarth, 6), kNoEdge);
  for (int k = 0; k < 3; ++k) {
    const double y = 74 + k * 16, spread = 26 + k * 8.5;
    Official(t, Place{81 - spread - 6, y + 6, 0.95 + k * 0.1, false}, k % 2 ? kPine : kBlue, Bearing::Seated);
    Official(t, Place{81 + spread + 6, y + 6, 0.95 + k * 0.1, true}, k % 2 ? kBlue : kPine, Bearing::Seated);
  }
  // Scrolls and a brush stand on the table.
  t.Box(74, 78, 88, 81, kWhite);
  t.Box(72, 94, 92, 97, kWhite);
  t.Caption("会議");
}

void PaintImperialPalace(Tile& t) {
  DaySky(t, 80);
  Clouds(t, 24, 34, 301);
  // Side halls, the great hall, and the wide stairs before it.
  PalaceHall(t, 0, 34, 92, 34);
  PalaceHall(t, 127, 161, 92, 34);
  PalaceHall(t, 36, 125, 96, 70);
  t.Box(0, 96, 161, 119, kSilver);
  for (int y = 100; y < 119; y += 5) t.Box(0, y, 161, y + 1, kGray);
  t.Polygon({{66, 96}, {95, 96}, {104, 119}, {57, 119}}, kWhite, kGray);
  t.Caption("帝都宮中");
}

void PaintAfterBattle(Tile& t) {
  DuskSky(t, 56);
  Hill(t, 40, 48, 80, 57, Ink(kUmber, kMaroon, 6));
  Hill(t, 140, 50, 50, 57, Ink(kUmber, kMaroon, 8));
  Earth(t, 56, 311);
  // What is left on the field: broken spears, arrows stuck in the ground, a fallen standard.
  for (int k = 0; k < 6; ++k) {
    const double x = 14 + k * 25, y = 76 + (k % 3) * 12;
    t.Line({x, y}, {x + 4 - (k % 2) * 8, y - 14}, kUmber, 1.2);
  }
  for (int k = 0; k < 9; ++k) {
    const double x = 8 + k * 17, y = 100 + (k % 2) * 9;
    t.Line({x, y}, {x + 3, y - 7}, kBlack);
    t.Plot(int(x) + 3, int(y) - 8, kWhite);
  }
  t.Line({70, 110}, {104, 92}, kUmber, 1.5);
  t.Polygon({{104, 92}, {116, 90}, {118, 100}, {108, 103}}, kRed);
  t.Ellipse(130, 110, 10, 3, kGray, kBlack);  // a dropped shield
  t.Caption("戦後処理");
}

void PaintAudience(Tile& t) {
  // The ruler sits on a dais at the left under a canopy; the visitor kneels before him at the right,
  // the ruler's adviser stands at the side. The negotiation scenes write the envoy's score by the
  // visitor, the ruler's above his head and the adviser's beside him.
  HallInterior(t, 70);
  t.Box(0, 56, 70, 70, kGold);
  t.Box(0, 56, 70, 58, kFlame);
  for (int k = 0; k < 3; ++k) t.Box(0, 62 + k * 4, 74 + k * 4, 66 + k * 4, k % 2 ? kGray : kSilver);
  t.Box(6, 8, 62, 14, kGold);
  t.Polygon({{6, 14}, {62, 14}, {58, 24}, {10, 24}}, kRed);
  Official(t, Place{34, 58, 1.45, false}, kGold, Bearing::Seated);
  Official(t, Place{112, 112, 1.7, true}, kBlue, Bearing::Kneel);
  Official(t, Place{138, 84, 1.25, true}, kPine, Bearing::Stand);
}

void PaintStargazer(Tile& t) {
  NightSky(t, 119, 331);
  // Falling stars streak across the sky.
  for (int k = 0; k < 4; ++k) {
    const double x = 20 + k * 34, y = 8 + (k % 2) * 18;
    t.Line({x, y}, {x + 20, y + 10}, Ink(kSky, kNight, 6));
    t.Line({x + 12, y + 6}, {x + 20, y + 10}, kWhite);
    t.Plot(int(x) + 21, int(y) + 10, kGold);
  }
  t.Ellipse(30, 26, 7, 7, kGold, kNoEdge);
  t.Ellipse(33, 24, 6, 6, kNight, kNoEdge);  // a thin moon
  Mountain(t, -20, 90, 119, 30, 84, kNight, false);
  CliffWall(t, {{96, 119}, {100, 96}, {110, 84}, {161, 82}}, false, kNight);
  Pine(t, 150, 84, 16);
  Official(t, Place{124, 84, 1.3, true}, kSilver, Bearing::Stand);
}

void PaintCeremony(Tile& t) {
  DaySky(t, 40);
  PalaceHall(t, 30, 131, 60, 50);
  // The courtyard: paved stone, a red carpet to the hall, the army drawn up on either side.
  t.Box(0, 60, 161, 119, Ink(kSilver, kGray, 4));
  t.Polygon({{72, 60}, {89, 60}, {100, 119}, {61, 119}}, kRed, kMaroon);
  for (int row = 0; row < 5; ++row) {
    const int y = 70 + row * 10;
    for (int x = 4 + row; x < 58 - row * 3; x += 6) SmallSoldier(t, x, y, kRed, false);
    for (int x = 104 + row * 3; x < 158 - row; x += 6) SmallSoldier(t, x, y, kRed, true);
  }
  for (int x : {14, 44, 118, 148}) Standard(t, {double(x), 66}, 22, kRed, kGold, x > 80);
}

void PaintTreasureMap(Tile& t) {
  t.Fill(Ink(kUmber, kBlack, 6));
  // The scroll's paper between its two rollers.
  t.Box(16, 14, 146, 106, kEarth);
  t.Box(18, 16, 144, 104, Ink(kEarth, kGold, 4));
  t.Box(16, 14, 146, 15, kUmber);
  t.Box(16, 105, 146, 106, kUmber);
  for (int x : {8, 146}) {
    t.Box(x, 10, x + 8, 110, kMaroon);
    t.Box(x + 1, 11, x + 3, 109, kRed);
    t.Box(x - 1, 6, x + 9, 10, kGold);
    t.Box(x - 1, 110, x + 9, 114, kGold);
  }
  // The map: a river, mountains, a walled city, and a dotted way to the mark.
  t.Polyline({{20, 40}, {44, 48}, {60, 44}, {80, 58}, {100, 60}, {124, 78}, {144, 82}}, kBlue, 2);
  for (int k = 0; k < 4; ++k) {
    const double x = 36 + k * 14, y = 82 - (k % 2) * 4;
    t.Polygon({{x - 6, y}, {x, y - 9}, {x + 6, y}}, Ink(kEarth, kUmber, 8), kUmber);
  }
  t.Box(100, 26, 116, 38, kEarth);
  t.Box(100, 26, 116, 27, kUmber);
  t.Box(100, 37, 116, 38, kUmber);
  t.Box(100, 26, 101, 38, kUmber);
  t.Box(115, 26, 116, 38, kUmber);
  for (int k = 0; k < 8; ++k) t.Box(40 + k * 8, 64 - k * 3, 43 + k * 8, 66 - k * 3, kRed);
  t.Line({118, 34}, {128, 44}, kRed, 2.5);
  t.Line({128, 34}, {118, 44}, kRed, 2.5);
}

void PaintTreasureHeap(Tile& t) {
  t.Fill(Ink(kNight, kUmber, 6));
  t.Ellipse(80, 66, 70, 40, Ink(kUmber, kMaroon, 5), kNoEdge);  // the light on the heap
  // An open chest behind the heap, a vase beside it.
  t.Box(88, 40, 140, 72, kMaroon);
  t.Polygon({{88, 40}, {140, 40}, {136, 20}, {92, 20}}, kRed);
  for (int x : {96, 130}) t.Box(x, 20, x + 3, 72, kGold);
  t.Box(88, 54, 140, 57, kGold);
  t.Ellipse(30, 58, 12, 16, kWhite, kBlack);
  t.Box(25, 38, 35, 44, kWhite);
  t.Ellipse(30, 58, 8, 6, kBlue, kNoEdge);
  // The heap of coins, ingots and jewels.
  Scatter s(371);
  for (int k = 0; k < 60; ++k) {
    const double x = 20 + s.Next(124), y = 78 + s.Next(36) - std::abs(x - 82) / 5;
    Coin(t, x, y, 4);
  }
  Ingot(t, 60, 84, 8);
  Ingot(t, 100, 80, 9);
  Ingot(t, 124, 98, 7);
  Gem(t, 76, 76, 4, kRed);
  Gem(t, 44, 96, 3.5, kBlue);
  Gem(t, 112, 64, 3.5, kPine);
  Gem(t, 92, 102, 4, kRed);
  for (int k = 0; k < 5; ++k) Sparkle(t, 30 + k * 26, 70 + (k % 2) * 16, 3);
}

void PaintDownfall(Tile& t) {
  t.Fill(kSilver);
  platform::Font font;
  font.face = std::string(platform::kMinchoFace);
  font.size = 44;
  font.bold = true;
  const int width = t.TextWidth("滅亡", font);
  t.Text((161 - width) / 2 + 3, 27, "滅亡", font, kGray);
  t.Text((161 - width) / 2, 24, "滅亡", font, kRed, kMaroon);
}

}  // namespace artgen::tiles
