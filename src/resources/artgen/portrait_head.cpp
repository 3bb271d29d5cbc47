// The head of a portrait: its shape, the skin with its shading, the ears, eyes, brows, nose and
// mouth, the lines of age and the marks some faces carry.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "resources/artgen/colour_mix.h"
#include "resources/artgen/portrait_parts.h"

namespace artgen::portrait {

namespace {

using platform::Bitmap;
using platform::Color;
using platform::Rgb;

// Builds the head from a set of measurements and paints it in layers. HeadOf turns the face type
// and age of a Look into a Head, and the painters measure from its centre, eye, nose, mouth and
// chin lines, so a change there moves the features with it. PaintFace lays down ears, skin and
// shadow and has to come before PaintFeatures, which adds eyes, brows, nose, wrinkles and marks on
// top. PaintMouth stands apart because PaintBeard also calls it, to set the mouth on top of the
// hair. FaceOutline and Inside serve the hair and beard code too.
constexpr Color kEyeWhite = Rgb(246, 242, 232), kIris = Rgb(52, 34, 24), kGreenIris = Rgb(40, 120, 72);
// The lips in a full beard, in portrait_hair.cpp, use the same red written out as numbers; change
// both together to keep them alike.
constexpr Color kLip = Rgb(150, 70, 60), kMouthInside = Rgb(96, 28, 28);

Color SkinShadow(const Look& look) { return Shade(look.skin, 0.8); }
Color SkinLine(const Look& look) { return Mix(Shade(look.skin, 0.5), kInk, 0.3); }

// Measures of an eye for a head of scale 1. All but `look` and `lid` are multiplied by the head's
// scale and by 1.1 when painted. StyleOf fills the fields by position, so their order matters.
struct EyeStyle {
  double up, down;  // heights of the upper and lower lid curves
  double slant;     // the outer corner lies this much higher
  double iris;      // radius
  double look;      // the iris moves this much towards the outer corner
  int lid;          // thickness of the upper lid line
};

EyeStyle StyleOf(Eyes eyes) {
  switch (eyes) {
    case Eyes::Wide: return {2.7, 2.0, 0.4, 2.1, 0, 1};
    case Eyes::Narrow: return {1.4, 0.8, 0.4, 1.6, 0, 2};
    case Eyes::Fierce: return {2.3, 1.5, 2.2, 1.7, 0, 2};
    // A negative slant puts the outer corner below the inner one.
    case Eyes::Gentle: return {2.3, 1.5, -1.3, 2.0, 0, 1};
    case Eyes::Sly: return {1.5, 0.9, 1.9, 1.5, 1.2, 2};
    case Eyes::Glaring: return {3.0, 2.6, 1.0, 1.5, 0, 1};
  }
  // An eye without a case of its own gets this level, open shape.
  return {2.5, 2.0, 0, 2, 0, 1};
}

// The almond of one eye; side -1 is the left of the picture.
std::vector<Vec> EyeOutline(const Head& head, const EyeStyle& style, int side, std::vector<Vec>* upper) {
  const double k = head.k * 1.1;
  // Distance of the eye from the middle of the face. Wider cheeks push the eyes apart: at scale 1
  // it is 9.65 for a cheek of 24 and 7.9 for one of 19.
  const double spread = 8.6 * head.k + (head.cheek - 21) * 0.35;
  const Vec inner{head.cx + side * (spread - 4 * k), head.eye};
  const Vec outer{head.cx + side * (spread + 4.2 * k), head.eye - style.slant * k};
  std::vector<Vec> top, bottom;
  for (int i = 0; i <= 8; ++i) {
    // The bump is zero at both ends, so the two lids meet in the corners.
    const double t = i / 8.0, bump = std::sin(std::numbers::pi * t);
    const Vec p = inner + (outer - inner) * t;
    top.push_back({p.x, p.y - style.up * k * bump});
    bottom.push_back({p.x, p.y + style.down * k * bump});
  }
  if (upper) *upper = top;
  std::vector<Vec> almond = top;
  // The lower lid is added backwards without its two end points, which the upper lid already
  // holds. That makes 9 + 7 = 16 points in a ring, an order PaintEye relies on to find the lower
  // lid again.
  for (auto it = bottom.rbegin() + 1; it + 1 != bottom.rend(); ++it) almond.push_back(*it);
  return almond;
}

void PaintEye(Bitmap& cell, const Look& look, const Head& head, int side) {
  const EyeStyle style = StyleOf(look.eyes);
  std::vector<Vec> upper;
  const std::vector<Vec> almond = EyeOutline(head, style, side, &upper);
  FillPolygon(cell, almond, kEyeWhite);
  Vec centre{};
  for (Vec p : upper) centre = centre + p * (1.0 / static_cast<double>(upper.size()));
  // The average above is kept for x alone; in height the iris sits midway between the two corners,
  // or the arch of the upper lid would pull it up.
  centre.y = head.eye - style.slant * head.k * 1.1 / 2 + 0.2;
  centre.x += side * style.look;
  const double iris_radius = style.iris * head.k * 1.1;
  const Color iris = (look.marks & kGreenEyes) ? kGreenIris : kIris;
  // The box of 4 pixels each way must hold the whole iris. The largest, 2.1 at scale 1, comes to a
  // radius of 2.31.
  for (int y = int(centre.y - 4); y <= int(centre.y + 4); ++y)
    for (int x = int(centre.x - 4); x <= int(centre.x + 4); ++x) {
      const Vec p{x + 0.5, y + 0.5};
      // The lids cut off the iris, which is what makes narrow eyes look half closed.
      if (!Inside(almond, p)) continue;
      const double d = std::hypot(p.x - centre.x, p.y - centre.y);
      if (d <= iris_radius) cell.SetPixel(x, y, d <= iris_radius * 0.5 ? platform::clBlack : iris);
    }
  cell.SetPixel(int(centre.x - 1), int(centre.y - 1), platform::clWhite);
  // After the iris and its highlight, so that the lid line lies over both.
  StrokePath(cell, upper, kInk, style.lid);
  // The lower lid, faint.
  std::vector<Vec> lower;
  // Of the 16 points the first 9 are the upper lid, so 9 to 15 are the lower one without its
  // corners.
  for (std::size_t i = almond.size() / 2 + 1; i < almond.size(); ++i) lower.push_back(almond[i]);
  StrokePath(cell, lower, SkinLine(look));
  // The test needs the Age values to be declared from young to old.
  if (look.age >= Age::Elder) {
    // Bags under the eyes.
    std::vector<Vec> bag;
    for (Vec p : lower) bag.push_back({p.x, p.y + 2.2});
    StrokePath(cell, bag, SkinShadow(look));
  }
}

// Paints one brow as a tapering, arched strip. Y grows downwards, so adding to `inner_y` lowers
// the end by the nose: for angry brows it drops 2.8 while the outer end rises 2.2, a slope of 5
// pixels.
void PaintBrow(Bitmap& cell, const Look& look, const Head& head, int side) {
  double inner_y = head.brow, outer_y = head.brow, arch = 1.0, thick = 2.6;
  switch (look.brows) {
    case Brows::Straight: inner_y += 0.5; outer_y -= 0.5; break;
    case Brows::Arched: arch = 2.8; thick = 2.0; break;
    case Brows::Angry: inner_y += 2.8; outer_y -= 2.2; thick = 3.2; break;
    case Brows::Shaggy: inner_y += 1.2; outer_y -= 1.2; thick = 4.0; break;
    case Brows::Thin: arch = 1.8; thick = 1.3; break;
    case Brows::Worried: inner_y -= 1.8; outer_y += 1.8; thick = 2.2; break;
  }
  // The same shift for wide or narrow cheeks as in EyeOutline, which keeps the brow above its eye.
  const double k = head.k, spread = (head.cheek - 21) * 0.35;
  thick *= k;
  arch *= k;
  const Vec inner{head.cx + side * (3.5 * k + spread), inner_y}, outer{head.cx + side * (14.5 * k + spread), outer_y};
  std::vector<Vec> top, bottom;
  for (int i = 0; i <= 10; ++i) {
    const double t = i / 10.0;
    Vec p = inner + (outer - inner) * t;
    p.y -= arch * std::sin(std::numbers::pi * t);
    // The brow thins to half its thickness at the outer end, for instance from 2.6 to 1.3.
    const double th = thick * (1 - 0.5 * t);
    top.push_back({p.x, p.y - th / 2});
    bottom.push_back({p.x, p.y + th / 2});
  }
  std::vector<Vec> shape = top;
  // Unlike the lids of an eye, the two edges do not meet, so all the points of the lower edge are
  // needed.
  shape.insert(shape.end(), bottom.rbegin(), bottom.rend());
  // White brows disregard the hair colour, and get a grey outline so that they stand out from pale
  // skin.
  const bool white = look.age == Age::Ancient || (look.marks & kWhiteBrows);
  const Color colour = white ? Rgb(236, 236, 228) : Shade(look.hair, 0.85);
  FillPolygon(cell, shape, colour);
  if (white) OutlinePolygon(cell, shape, Rgb(150, 150, 144));
  // Five tufts rise from the upper edge, leaning outwards.
  if (look.brows == Brows::Shaggy)
    for (int i = 1; i < 10; i += 2) StrokeLine(cell, top[std::size_t(i)], top[std::size_t(i)] + Vec{side * 1.5, -2.0}, colour);
}

void PaintNose(Bitmap& cell, const Look& look, const Head& head) {
  // Extra half width of the nose: 1.2 for broad and moon faces, and nothing more at scale 1.
  const double k = head.k, wide = (look.face == Face::Broad || look.face == Face::Moon ? 1.2 : 0) + (k - 1) * 3.5;
  const Vec shade[] = {{head.cx + 1, head.eye + 1.5}, {head.cx + 4.2 + wide, head.nose}, {head.cx + 1.2, head.nose + 1.6}};
  FillPolygon(cell, shade, SkinShadow(look));
  StrokeLine(cell, {head.cx - 3.5 - wide, head.nose + 1.6}, {head.cx + 3.5 + wide, head.nose + 1.6}, SkinLine(look));
  cell.SetPixel(int(head.cx - 3 - wide), int(head.nose + 0.6), SkinLine(look));
  cell.SetPixel(int(head.cx + 3 + wide), int(head.nose + 0.6), SkinLine(look));
  // The light on the bridge.
  StrokeLine(cell, {head.cx - 0.5, head.eye + 2}, {head.cx - 0.5, head.nose - 2}, Shade(look.skin, 1.08));
}

void PaintAge(Bitmap& cell, const Look& look, const Head& head) {
  if (look.age < Age::Elder) return;
  const Color line = SkinShadow(look);
  for (int side : {-1, 1}) {
    // The fold from the wing of the nose down past the corner of the mouth.
    const Vec fold[] = {{head.cx + side * 5.5, head.nose + 0.5}, {head.cx + side * 7.5, head.mouth - 1},
                        {head.cx + side * 7.5, head.mouth + 2}};
    StrokePath(cell, fold, line);
    if (look.age == Age::Ancient) {
      const double x = head.cx + side * (head.cheek - 3);
      StrokeLine(cell, {x, head.eye - 1}, {x + side * 2.5, head.eye - 2.5}, line);
      StrokeLine(cell, {x, head.eye + 1}, {x + side * 2.5, head.eye + 2}, line);
    }
  }
  // Lines across the forehead, where no headgear covers it.
  const double y = head.hairline + 5;
  // Drawn only if the hairline lies more than 9 pixels above the brow; otherwise the line would
  // crowd the brow.
  if (y < head.brow - 4) StrokeLine(cell, {head.cx - 7, y}, {head.cx + 7, y}, line);
}

void PaintMarks(Bitmap& cell, const Look& look, const Head& head) {
  // The marks are separate bits, so one face may carry several, and later ones cover earlier ones.
  if (look.marks & kScar) {
    const Color scar = Mix(look.skin, Rgb(160, 60, 60), 0.6);
    StrokeLine(cell, {head.cx + 6, head.eye + 3}, {head.cx + 15, head.mouth - 2}, scar);
    StrokeLine(cell, {head.cx - 14, head.brow - 3}, {head.cx - 8, head.eye + 5}, scar);
    StrokeLine(cell, {head.cx - 3, head.nose + 3}, {head.cx - 12, head.mouth + 3}, scar);
  }
  if (look.marks & kPaint)
    for (int side : {-1, 1})
      for (int i = 0; i < 3; ++i) {
        // Three stripes on each cheek, 5, 7.5 and 10 pixels below the eye line, rising a little
        // outwards.
        const double y = head.eye + 5 + i * 2.5, x = head.cx + side * (head.cheek - 7);
        StrokeLine(cell, {x, y}, {x + side * 5, y - 1}, Rgb(200, 40, 32));
      }
  if (look.marks & kEyePatch) {
    // The right of the picture is the person's left eye.
    const Vec strap[] = {{head.cx - head.temple - 1, head.brow - 6}, {head.cx + 10 * head.k, head.eye - 1}};
    StrokePath(cell, strap, kInk, 2);
    // Painted after the strap to hide its end. PaintFeatures leaves out the eye on this side.
    const std::vector<Vec> patch = EllipsePoints({head.cx + 9.5 * head.k, head.eye + 0.5}, 5.5 * head.k, 4.2 * head.k, 20);
    DrawPolygon(cell, patch, Rgb(44, 36, 32), kInk);
  }
}

}  // namespace

// Starts from the default Head, and each face type replaces just the measures in which it differs;
// the oval face is the default itself. Centre and scale are left untouched here.
Head HeadOf(const Look& look) {
  Head h;
  switch (look.face) {
    case Face::Oval: break;
    case Face::Moon: h.chin = 86; h.cheek = 22.5; h.jaw = 19; h.chin_width = 10; h.temple = 20; break;
    case Face::Square: h.cheek = 21.5; h.jaw = 20; h.chin_width = 12; break;
    case Face::Tall: h.nose = 68.5; h.mouth = 78; h.chin = 92; h.cheek = 19.5; h.jaw = 14.5; h.temple = 18; break;
    case Face::Broad: h.cheek = 24; h.jaw = 21.5; h.chin_width = 11; h.chin = 89; h.temple = 21; break;
    case Face::Gaunt: h.cheek = 19; h.jaw = 12.8; h.chin_width = 5; h.chin = 91; h.temple = 17.8; break;
  }
  // After the switch, so that it shortens whichever face was chosen: a tall youth has his chin at
  // 90.5 instead of 92.
  if (look.age == Age::Youth) {
    h.chin -= 1.5;
    h.mouth -= 0.5;
  }
  return h;
}

// Lists the right half from top to chin, then mirrors it back up the left, so that the face is
// symmetric. The top and chin points lie on the axis and are added once, giving 14 points.
// PaintFace depends on this order when it picks out the right side.
std::vector<Vec> FaceOutline(const Head& h) {
  const Vec right[] = {{h.cx + h.temple * 0.8, h.top + 3},  {h.cx + h.temple, h.hairline - 4},
                       {h.cx + h.cheek, h.eye - 2},          {h.cx + h.cheek * 0.96, h.eye + 7},
                       {h.cx + h.jaw, h.mouth},              {h.cx + h.chin_width, h.chin - 2.5}};
  std::vector<Vec> points = {{h.cx, h.top}};
  points.insert(points.end(), std::begin(right), std::end(right));
  points.push_back({h.cx, h.chin});
  for (auto it = std::rbegin(right); it != std::rend(right); ++it) points.push_back({2 * h.cx - it->x, it->y});
  return SmoothCurve(points, true, 5);
}

// Counts how many edges lie to the right of the point; an odd number means inside. An edge counts
// if exactly one end is below the point, so a shared corner is not counted twice, and level edges
// are skipped before the division by their height could fail. An empty polygon gives false, as the
// loop never runs.
bool Inside(std::span<const Vec> polygon, Vec p) {
  bool in = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
  }
  return in;
}

