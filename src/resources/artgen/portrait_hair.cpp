// Hair and beards: the hair under or beside the headgear, the knot of a bare head, and the
// moustaches and beards from a short stubble to a beard that reaches the chest.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "resources/artgen/colour_mix.h"
#include "resources/artgen/portrait_parts.h"

namespace artgen::portrait {

namespace {

using platform::Bitmap;
using platform::Color;
using platform::Rgb;

Color HairLine(Color hair) { return Mix(Shade(hair, 0.55), kInk, 0.4); }
Color HairLight(Color hair) { return Mix(hair, platform::clWhite, 0.28); }

// The part of the face below the cheekbones, pushed out a little and lowered by `drop` at the
// chin; `spikes` makes its edge ragged.
std::vector<Vec> BeardShape(const Head& head, double drop, double spikes) {
  const std::vector<Vec> face = FaceOutline(head);
  const Vec centre{head.cx, head.nose};
  std::vector<Vec> outer;
  for (Vec p : face) {
    if (p.y < head.eye + 9) continue;
    const Vec d = p - centre;
    const double length = std::hypot(d.x, d.y);
    const double below = std::max(0.0, (p.y - head.mouth) / (head.chin - head.mouth));
    Vec q = p + d * (1.6 / length);
    q.y += drop * below * below;
    outer.push_back(q);
  }
  // The outline runs round from the top of the face: put the left half first, so that the beard
  // goes down the left cheek, under the chin and up the right one.
  std::vector<Vec> ordered;
  for (Vec p : outer)
    if (p.x < head.cx) ordered.push_back(p);
  std::vector<Vec> right;
  for (Vec p : outer)
    if (p.x >= head.cx) right.push_back(p);
  std::sort(ordered.begin(), ordered.end(), [](Vec a, Vec b) { return a.y < b.y; });
  std::sort(right.begin(), right.end(), [](Vec a, Vec b) { return a.y > b.y; });
  ordered.insert(ordered.end(), right.begin(), right.end());
  if (spikes > 0) {
    std::vector<Vec> ragged = ResamplePath(ordered, 3);
    for (std::size_t i = 0; i < ragged.size(); i += 2) {
      const Vec d = ragged[i] - centre;
      ragged[i] = ragged[i] + d * (spikes / std::hypot(d.x, d.y));
    }
    ordered = ragged;
  }
  // The top edge: from the right cheek under the nose to the left cheek.
  const double c = head.cheek - 4.5;
  const Vec top[] = {{head.cx + c, head.nose + 0.5}, {head.cx + 5, head.nose + 2.3}, {head.cx, head.nose + 2.8},
                     {head.cx - 5, head.nose + 2.3}, {head.cx - c, head.nose + 0.5}};
  ordered.insert(ordered.end(), std::begin(top), std::end(top));
  return ordered;
}

// Combed lines down a beard: light on a dark beard, dark on a light one.
void Strands(Bitmap& cell, const Look& look, const Head& head, double bottom, int count) {
  const Color strand = platform::RedOf(look.hair) < 90 ? HairLight(look.hair) : Shade(look.hair, 0.75);
  for (int i = 0; i < count; ++i) {
    const double x = head.cx - 9 + 18.0 * i / std::max(1, count - 1);
    const Vec line[] = {{x, head.mouth + 3}, {head.cx + (x - head.cx) * 0.6, bottom}};
    StrokePath(cell, line, strand);
  }
}

void Moustache(Bitmap& cell, const Look& look, const Head& head, double droop, double thick) {
  for (int side : {-1, 1}) {
    const double s = side * head.k;
    const Vec wing[] = {{head.cx, head.nose + 2.4},
                        {head.cx + s * 5, head.nose + 2.6},
                        {head.cx + s * 8.5, head.mouth + droop * 0.4},
                        {head.cx + s * 9.5, head.mouth + droop},
                        {head.cx + s * 7, head.mouth - 0.5 + droop * 0.3},
                        {head.cx + s * 1.5, head.nose + 2.4 + thick}};
    DrawPolygon(cell, wing, look.hair, HairLine(look.hair));
  }
}

void Goatee(Bitmap& cell, const Look& look, const Head& head, double length, double width) {
  width *= head.k;
  const Vec tuft[] = {{head.cx - width, head.mouth + 3},  {head.cx + width, head.mouth + 3},
                      {head.cx + width * 0.8, head.chin + 1}, {head.cx + 0.8, head.chin + length},
                      {head.cx - 0.8, head.chin + length},  {head.cx - width * 0.8, head.chin + 1}};
  DrawPolygon(cell, tuft, look.hair, HairLine(look.hair));
}

// The lips showing through a full beard.
void Lips(Bitmap& cell, const Look& look, const Head& head) {
  FillEllipse(cell, {head.cx, head.mouth + 0.8}, 5 * head.k, 2.2, Mix(look.skin, Rgb(150, 70, 60), 0.35));
}

}  // namespace

void PaintHair(Bitmap& cell, const Look& look, const Head& head) {
  if (look.hat == Hat::Bald) {
    // A shaven crown: the skin shines, the hair is a shadow at the sides.
    FillEllipse(cell, {head.cx - 6, head.top + 7}, 5, 3, Mix(look.skin, platform::clWhite, 0.35));
    for (int side : {-1, 1}) {
      const Vec side_hair[] = {{head.cx + side * (head.temple - 1), head.hairline - 2},
                               {head.cx + side * (head.temple + 0.8), head.hairline - 2},
                               {head.cx + side * (head.cheek + 0.3), head.eye + 2},
                               {head.cx + side * (head.cheek - 2.5), head.eye + 2}};
      FillPolygon(cell, side_hair, Mix(look.skin, look.hair, 0.45));
    }
    return;
  }
  const std::vector<Vec> face = FaceOutline(head);
  const Vec centre{head.cx, head.hairline + 12};
  std::vector<Vec> cap;
  for (Vec p : face)
    if (p.y <= head.hairline + 1) {
      const Vec d = p - centre;
      cap.push_back(p + d * (1.8 / std::hypot(d.x, d.y)));
    }
  // The outline starts at the top: rotate so that the cap runs from the left temple over the top
  // to the right temple, then close it along the hairline.
  std::sort(cap.begin(), cap.end(), [&](Vec a, Vec b) {
    return std::atan2(a.y - centre.y, a.x - centre.x) < std::atan2(b.y - centre.y, b.x - centre.x);
  });
  const Vec hairline[] = {{head.cx + head.temple + 1.5, head.hairline + 3}, {head.cx + 6, head.hairline + 0.5},
                          {head.cx, head.hairline + 1.8}, {head.cx - 6, head.hairline + 0.5},
                          {head.cx - head.temple - 1.5, head.hairline + 3}};
  cap.insert(cap.end(), std::begin(hairline), std::end(hairline));
  DrawPolygon(cell, cap, look.hair, HairLine(look.hair));
  // Sideburns in front of the ears.
  for (int side : {-1, 1}) {
    const Vec burn[] = {{head.cx + side * (head.temple - 3), head.hairline + 1},
                        {head.cx + side * (head.temple + 1.5), head.hairline + 1},
                        {head.cx + side * (head.cheek + 0.5), head.eye},
                        {head.cx + side * (head.cheek - 1.5), head.eye - 1}};
    DrawPolygon(cell, burn, look.hair, HairLine(look.hair));
  }
  // Combed strands and the sheen of the hair.
  for (int i = -2; i <= 2; ++i) {
    const Vec strand[] = {{head.cx + i * 2.5, head.top + 2}, {head.cx + i * 5.5, head.hairline}};
    StrokePath(cell, strand, Shade(look.hair, 0.7));
  }
  StrokeLine(cell, {head.cx - 9, head.top + 6}, {head.cx - 3, head.top + 3}, HairLight(look.hair));
  if (look.hat == Hat::Topknot) {
    const std::vector<Vec> knot = EllipsePoints({head.cx, head.top - 3}, 6.5, 5, 20);
    DrawPolygon(cell, knot, look.hair, HairLine(look.hair));
    StrokeLine(cell, {head.cx - 3, head.top - 5}, {head.cx + 1, head.top - 6}, HairLight(look.hair));
    const Vec ribbon[] = {{head.cx - 6.5, head.top - 0.5}, {head.cx + 6.5, head.top - 0.5},
                          {head.cx + 6, head.top + 2.5}, {head.cx - 6, head.top + 2.5}};
    DrawPolygon(cell, ribbon, look.hat_colour, kInk);
  }
}

bool BeardCoversMouth(Beard beard) {
  return beard == Beard::Full || beard == Beard::Long || beard == Beard::Bushy || beard == Beard::Forked;
}

void PaintBeard(Bitmap& cell, const Look& look, const Head& head) {
  const Color line = HairLine(look.hair);
  switch (look.beard) {
    case Beard::None:
      return;
    case Beard::Stubble: {
      // Short bristles, every other pixel of the jaw.
      const std::vector<Vec> jaw = BeardShape(head, 0, 0);
      const Color bristle = Mix(look.skin, look.hair, 0.5);
      for (int y = int(head.nose + 3); y <= int(head.chin + 2); ++y)
        for (int x = int(head.cx - head.cheek); x <= int(head.cx + head.cheek); ++x)
          if ((x + y) % 2 == 0 && Inside(jaw, {x + 0.5, y + 0.5})) cell.SetPixel(x, y, bristle);
      PaintMouth(cell, look, head);
      return;
    }
    case Beard::Moustache:
      Moustache(cell, look, head, 2.5, 1.6);
      return;
    case Beard::Goatee:
      Moustache(cell, look, head, 2.5, 1.6);
      Goatee(cell, look, head, 7, 3.2);
      return;
    case Beard::Whiskers:
      // A thin moustache falling past the mouth and a wisp of beard from the chin.
      Moustache(cell, look, head, 6, 1.0);
      for (int i = -1; i <= 1; ++i) {
        const Vec wisp[] = {{head.cx + i * 1.5, head.mouth + 3}, {head.cx + i * 1.8, head.chin + 4},
                            {head.cx + i * 0.8, head.chin + 15 - std::abs(i) * 3}};
        StrokePath(cell, SmoothCurve(wisp, false, 4), i == 0 ? look.hair : Shade(look.hair, 0.8));
      }
      StrokeLine(cell, {head.cx - 2.5, head.mouth + 3}, {head.cx + 2.5, head.mouth + 3}, look.hair);
      return;
    case Beard::Full:
    case Beard::Bushy: {
      const bool bushy = look.beard == Beard::Bushy;
      const std::vector<Vec> beard = BeardShape(head, bushy ? 9 : 7, bushy ? 3 : 0);
      DrawPolygon(cell, beard, look.hair, line);
      Strands(cell, look, head, head.chin + 5, 5);
      break;
    }
    case Beard::Long: {
      const std::vector<Vec> beard = BeardShape(head, 6, 0);
      const Vec tail[] = {{head.cx - head.jaw * 0.8, head.mouth + 3}, {head.cx - 10, head.chin + 8},
                          {head.cx - 6, head.chin + 20}, {head.cx, head.chin + 30},
                          {head.cx + 6, head.chin + 20}, {head.cx + 10, head.chin + 8},
                          {head.cx + head.jaw * 0.8, head.mouth + 3}};
      const std::vector<Vec> smooth_tail = SmoothCurve(tail, false, 5);
      DrawPolygon(cell, smooth_tail, look.hair, line);
      DrawPolygon(cell, beard, look.hair, line);
      FillPolygon(cell, smooth_tail, look.hair);
      Strands(cell, look, head, head.chin + 26, 6);
      break;
    }
    case Beard::Forked: {
      for (int side : {-1, 1}) {
        const Vec fork[] = {{head.cx + side * 1, head.chin}, {head.cx + side * 8, head.chin + 2},
                            {head.cx + side * 6, head.chin + 16}, {head.cx + side * 2.5, head.chin + 9}};
        DrawPolygon(cell, fork, look.hair, line);
      }
      DrawPolygon(cell, BeardShape(head, 5, 0), look.hair, line);
      Strands(cell, look, head, head.chin + 4, 4);
      break;
    }
  }
  Lips(cell, look, head);
  PaintMouth(cell, look, head);
  Moustache(cell, look, head, 3, 1.8);
}

}  // namespace artgen::portrait
