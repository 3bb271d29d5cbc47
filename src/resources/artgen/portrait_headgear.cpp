// Headgear: helmets with their tassels, crests, wings and masks; crowns; the caps of scholars,
// strategists and officials; the emperor's crown of state; hoods, turbans, furs and feathers. Some
// of it lies behind the head (plumes, ribbons, the back of a hood), the rest in front.
#include <cmath>

#include "resources/artgen/colour_mix.h"
#include "resources/artgen/portrait_parts.h"

namespace artgen::portrait {

namespace {

using platform::Bitmap;
using platform::Color;
using platform::Rgb;

// Fixed tints that a Look cannot change; a hat's own cloth and metal come from hat_colour and
// hat_trim.
constexpr Color kTassel = Rgb(208, 36, 32), kJewel = Rgb(200, 24, 40);
constexpr Color kJade = Rgb(72, 176, 120), kIvory = Rgb(240, 232, 204);

// Fills with a darker right third and a light stroke on the left, as the light falls.
void Shaded(Bitmap& cell, std::span<const Vec> shape, Color colour, const Head& head) {
  // The order matters: the full colour first, the shadow over its right side, and the ink outline
  // last so that neither fill eats into it.
  FillPolygon(cell, shape, colour);
  std::vector<Vec> right;
  // Points 10 px or more right of the head's centre keep their place, because there 0.4 * dx + 6
  // is no greater than dx; all others are pulled to the right. At dx = 20 the formula gives 14 and
  // the point stays; at dx = -20 it gives -2, so the shadow begins near the middle of the head.
  // The measure is the head's centre, not the shape's own.
  for (Vec p : shape) right.push_back({std::max(p.x, head.cx + (p.x - head.cx) * 0.4 + 6), p.y});
  FillPolygon(cell, right, Shade(colour, 0.78));
  OutlinePolygon(cell, shape, kInk);
}

// The points must run in order round the shape. With `closed` false the curve does not bend from
// the last point back to the first. The bands below use this: they go left to right along the top
// edge and back along the bottom, so the left end stays a plain edge.
std::vector<Vec> Smooth(std::initializer_list<Vec> points, bool closed = true) {
  const std::vector<Vec> v(points);
  return SmoothCurve(v, closed, 5);
}

// The base of all four helmets, laid in layers from the dome to the knob. What a caller paints
// before it ends up behind the dome, and what it paints afterwards lies in front, so the order of
// calls in PaintHeadgear decides how tassel, wings and mask overlap it.
void HelmetDome(Bitmap& cell, const Look& look, const Head& h) {
  const double w = h.temple + 3.5;
  const std::vector<Vec> dome = Smooth({{h.cx - w, h.hairline + 2}, {h.cx - w + 1, h.top + 4}, {h.cx - 9, h.top - 5},
                                        {h.cx, h.top - 7}, {h.cx + 9, h.top - 5}, {h.cx + w - 1, h.top + 4},
                                        {h.cx + w, h.hairline + 2}, {h.cx, h.hairline + 0.5}});
  Shaded(cell, dome, look.hat_colour, h);
  // The ridge with its rivets, the sheen, and the brim band.
  StrokeLine(cell, {h.cx, h.top - 6}, {h.cx, h.hairline - 3}, Shade(look.hat_colour, 0.6));
  // With the default head (top 20, hairline 37) the rivets fall at y = 18, 22, 26 and 30; 34 is
  // already too low. They sit one pixel right of the ridge, which leaves its dark line whole.
  for (double y = h.top - 2; y < h.hairline - 3; y += 4) cell.SetPixel(int(h.cx + 1), int(y), Shade(look.hat_colour, 1.3));
  const Vec sheen[] = {{h.cx - w + 4, h.hairline - 5}, {h.cx - w + 5, h.top + 4}, {h.cx - 6, h.top - 3}};
  StrokePath(cell, sheen, Mix(look.hat_colour, platform::clWhite, 0.45), 2);
  // Half a pixel wider than the dome and as low at the sides, so it covers the dome's lower
  // outline.
  const std::vector<Vec> brim = Smooth({{h.cx - w - 0.5, h.hairline - 3}, {h.cx, h.hairline - 4.5}, {h.cx + w + 0.5, h.hairline - 3},
                                        {h.cx + w + 0.5, h.hairline + 2}, {h.cx, h.hairline + 1}, {h.cx - w - 0.5, h.hairline + 2}},
                                       false);
  Shaded(cell, brim, look.hat_trim, h);
  // Cheek guards over the ears.
  for (int side : {-1, 1}) {
    const double s = side;
    // Each x offset is multiplied by s, so one list of points gives both guards as mirror images.
    const Vec guard[] = {{h.cx + s * (h.temple + 0.5), h.hairline + 1}, {h.cx + s * (h.cheek + 5.5), h.hairline + 2},
                         {h.cx + s * (h.cheek + 6.5), h.eye + 14}, {h.cx + s * (h.cheek + 1), h.eye + 16},
                         {h.cx + s * (h.cheek - 0.5), h.eye + 2}};
    // DrawPolygon takes one flat colour, so the right guard gets the same 0.78 that Shaded uses
    // for its shadow, which keeps the light on the left.
    const Color plate = side < 0 ? look.hat_colour : Shade(look.hat_colour, 0.78);
    DrawPolygon(cell, guard, plate, kInk);
    for (double y = h.hairline + 6; y < h.eye + 14; y += 4)
      StrokeLine(cell, {h.cx + s * (h.cheek + 0.5), y}, {h.cx + s * (h.cheek + 6), y + 0.5}, Shade(plate, 0.7));
  }
  // The knob on the top.
  FillEllipse(cell, {h.cx, h.top - 8}, 2.5, 2, look.hat_trim);
}

// Seven strands fan out from the centre of the helmet's knob. Called after HelmetDome they cover
// the knob; called before it, their root is hidden behind knob and dome.
void Tassel(Bitmap& cell, const Head& h, Color colour) {
  for (int i = -3; i <= 3; ++i) {
    // The middle strand ends 19 px above the skull and the outermost 16 px, 9 px to the side,
    // which rounds off the tuft. Odd strands are darker; i % 2 is -1 for negative odd i, which
    // still counts as true.
    const Vec strand[] = {{h.cx, h.top - 8}, {h.cx + i * 1.6, h.top - 14}, {h.cx + i * 3.0, h.top - 19 + std::abs(i)}};
    StrokePath(cell, strand, i % 2 ? Shade(colour, 0.75) : colour, 2);
  }
}

// Must follow HelmetDome: the plate runs from just above the hairline to 17 px over the skull and
// hides the ridge, the rivets and the knob.
void Crest(Bitmap& cell, const Look& look, const Head& h) {
  const Vec plate[] = {{h.cx - 4.5, h.hairline - 2}, {h.cx - 7.5, h.top - 9}, {h.cx, h.top - 17},
                       {h.cx + 7.5, h.top - 9}, {h.cx + 4.5, h.hairline - 2}};
  Shaded(cell, plate, look.hat_trim, h);
  FillEllipse(cell, {h.cx, h.top - 2}, 2.2, 2.2, kJewel);
}

void Wings(Bitmap& cell, const Look& look, const Head& h) {
  for (int side : {-1, 1}) {
    // The wing's root lies at temple + 1.5, inside the dome's half width of temple + 3.5, so a
    // dome painted afterwards hides the join.
    const double s = side, x = h.cx + s * (h.temple + 1.5);
    const Vec wing[] = {{x, h.top + 10}, {x + s * 6, h.top - 6}, {x + s * 14, h.top - 14}, {x + s * 12, h.top - 4},
                        {x + s * 16, h.top - 2}, {x + s * 8, h.top + 6}};
    DrawPolygon(cell, wing, look.hat_trim, kInk);
    StrokeLine(cell, {x + s * 2, h.top + 6}, {x + s * 11, h.top - 8}, Shade(look.hat_trim, 0.7));
  }
}

void LionMask(Bitmap& cell, const Head& h) {
  const Vec centre{h.cx, h.top + 6};
  std::vector<Vec> mane;
  for (int i = 0; i < 16; ++i) {
    // Sixteen points 22.5 degrees apart, alternately 9.5 and 7 px from the centre, make a mane of
    // eight tufts; the factor 0.85 flattens it. The face, 5.5 by 4.8, leaves a ring of mane
    // visible.
    const double a = 2 * 3.14159265358979 * i / 16, r = i % 2 ? 7.0 : 9.5;
    mane.push_back(centre + Vec{std::cos(a) * r, std::sin(a) * r * 0.85});
  }
  DrawPolygon(cell, mane, kGold, kInk);
  FillEllipse(cell, centre, 5.5, 4.8, Rgb(248, 216, 112));
  for (int side : {-1, 1}) FillEllipse(cell, centre + Vec{side * 2.3, -1.2}, 1.1, 0.9, kInk);
  StrokeLine(cell, centre + Vec{-2.5, 2.2}, centre + Vec{2.5, 2.2}, kInk);
  cell.SetPixel(int(centre.x), int(centre.y + 0.5), kInk);
}

// A lord's crown of gold: three rounded peaks over a band, jewels in front.
void LordCrown(Bitmap& cell, const Look& look, const Head& h, double tall) {
  struct Lobe {
    double dx, dy, r;
  };
  // `tall` raises the middle peak, and its jewel below by the same amount; the side peaks stay
  // where they are.
  const Lobe lobes[] = {{-7, 1.5, 4.5}, {7, 1.5, 4.5}, {0, -2.5 - tall, 5.8}};
  // All the ink discs, each 1 px larger than its lobe, go down before any gold. The lobes overlap,
  // so the gold then covers the ink between them and one outline runs round the whole crown.
  for (const Lobe& l : lobes) FillEllipse(cell, {h.cx + l.dx, h.top + l.dy}, l.r + 1, l.r + 1, kInk);
  for (const Lobe& l : lobes) {
    FillEllipse(cell, {h.cx + l.dx, h.top + l.dy}, l.r, l.r, look.hat_trim);
    FillEllipse(cell, {h.cx + l.dx - l.r * 0.3, h.top + l.dy - l.r * 0.35}, l.r * 0.35, l.r * 0.3,
                Mix(look.hat_trim, platform::clWhite, 0.5));
  }
  // Painted after the lobes to cover their lower parts, so that the peaks seem to rise from the
  // band.
  const Vec band[] = {{h.cx - 12, h.top + 3}, {h.cx + 12, h.top + 3}, {h.cx + 12.5, h.top + 9}, {h.cx - 12.5, h.top + 9}};
  Shaded(cell, band, look.hat_trim, h);
  StrokeLine(cell, {h.cx - 11.5, h.top + 6}, {h.cx + 11.5, h.top + 6}, Shade(look.hat_trim, 0.7));
  FillEllipse(cell, {h.cx, h.top - 2 - tall}, 2.4, 2.4, kJewel);
  for (int side : {-1, 1}) FillEllipse(cell, {h.cx + side * 7, h.top + 1.5}, 1.6, 1.6, kJade);
}

// A cap of cloth or lacquered gauze over the top of the head, its lower edge at `edge` below the
// hairline.
void Cap(Bitmap& cell, Color colour, const Head& h, double edge, double height, double bulk) {
  // `bulk` is added to the half width at the temples and `height` is the rise above the skull,
  // both in pixels. A negative `edge` ends the cap above the hairline, as for the crowns, while a
  // positive one brings it down onto the forehead. The middle of the lower edge is 1.5 px higher
  // than its ends, so it arches.
  const double w = h.temple + bulk;
  const std::vector<Vec> cap = Smooth({{h.cx - w, h.hairline + edge}, {h.cx - w + 0.5, h.top + 3}, {h.cx - 7, h.top - height},
                                       {h.cx + 7, h.top - height}, {h.cx + w - 0.5, h.top + 3}, {h.cx + w, h.hairline + edge},
                                       {h.cx, h.hairline + edge - 1.5}});
  Shaded(cell, cap, colour, h);
}

// `reach` is the half length from the centre of the head. It must exceed the half width of the cap
// for the ends to show: the official's cap is temple + 1 wide each way and its pin reaches temple
// + 5.
void Pin(Bitmap& cell, const Head& h, double y, double reach, Color colour) {
  StrokeLine(cell, {h.cx - reach, y}, {h.cx + reach, y}, colour, 2);
  StrokeLine(cell, {h.cx - reach, y - 1}, {h.cx + reach, y - 1}, kInk);
}

// Works from back to front: cap, pin, board, then the strings, which start at the board's lower
// edge. The cords at the sides come from PaintHeadgearBehind.
void Mianguan(Bitmap& cell, const Look& look, const Head& h) {
  Cap(cell, look.hat_colour, h, -2, 4, 1);
  Pin(cell, h, h.top + 6, h.temple + 6, kIvory);
  // The board lies low enough to leave the corner of the picture to a caption.
  const double y = h.top - 4;
  const Vec board[] = {{h.cx - 27, y}, {h.cx + 27, y}, {h.cx + 25, y + 4}, {h.cx - 25, y + 4}};
  DrawPolygon(cell, board, look.hat_colour, kInk);
  StrokeLine(cell, {h.cx - 25, y + 3}, {h.cx + 25, y + 3}, kGold);
  StrokeLine(cell, {h.cx - 26, y + 1}, {h.cx + 26, y + 1}, Shade(kJewel, 0.8));
  // Twelve strings of beads hang before the forehead.
  constexpr Color kBeads[] = {kJade, kIvory, kJewel};
  for (int i = 0; i < 12; ++i) {
    // The strings run from cx - 22 to cx + 22, evenly about the centre and within the board's
    // lower half width of 25.
    const double x = h.cx - 22 + i * 4;
    StrokeLine(cell, {x, y + 4}, {x, h.top + 13}, Rgb(60, 50, 40));
    for (int b = 0; b < 4; ++b) {
      // With top at 20 the board is at y = 16 and the beads start at 22, 25, 29 and 32, the halves
      // being cut off. Each bead is a bright pixel with darker ones to its right and below, again
      // lit from the left.
      const int bx = int(x), by = int(y + 6 + b * 3.5);
      // Adding i and b shifts the colours by one from string to string, so neighbouring beads
      // differ both across and down.
      const Color bead = kBeads[(i + b) % 3];
      cell.SetPixel(bx, by, bead);
      cell.SetPixel(bx + 1, by, Shade(bead, 0.8));
      cell.SetPixel(bx, by + 1, Shade(bead, 0.8));
    }
  }
}

}  // namespace

// Runs before the dress, face and hair are painted, so these cover whatever they overlap. Hats
// with nothing behind the head fall to the default; the rest need their other half from
// PaintHeadgear.
void PaintHeadgearBehind(Bitmap& cell, const Look& look, const Head& h) {
  switch (look.hat) {
    case Hat::PheasantCrown:
      for (int side : {-1, 1}) {
        const double s = side;
        // The root lies within the crown's side lobe, which PaintHeadgear paints over it later.
        const Vec plume[] = {{h.cx + s * 5, h.top + 1}, {h.cx + s * 12, h.top - 16}, {h.cx + s * 26, h.top - 26},
                             {h.cx + s * 44, h.top - 22}};
        const std::vector<Vec> curve = SmoothCurve(plume, false, 8);
        // An ink stroke 5 px wide under bands 3 px wide leaves a 1 px outline on either side.
        StrokePath(cell, curve, kInk, 5);
        const std::vector<Vec> bands = ResamplePath(curve, 3);
        // Each pair of neighbouring points becomes one band, brown for odd i and cream for even.
        // Starting at 1 keeps bands[i - 1] valid, and a list of fewer than two points draws
        // nothing.
        for (std::size_t i = 1; i < bands.size(); ++i) {
          const Vec seg[] = {bands[i - 1], bands[i]};
          StrokePath(cell, seg, i % 2 ? Rgb(176, 112, 48) : Rgb(240, 228, 196), 3);
        }
      }
      break;
    case Hat::Headband:
    case Hat::Kerchief:
    case Hat::YellowTurban: {
      // The tails of the knot, hanging behind the left shoulder.
      const Color cloth = look.hat_colour;
      // The second tail hangs further out, by 3 px halfway down and 4 px at the end, and is
      // darker, so the two can be told apart where they overlap.
      for (int i = 0; i < 2; ++i) {
        const Vec tail[] = {{h.cx - h.temple - 1, h.hairline + 2}, {h.cx - h.temple - 6 - i * 3, h.hairline + 14},
                            {h.cx - h.temple - 8 - i * 4, h.hairline + 30}};
        StrokePath(cell, SmoothCurve(tail, false, 4), kInk, 5);
        StrokePath(cell, SmoothCurve(tail, false, 4), i ? Shade(cloth, 0.8) : cloth, 3);
      }
      break;
    }
    case Hat::Mianguan:
      for (int side : {-1, 1})
        StrokeLine(cell, {h.cx + side * (h.temple + 1), h.top + 8}, {h.cx + side * (h.cheek + 3), h.chin + 6}, kJewel, 2);
      break;
    case Hat::Hood: {
      // The lower corners are fixed at y = 112 of the 120 px cell, while the rest follows the
      // head. The Cap in PaintHeadgear closes the hood over the brow in the same colour.
      const std::vector<Vec> hood = Smooth({{h.cx - 33, 112}, {h.cx - 29, h.hairline}, {h.cx - 18, h.top - 8},
                                            {h.cx, h.top - 11}, {h.cx + 18, h.top - 8}, {h.cx + 29, h.hairline},
                                            {h.cx + 33, 112}});
      Shaded(cell, hood, look.hat_colour, h);
      break;
    }
    case Hat::TallCap:
      // The ribbons start inside the outline of the tall cap, which later hides their upper ends.
      for (int side : {-1, 1})
        StrokeLine(cell, {h.cx + side * 8, h.top - 8}, {h.cx + side * (h.cheek + 8), h.hairline + 28}, look.hat_trim, 3);
      break;
    default:
      break;
  }
  // A feather crown brings loose hair whatever the dress. A hooded hermit is left out because this
  // hair is painted after the switch and would cover the back of the hood.
  if ((look.dress == Dress::Hermit && look.hat != Hat::Hood) || look.hat == Hat::FeatherCrown) {
    // Long hair falling loose behind the shoulders.
    const std::vector<Vec> hair = Smooth({{h.cx - h.cheek - 8, 104}, {h.cx - h.cheek - 5, h.hairline}, {h.cx, h.top - 2},
                                          {h.cx + h.cheek + 5, h.hairline}, {h.cx + h.cheek + 8, 104}});
    DrawPolygon(cell, hair, look.hair, Mix(Shade(look.hair, 0.55), kInk, 0.4));
  }
}

// Comes after the hair, features and beard, so a hat covers the hair under it. Every Hat value has
// a case and there is no default, which lets a compiler that checks enum switches point out a new
// hat without one.
void PaintHeadgear(Bitmap& cell, const Look& look, const Head& h) {
  switch (look.hat) {
    case Hat::Topknot:
    case Hat::Bald:
      break;
    case Hat::Helmet:
      HelmetDome(cell, look, h);
      Tassel(cell, h, kTassel);
      break;
    case Hat::CrestHelmet:
      HelmetDome(cell, look, h);
      Crest(cell, look, h);
      break;
    case Hat::WingHelmet:
      Wings(cell, look, h);
      HelmetDome(cell, look, h);
      break;
    case Hat::LionHelmet:
      // The tassel goes before the dome, so that it rises from behind, and the mask after it, to
      // lie on the front.
      Tassel(cell, h, platform::clWhite);
      HelmetDome(cell, look, h);
      LionMask(cell, h);
      break;
    case Hat::PheasantCrown:
      LordCrown(cell, look, h, 1);
      break;
    case Hat::Headband: {
      const std::vector<Vec> band = Smooth({{h.cx - h.temple - 1.8, h.hairline + 2}, {h.cx, h.hairline}, {h.cx + h.temple + 1.8, h.hairline + 2},
                                            {h.cx + h.temple + 1.8, h.hairline + 6.5}, {h.cx, h.hairline + 4.8}, {h.cx - h.temple - 1.8, h.hairline + 6.5}},
                                           false);
      Shaded(cell, band, look.hat_colour, h);
      // The knot covers the point where the two tails from PaintHeadgearBehind begin.
      FillEllipse(cell, {h.cx - h.temple - 2, h.hairline + 4}, 3, 2.6, Shade(look.hat_colour, 0.85));
      if (look.marks & kBells)
        for (int i = -2; i <= 2; ++i) FillEllipse(cell, {h.cx + i * 6, h.hairline + 4}, 1.4, 1.4, kGold);
      break;
    }
    case Hat::Kerchief:
      Cap(cell, look.hat_colour, h, 1.5, 4, 2);
      FillEllipse(cell, {h.cx + 5, h.top - 4}, 6, 4, Shade(look.hat_colour, 0.9));
      StrokeLine(cell, {h.cx - 8, h.top + 2}, {h.cx - 3, h.hairline - 2}, Shade(look.hat_colour, 0.7));
      StrokeLine(cell, {h.cx + 4, h.top + 1}, {h.cx + 8, h.hairline - 3}, Shade(look.hat_colour, 0.6));
      break;
    case Hat::ScholarCap: {
      const Vec band[] = {{h.cx - 10, h.top + 8}, {h.cx + 10, h.top + 8}, {h.cx + 8, h.top + 1}, {h.cx - 8, h.top + 1}};
      Shaded(cell, band, look.hat_colour, h);
      // Starts 1 px below the top of the band and is painted after it, so no gap shows between the
      // two.
      const Vec board[] = {{h.cx - 6.5, h.top + 2}, {h.cx + 6.5, h.top + 2}, {h.cx + 4.5, h.top - 11}, {h.cx - 4.5, h.top - 11}};
      Shaded(cell, board, look.hat_colour, h);
      StrokeLine(cell, {h.cx - 4, h.top - 10}, {h.cx - 5.5, h.top + 1}, Shade(look.hat_colour, 2.2));
      Pin(cell, h, h.top + 4, 14, look.hat_trim);
      break;
    }
    case Hat::TallCap: {
      const std::vector<Vec> cap = Smooth({{h.cx - h.temple - 1.5, h.hairline + 1.5}, {h.cx - h.temple - 0.5, h.top + 1},
                                           {h.cx - 9, h.top - 13}, {h.cx + 9, h.top - 13}, {h.cx + h.temple + 0.5, h.top + 1},
                                           {h.cx + h.temple + 1.5, h.hairline + 1.5}, {h.cx, h.hairline}});
      Shaded(cell, cap, look.hat_colour, h);
      for (int i = -2; i <= 2; ++i)
        StrokeLine(cell, {h.cx + i * 4, h.top - 11}, {h.cx + i * 5, h.hairline - 3}, Shade(look.hat_colour, 0.7));
      // Shares the cap's lower edge and is painted after the creases, so that it covers their
      // lower ends.
      const std::vector<Vec> band = Smooth({{h.cx - h.temple - 1.5, h.hairline - 2}, {h.cx, h.hairline - 3.5},
                                            {h.cx + h.temple + 1.5, h.hairline - 2}, {h.cx + h.temple + 1.5, h.hairline + 1.5},
                                            {h.cx, h.hairline}, {h.cx - h.temple - 1.5, h.hairline + 1.5}},
                                           false);
      Shaded(cell, band, look.hat_trim, h);
      break;
    }
    case Hat::OfficialCap:
      Cap(cell, look.hat_colour, h, -1, 2, 1);
      for (int side : {-1, 1}) {
        const Vec ear[] = {{h.cx + side * 2, h.top - 1}, {h.cx + side * 5, h.top - 9}, {h.cx + side * 10, h.top - 7},
                           {h.cx + side * 10, h.top + 1}};
        Shaded(cell, ear, look.hat_colour, h);
      }
      Pin(cell, h, h.top + 5, h.temple + 5, look.hat_trim);
      break;
    case Hat::Crown:
      Cap(cell, look.hat_colour, h, -2, 2, 1);
      LordCrown(cell, look, h, 0);
      // Last, and at top + 8, so that the pin passes in front of the crown's band, which spans top
      // + 3 to top + 9.
      Pin(cell, h, h.top + 8, h.temple + 5, kIvory);
      break;
    case Hat::Mianguan:
      Mianguan(cell, look, h);
      break;
    case Hat::TaoistCap: {
      // The knot of hair goes first; the petals and then the pin are laid over it.
      FillEllipse(cell, {h.cx, h.top - 2}, 6, 4.5, look.hair);
      const Vec lotus[] = {{h.cx - 6.5, h.top + 1}, {h.cx - 8, h.top - 6}, {h.cx - 3.5, h.top - 3.5}, {h.cx, h.top - 9},
                           {h.cx + 3.5, h.top - 3.5}, {h.cx + 8, h.top - 6}, {h.cx + 6.5, h.top + 1}};
      Shaded(cell, lotus, look.hat_colour, h);
      Pin(cell, h, h.top - 2, 11, look.hat_trim);
      break;
    }
    case Hat::Hood:
      Cap(cell, look.hat_colour, h, 2.5, 6, 2.5);
      StrokeLine(cell, {h.cx - h.temple - 1, h.hairline}, {h.cx + h.temple + 1, h.hairline}, Shade(look.hat_colour, 0.7));
      break;
    case Hat::YellowTurban: {
      Cap(cell, look.hat_colour, h, 3.5, 5, 3);
      for (int i = 0; i < 4; ++i)
        StrokeLine(cell, {h.cx - h.temple - 1 + i * 8, h.hairline + 2}, {h.cx - h.temple + 8 + i * 8, h.top - 1 + i},
                   Shade(look.hat_colour, 0.72));
      FillEllipse(cell, {h.cx + 2, h.top - 1}, 4.5, 3.5, Shade(look.hat_colour, 0.9));
      // FillEllipse draws no outline, so the same centre and radii are traced again in ink.
      OutlinePolygon(cell, EllipsePoints({h.cx + 2, h.top - 1}, 4.5, 3.5, 16), kInk);
      break;
    }
    case Hat::FurHat: {
      // The bulk of 5 equals the 5 px by which the brim below passes the temples, so cap and brim
      // end in line. The brim comes last and hides the tops of the flaps.
      Cap(cell, look.hat_colour, h, 3, 7, 5);
      for (int side : {-1, 1}) {
        const Vec flap[] = {{h.cx + side * (h.temple + 1), h.hairline + 1}, {h.cx + side * (h.cheek + 6), h.hairline + 2},
                            {h.cx + side * (h.cheek + 5), h.eye + 12}, {h.cx + side * (h.cheek + 0.5), h.eye + 10}};
        DrawPolygon(cell, flap, look.hat_trim, kInk);
      }
      std::vector<Vec> brim;
      // The upper edge runs left to right and the lower one back, so the points go once round the
      // brim without crossing. With a temple of 18.8 they are 3.4 px apart.
      for (int i = 0; i <= 14; ++i) {
        const double x = h.cx - h.temple - 5 + i * (2 * h.temple + 10) / 14.0;
        brim.push_back({x, h.hairline - 4 - 1.5 * std::sin(3.14159 * i / 14)});
      }
      for (int i = 14; i >= 0; --i) {
        const double x = h.cx - h.temple - 5 + i * (2 * h.temple + 10) / 14.0;
        // Every second point hangs 1.5 px lower, which gives the fur a ragged edge.
        brim.push_back({x, h.hairline + 3 + (i % 2 ? 1.5 : 0)});
      }
      Shaded(cell, brim, look.hat_trim, h);
      break;
    }
    case Hat::FeatherCrown: {
      for (int i = -2; i <= 2; ++i) {
        const Vec base{h.cx + i * 6, h.hairline - 1};
        // The tips are 11 px apart against 6 px at the base, and each step outwards lowers the tip
        // by 4 px, so the feathers spread like a fan.
        const Vec tip{h.cx + i * 11, h.top - 20 + std::abs(i) * 4};
        const Vec d = tip - base;
        const double len = std::hypot(d.x, d.y);
        // A vector 3 px long at right angles to the feather. For the middle one of the default
        // head, d = (0, -36) gives n = (3, 0), so it is 6 px wide at half its length. The division
        // needs tip and base to differ.
        const Vec n{-d.y / len * 3, d.x / len * 3};
        const Vec feather[] = {base, base + d * 0.5 + n, tip, base + d * 0.5 - n};
        DrawPolygon(cell, feather, i % 2 ? look.hat_colour : Rgb(244, 240, 228), kInk);
        StrokeLine(cell, base, tip, Shade(look.hat_colour, 0.6));
        FillEllipse(cell, tip - d * 0.12, 1.8, 1.8, kInk);
      }
      // Painted after the feathers to hide their bases.
      const std::vector<Vec> band = Smooth({{h.cx - h.temple - 1.8, h.hairline}, {h.cx, h.hairline - 2}, {h.cx + h.temple + 1.8, h.hairline},
                                            {h.cx + h.temple + 1.8, h.hairline + 4.5}, {h.cx, h.hairline + 2.5}, {h.cx - h.temple - 1.8, h.hairline + 4.5}},
                                           false);
      Shaded(cell, band, look.hat_trim, h);
      for (int i = -3; i <= 3; ++i)
        FillEllipse(cell, {h.cx + i * 5, h.hairline + 1.5}, 1.3, 1.3, (look.marks & kBells) ? kGold : kJewel);
      break;
    }
  }
}

}  // namespace artgen::portrait