void PaintFace(Bitmap& cell, const Look& look, const Head& head) {
  // The ears first, the face overlaps their inner edge.
  const bool big = look.marks & kBigEars;
  for (int side : {-1, 1}) {
    const double k = head.k;
    // Big ears hang lower as well as being larger: at scale 1 they reach from 3 above the eye line
    // to 19 below it, ordinary ones from 2.5 above to 10.5 below.
    const Vec centre{head.cx + side * (head.cheek + (big ? 2.5 : 1.2) * k), head.eye + (big ? 8 : 4) * k};
    const std::vector<Vec> ear = EllipsePoints(centre, (big ? 4.6 : 3.6) * k, (big ? 11 : 6.5) * k, 24);
    DrawPolygon(cell, ear, side < 0 ? look.skin : SkinShadow(look), SkinLine(look));
    StrokeLine(cell, centre + Vec{side * 0.8, -3.0}, centre + Vec{side * 0.8, big ? 6.0 : 2.5}, SkinLine(look));
  }
  const std::vector<Vec> face = FaceOutline(head);
  FillPolygon(cell, face, look.skin);
  // Light from the upper left: the right side of the face lies in shadow.
  const Color shadow = SkinShadow(look);
  std::vector<Vec> inner;
  // The inner edge of the shadow follows the cheek at 68 percent of its distance from the middle:
  // a point 21 pixels out gives one at about 14.3.
  for (Vec p : face)
    if (p.x > head.cx) inner.push_back({head.cx + (p.x - head.cx) * 0.68, p.y});
  std::vector<Vec> band;
  for (Vec p : face)
    if (p.x > head.cx) band.push_back(p);
  // Down the outer edge and back up the inner one, so that the band closes without crossing
  // itself.
  for (auto it = inner.rbegin(); it != inner.rend(); ++it) band.push_back(*it);
  FillPolygon(cell, band, shadow);
  OutlinePolygon(cell, face, SkinLine(look));
}

