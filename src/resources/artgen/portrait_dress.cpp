// What surrounds the head: the backdrop, the band of followers behind a rebel, the neck and
// shoulders in robe, court dress, armour, rough cloth, furs or a hermit's robe, and the things held
// before the chest.
#include <cmath>

#include "resources/artgen/colour_mix.h"
#include "resources/artgen/portrait_parts.h"

namespace artgen::portrait {

namespace {

using platform::Bitmap;
using platform::Color;
using platform::Rgb;

// Paints all that surrounds the head straight into the portrait cell. Nothing is kept between
// calls, so the order of painting alone decides what lies in front: the backdrop, then the
// followers, the body, and last the things held before the chest. PaintDress fills one shoulder
// outline in the robe colour whatever the dress, then lays the collar, plates, embroidery or fur
// of the chosen dress over it. The neck and chest pieces follow the centre of the Head, while the
// followers, the fan and the outer shoulders sit at fixed places in the cell.
constexpr Color kUnderRobe = Rgb(236, 230, 212);

// Y grows downwards, so `spread` lifts the outer shoulder points: with 3, the point at x 8 goes
// from y 97 to 94 and the one at x 24 from 92 to 90.5. The two points beside the neck follow the
// head and are not lifted.
std::vector<Vec> Shoulders(const Head& h, double spread) {
  const Vec points[] = {{-2, 122},
                        {0, 106 - spread},
                        {8, 97 - spread},
                        {24, 92 - spread * 0.5},
                        {h.cx - 12, 90},
                        {h.cx + 12, 90},
                        {76, 92 - spread * 0.5},
                        {92, 97 - spread},
                        {100, 106 - spread},
                        {102, 122}};
  return SmoothCurve(points, false, 5);
}

// Fill with the right side in shadow and an outline.
void ShadedFill(Bitmap& cell, std::span<const Vec> shape, Color colour, double split) {
  FillPolygon(cell, shape, colour);
  std::vector<Vec> right;
  // Points left of `split` are pulled onto the vertical line x = split, where they enclose no
  // area, so what remains of the shape is its right part. With split 66 the point (24, 92) becomes
  // (66, 92).
  for (Vec p : shape) right.push_back({std::max(p.x, split), p.y});
  FillPolygon(cell, right, Shade(colour, 0.8));
  // The outline comes last, since both fills would cover parts of it.
  OutlinePolygon(cell, shape, kInk);
}

void Band(Bitmap& cell, Vec from, Vec to, double width, Color colour) {
  const Vec d = to - from;
  const double len = std::hypot(d.x, d.y);
  // The normal of the line, half a width long, gives the four corners. For a run of (-11, 20) and
  // width 5 it is about (2.2, 1.2). The two ends must differ, or the length is zero and the
  // division breaks down.
  const Vec n{d.y / len * width / 2, -d.x / len * width / 2};
  const Vec band[] = {from + n, to + n, to - n, from - n};
  DrawPolygon(cell, band, colour, kInk);
}

// The crossed collar of a robe: the white under-robe in the opening, the left lapel over the right.
void Collar(Bitmap& cell, const Look& look, const Head& h, double width) {
  const Vec opening[] = {{h.cx - 11, 89}, {h.cx + 11, 89}, {h.cx + 2, 110}, {h.cx - 2, 110}};
  FillPolygon(cell, opening, kUnderRobe);
  Band(cell, {h.cx + 10, 88}, {h.cx - 1, 108}, width, look.robe_trim);
  // Painted second, so that it covers the other lapel where the two cross.
  Band(cell, {h.cx - 10, 88}, {h.cx + 12, 122}, width, look.robe_trim);
}

// Rows of lacquered plates, each row shifted by half a plate.
void Lamellae(Bitmap& cell, std::span<const Vec> shape, Color metal, double top, double bottom) {
  ShadedFill(cell, shape, metal, 62);
  // The seam below each row: with top 96 and bottom 122 the lines fall at y 99, 103 and so on to
  // 119.
  for (double y = top + 3; y < bottom; y += 4) {
    for (double x = 0; x < 100; x += 1)
      if (Inside(shape, {x + 0.5, y + 0.5})) cell.SetPixel(int(x), int(y), Shade(metal, 0.62));
    // The first seam is at top + 3, which gives row 0; the next, at top + 7, gives row 1.
    const int row = int((y - top) / 4);
    for (double x = (row % 2) * 2.5; x < 100; x += 5)
      if (Inside(shape, {x + 0.5, y - 1.5})) cell.SetPixel(int(x), int(y - 2), Shade(metal, 0.7));
  }
}

void Armour(Bitmap& cell, const Look& look, const Head& h) {
  const Color metal = look.robe_trim;
  // The scarf at the neck.
  const Vec scarf[] = {{h.cx - 13, 88}, {h.cx + 13, 88}, {h.cx + 15, 97}, {h.cx - 15, 97}};
  // Under armour the two robe colours change roles: `robe` dyes the scarf and `robe_trim` is the
  // metal. The plates start at y 96 and so cover the scarf's lower edge at 97.
  DrawPolygon(cell, scarf, look.robe, kInk);
  const Vec chest[] = {{h.cx - 17, 96}, {h.cx + 17, 96}, {h.cx + 20, 122}, {h.cx - 20, 122}};
  Lamellae(cell, chest, metal, 96, 122);
  for (int side : {-1, 1}) {
    const double s = side;
    const Vec pauldron[] = {{h.cx + s * 16, 122}, {h.cx + s * 14, 100}, {h.cx + s * 22, 93}, {h.cx + s * 36, 94},
                            {h.cx + s * 46, 103}, {h.cx + s * 49, 116}, {h.cx + s * 44, 122}};
    const std::vector<Vec> shape = SmoothCurve(pauldron, true, 4);
    // The plates on the right are darker from the start, in keeping with the light from the left.
    Lamellae(cell, shape, side < 0 ? metal : Shade(metal, 0.85), 93, 122);
  }
  // The round mirror that guards the heart.
  FillEllipse(cell, {h.cx, 110}, 6.5, 6, kInk);
  FillEllipse(cell, {h.cx, 110}, 5.5, 5, Mix(metal, kGold, 0.6));
  FillEllipse(cell, {h.cx - 1.5, 108.5}, 2, 1.5, Mix(kGold, platform::clWhite, 0.5));
}

// Stitches small motifs at y 96, 103, 110 and 117. As the step is 7, y / 7 changes between odd and
// even from row to row, which shifts alternate rows by 4 pixels.
void Embroidery(Bitmap& cell, std::span<const Vec> shape, Color colour) {
  for (int y = 96; y < 120; y += 7)
    for (int x = (y / 7 % 2) * 4; x < 100; x += 8)
      if (Inside(shape, {x + 0.5, y + 0.5})) {
        // Just this first pixel was tested against the shape; the other two may reach one pixel
        // past its edge.
        cell.SetPixel(x, y, colour);
        cell.SetPixel(x + 1, y, colour);
        cell.SetPixel(x, y + 1, Shade(colour, 0.7));
      }
}

void FurCollar(Bitmap& cell, const Look& look, const Head& h) {
  std::vector<Vec> fur;
  // The upper edge, a shallow arc from left to right that rises 3 pixels in the middle.
  for (int i = 0; i <= 16; ++i) fur.push_back({h.cx - 26 + i * 52 / 16.0, 89 - 3 * std::sin(3.14159 * i / 16)});
  // Back from right to left to close the ring; odd points hang 3 pixels lower, which gives the
  // tufted edge.
  for (int i = 16; i >= 0; --i) fur.push_back({h.cx - 26 + i * 52 / 16.0, 101 + (i % 2 ? 3.0 : 0.0)});
  ShadedFill(cell, fur, look.robe_trim, h.cx + 10);
}

}  // namespace

void PaintBackdrop(Bitmap& cell, const Look& look) {
  const Color top = Mix(look.backdrop, platform::clWhite, 0.55), bottom = Shade(look.backdrop, 0.82);
  for (int y = 0; y < cell.Height(); ++y) {
    // Runs from 0 in the first row to 1 in the last, so the cell must be more than one row high.
    const Color c = Mix(top, bottom, double(y) / (cell.Height() - 1));
    for (int x = 0; x < cell.Width(); ++x) cell.SetPixel(x, y, c);
  }
}

void PaintCrowd(Bitmap& cell, const Look& look) {
  if (!(look.marks & kCrowd)) return;
  // Two of the band behind the leader, fainter, with their spears.
  for (int side : {-1, 1}) {
    // The followers stand at x 12 and 88, whatever the leader's head is like.
    const double x = 50 + side * 38;
    // Mixing with the backdrop makes the figures recede behind the leader.
    const Color body = Mix(look.robe, look.backdrop, 0.45), skin = Mix(look.skin, look.backdrop, 0.45);
    // The spear goes first so that the head and turban cover its shaft; its tip at y 20 stands
    // clear of the turban, whose top is at y 38.
    StrokeLine(cell, {x - side * 4, 121}, {x - side * 2, 28}, Mix(Rgb(110, 80, 50), look.backdrop, 0.4), 2);
    const Vec tip[] = {{x - side * 2, 20}, {x - side * 0, 29}, {x - side * 4, 29}};
    DrawPolygon(cell, tip, Mix(Rgb(190, 196, 208), look.backdrop, 0.3), Mix(kInk, look.backdrop, 0.4));
    const Vec shoulders[] = {{x - 20, 121}, {x - 16, 86}, {x, 78}, {x + 16, 86}, {x + 20, 121}};
    FillPolygon(cell, SmoothCurve(shoulders, false, 4), body);
    FillEllipse(cell, {x, 56}, 11, 13, skin);
    const Color features = Mix(kInk, look.backdrop, 0.45);
    for (int eye : {-1, 1}) FillEllipse(cell, {x + eye * 4.5, 56}, 1.2, 1.2, features);
    StrokeLine(cell, {x - 3, 63}, {x + 3, 63}, features);
    const Vec turban[] = {{x - 12, 54}, {x - 11, 44}, {x, 38}, {x + 11, 44}, {x + 12, 54}, {x, 50}};
    FillPolygon(cell, SmoothCurve(turban, true, 4), Mix(look.hat_colour, look.backdrop, 0.3));
  }
}

void PaintDress(Bitmap& cell, const Look& look, const Head& h) {
  // The neck starts 8 pixels above the chin, so that no gap is left once the face is painted over
  // it.
  const Vec neck[] = {{h.cx - 7.5, h.chin - 8}, {h.cx + 7.5, h.chin - 8}, {h.cx + 9.5, 102}, {h.cx - 9.5, 102}};
  FillPolygon(cell, neck, Shade(look.skin, 0.78));
  const double spread = look.dress == Dress::Hermit || look.dress == Dress::CourtRobe ? 3 : 0;
  const std::vector<Vec> body = Shoulders(h, spread);
  // This also covers the lower neck, which is why the dresses below paint their own opening at the
  // throat.
  ShadedFill(cell, body, look.robe, h.cx + 16);
  switch (look.dress) {
    case Dress::Armour:
      Armour(cell, look, h);
      break;
    case Dress::Robe:
    case Dress::Hermit:
      Collar(cell, look, h, 5);
      StrokeLine(cell, {18, 104}, {22, 121}, Shade(look.robe, 0.7));
      StrokeLine(cell, {80, 104}, {76, 121}, Shade(look.robe, 0.6));
      break;
    case Dress::CourtRobe:
      // Before the collar, so that the broad lapels hide the motifs beneath them.
      Embroidery(cell, body, Mix(look.robe_trim, look.robe, 0.3));
      Collar(cell, look, h, 7);
      break;
    case Dress::Rough: {
      const Vec opening[] = {{h.cx - 10, 89}, {h.cx + 10, 89}, {h.cx, 108}};
      // Bare skin instead of a white under-robe.
      FillPolygon(cell, opening, Shade(look.skin, 0.72));
      Band(cell, {h.cx + 9, 88}, {h.cx, 108}, 3, look.robe_trim);
      Band(cell, {h.cx - 9, 88}, {h.cx + 2, 110}, 3, look.robe_trim);
      const Vec patch[] = {{16, 106}, {27, 104}, {28, 113}, {17, 115}};
      DrawPolygon(cell, patch, Mix(look.robe, Rgb(120, 100, 70), 0.5), kInk);
      break;
    }
    case Dress::Fur:
      Collar(cell, look, h, 4);
      FurCollar(cell, look, h);
      break;
  }
}

void PaintProps(Bitmap& cell, const Look& look, const Head&) {
  if (!(look.marks & kFeatherFan)) return;
  // The white feather fan, held up before the left of the chest.
  const Vec centre{25, 93};
  std::vector<Vec> fan;
  for (int i = 0; i < 24; ++i) {
    const double a = 2 * 3.14159265358979 * i / 24;
    const double rx = 12, ry = 16, tilt = -0.35;
    const Vec p{std::cos(a) * rx, std::sin(a) * ry};
    // Turns the ellipse by about 20 degrees so that its top leans left. Its lowest point lands
    // near (30.5, 108), which is where `grip` is set.
    fan.push_back(centre + Vec{p.x * std::cos(tilt) - p.y * std::sin(tilt), p.x * std::sin(tilt) + p.y * std::cos(tilt)});
  }
  DrawPolygon(cell, fan, Rgb(244, 244, 238), Rgb(120, 124, 136));
  const Vec grip{31, 108};
  // Eight ribs from the grip, each stopping a fifth of the way short of the rim.
  for (int i = 0; i < 24; i += 3) StrokeLine(cell, grip, fan[std::size_t(i)] + (grip - fan[std::size_t(i)]) * 0.2, Rgb(188, 192, 204));
  StrokeLine(cell, grip, {36, 121}, Rgb(120, 80, 40), 3);
  // A sleeve in the robe colour, painted over the handle so that the fan seems to be held.
  FillEllipse(cell, {36, 118}, 8, 5, look.robe);
  OutlinePolygon(cell, EllipsePoints({36, 118}, 8, 5, 20), kInk);
}

}  // namespace artgen::portrait