void PaintFeatures(Bitmap& cell, const Look& look, const Head& head) {
  for (int side : {-1, 1}) {
    // The patch will cover this eye; its brow is still painted.
    if (side > 0 && (look.marks & kEyePatch)) continue;
    PaintEye(cell, look, head, side);
  }
  for (int side : {-1, 1}) PaintBrow(cell, look, head, side);
  PaintNose(cell, look, head);
  PaintAge(cell, look, head);
  // Last, so that scars, paint and patch lie over the finished features.
  PaintMarks(cell, look, head);
}

void PaintMouth(Bitmap& cell, const Look& look, const Head& head) {
  const double w = (look.face == Face::Broad ? 5.5 : 4.5) * head.k, m = head.mouth;
  const double cx = head.cx;
  // An open mouth has a shape of its own with a line of teeth, and skips the lip lines below.
  if (look.mouth == Mouth::Shout) {
    const Vec open[] = {{cx - w - 0.5, m - 1}, {cx + w + 0.5, m - 1}, {cx + w - 1, m + 4}, {cx - w + 1, m + 4}};
    DrawPolygon(cell, open, kMouthInside, kInk);
    StrokeLine(cell, {cx - w + 1, m}, {cx + w - 1, m}, platform::clWhite);
    return;
  }
  // Offsets from the mouth line, where negative means higher. A smile lifts both ends by 1.4, a
  // smirk just the right one by 1.6, and a mouth without a case stays nearly level.
  double left_end = 0, right_end = 0, middle = 0.4;
  switch (look.mouth) {
    case Mouth::Smile: left_end = right_end = -1.4; middle = 0.6; break;
    case Mouth::Stern: left_end = right_end = 1.3; middle = -0.2; break;
    case Mouth::Smirk: right_end = -1.6; break;
    default: break;
  }
  const Vec line[] = {{cx - w, m + left_end}, {cx - w * 0.4, m + middle * 0.6}, {cx, m + middle},
                      {cx + w * 0.4, m + middle * 0.6}, {cx + w, m + right_end}};
  StrokePath(cell, line, Mix(kLip, kInk, 0.35));
  // A short, soft line beneath suggests the lower lip.
  StrokeLine(cell, {cx - w * 0.5, m + 2.2}, {cx + w * 0.5, m + 2.2}, Mix(look.skin, kLip, 0.35));
}

}  // namespace artgen::portrait
