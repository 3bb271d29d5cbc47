/*
 * Draws the horses, riders, soldiers, officials, flags and massed armies that the battle tiles are
 * composed of. Large figures are built from polygons and strokes in local units, which a Place
 * turns into tile positions; small ones are character sprites stamped at pixel positions. Horseman
 * joins Horse and Rider, and Troops fills ranks with SmallSoldier and Standard. Nothing is sorted
 * by depth: later strokes cover earlier ones, so the order of calls decides what is in front. In
 * local units the ground is v = 0, up is negative, and figures face towards positive u.
 */
#include "resources/artgen/battle_tiles_figures.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace artgen::tiles {

namespace {

// A limb: a stroke in `fill` ringed in black.
void Limb(Tile& t, const Place& at, std::initializer_list<Pt> local, double width, Colour fill) {
  // The thickness is judged after scaling. Below 1.6 pixels there is no room for a fill, so the
  // limb becomes a plain black stroke at least 1 pixel wide. A scaled width of 2.6 gets a black
  // stroke of 4.2 with the fill on top, leaving 0.8 of outline on either side.
  const double w = at.Len(width);
  const bool small = w < 1.6;
  const Pt* p = local.begin();
  for (std::size_t i = 1; i < local.size(); ++i) t.Line(at(p[i - 1]), at(p[i]), kBlack, small ? std::max(w, 1.0) : w + 1.6);
  if (small) return;
  // The fill is a second pass over all segments. Drawing outline and fill segment by segment would
  // let the next segment's black cut across the joint already filled.
  for (std::size_t i = 1; i < local.size(); ++i) t.Line(at(p[i - 1]), at(p[i]), fill, w);
}

void Disc(Tile& t, const Place& at, double u, double v, double r, Ink fill, Colour edge = kBlack) {
  Pt c = at(u, v);
  t.Ellipse(c.x, c.y, at.Len(r), at.Len(r), fill, edge);
}

// All offsets are multiples of r, so the helmet, plume and eye keep their proportions for riders
// (r = 3) and foot soldiers (r = 2.6) alike. The skin disc goes first because the helmet covers
// its upper half, and the eye goes last to stay visible.
void Head(Tile& t, const Place& at, double u, double v, double r, Colour helmet, Colour plume) {
  Disc(t, at, u, v, r, kSkin);
  // Helmet over the top half of the head, a plume trailing back.
  t.Polygon(at, {{u - r * 1.1, v - r * 0.1}, {u - r, v - r * 0.9}, {u, v - r * 1.45}, {u + r, v - r * 0.9},
                 {u + r * 1.1, v - r * 0.1}},
            helmet);
  t.Line(at(u - r * 0.2, v - r * 1.45), at(u - r * 1.4, v - r * 2.4), plume, std::max(1.0, at.Len(1.4)));
  t.Plot(int(at(u + r * 0.5, v + r * 0.1).x), int(at(u + r * 0.5, v + r * 0.1).y), kBlack);  // the eye
}

}  // namespace

// Takes tile positions and a pixel width, not local units, so callers convert with at() and
// at.Len() first. The black stroke underneath leaves 0.75 pixel showing on each side.
void Shaft(Tile& t, Pt a, Pt b, Colour c, double width) {
  t.Line(a, b, kBlack, width + 1.5);
  t.Line(a, b, c, width);
}

void Horse(Tile& t, const Place& at, Colour coat, Colour mane, Gait gait, Colour cloth) {
  // The legs on the far side take a darker shade so that they read as being behind: silver for a
  // white horse, umber for an earth-coloured one, black for the rest.
  const Colour far = coat == kWhite ? kSilver : coat == kEarth ? kUmber : kBlack;
  struct Leg {
    Pt hip, knee, hoof;
  };
  // The order matters to the drawing below: 0 and 1 are the far legs, painted before the body, and
  // 2 and 3 the near legs, painted after it. Each branch must fill all four. In the gallop no hoof
  // reaches v = 0, while the rearing horse keeps both hind hooves there.
  Leg legs[4];
  if (gait == Gait::Gallop) {
    legs[0] = {{9, -14}, {14, -9}, {19, -8}};     // far fore
    legs[1] = {{-9, -14}, {-14, -8}, {-20, -6}};  // far hind
    legs[2] = {{8, -14}, {11, -7}, {9, -1}};      // near fore
    legs[3] = {{-7, -14}, {-7, -6}, {-11, -1}};   // near hind
  } else if (gait == Gait::Rear) {
    legs[0] = {{9, -16}, {15, -19}, {16, -13}};
    legs[1] = {{-9, -14}, {-11, -7}, {-10, 0}};
    legs[2] = {{8, -16}, {13, -22}, {17, -18}};
    legs[3] = {{-7, -14}, {-6, -7}, {-7, 0}};
  } else {
    legs[0] = {{9, -14}, {10, -7}, {10, 0}};
    legs[1] = {{-9, -14}, {-10, -7}, {-9, 0}};
    legs[2] = {{7, -14}, {7, -7}, {7, 0}};
    legs[3] = {{-7, -14}, {-7, -7}, {-6, 0}};
  }
  // The legs are placed with `at` and the rest with `body`, so raising the body leaves the planted
  // hind hooves on the ground.
  Place body = at;
  if (gait == Gait::Rear) {
    // A rearing horse lifts its fore end: raise the front of the body by rotating about the hind.
    body.y -= at.Len(2);
  }
  for (int i = 0; i < 2; ++i) Limb(t, at, {legs[i].hip, legs[i].knee, legs[i].hoof}, 2.6, far);
  // Tail, body, chest and neck, head.
  t.Polygon(body, {{-11, -20}, {-17, -19}, {-21, -10}, {-17, -12}, {-12, -16}}, mane);
  // Added to the v of the forward points only, which tilts the horse without a real rotation. When
  // rearing, the chest point at -21 becomes -25, on top of the 2 units the whole body has already
  // risen, while the rump keeps its shape.
  const double lift = gait == Gait::Rear ? -4 : 0;
  t.Polygon(body,
            {{-13, -17}, {-11, -21.5}, {-4, -23}, {5, -22 + lift}, {11, -21 + lift}, {13, -16 + lift},
             {10, -12}, {0, -11.5}, {-9, -12}, {-12.5, -14}},
            coat);
  t.Polygon(body,
            {{6, -21 + lift}, {10, -29 + lift}, {14, -33 + lift}, {17, -31.5 + lift}, {15, -25 + lift},
             {13, -16 + lift}},
            coat);
  t.Polygon(body,
            {{13, -33 + lift}, {14, -37 + lift}, {16, -34 + lift}, {23.5, -27.5 + lift}, {22.5, -25 + lift},
             {18, -25.5 + lift}, {14.5, -28 + lift}},
            coat);
  // Mane along the neck, the eye, the bridle and the saddle cloth.
  t.Line(body(8, -28 + lift), body(13.5, -34 + lift), mane, std::max(1.0, body.Len(2.2)));
  t.Line(body(6, -22 + lift), body(9, -27 + lift), mane, std::max(1.0, body.Len(2.0)));
  Pt eye = body(17.5, -30 + lift);
  t.Plot(int(eye.x), int(eye.y), kBlack);
  t.Line(body(20, -26.5 + lift), body(3, -23), kBlack);
  // The front top corner takes half the lift, so the cloth slopes with the back. When rearing, its
  // rear corner is 2 units up and its front corner 4.
  t.Polygon(body, {{-6, -23}, {3, -22.5 + lift / 2}, {2, -15.5}, {-6, -15.5}}, cloth);
  for (int i = 2; i < 4; ++i) Limb(t, at, {legs[i].hip, legs[i].knee, legs[i].hoof}, 2.6, coat);
}

// Uses the same local units as Horse, so the same Place seats the rider: his hips are near v =
// -23, the height of the saddle cloth's top edge. A robed rider is white with a black cap and
// ignores the armour colour, but still wears the livery's trim as a belt.
void Rider(Tile& t, const Place& at, const Livery& livery, Arms arms, bool robed) {
  const Colour body = robed ? kWhite : livery.armour;
  // Near leg down the horse's flank, torso, belt.
  t.Polygon(at, {{-4, -23}, {1, -23}, {3.5, -17}, {2, -11.5}, {-0.5, -11.5}, {0, -17}}, body);
  t.Polygon(at, {{0.5, -12.5}, {2.5, -12.5}, {3.5, -10.5}, {-0.5, -10.5}}, kBlack);
  t.Polygon(at, {{-4.5, -22}, {2.5, -22}, {3.5, -30}, {-3, -31}}, body);
  // The lower limit of 1 pixel, used for most thin details here, keeps them from fading out on
  // small figures.
  t.Line(at(-4.2, -24), at(2.8, -24), livery.trim, std::max(1.0, at.Len(1.3)));
  if (!robed) {
    t.Polygon(at, {{-4, -31}, {-1, -31.5}, {-1.5, -28}, {-4.5, -28}}, livery.trim);  // shoulder guard
    Head(t, at, 0.5, -34, 3, kGray, livery.plume);
  } else {
    Disc(t, at, 0.5, -34, 3, kSkin);
    t.Polygon(at, {{-2.5, -36}, {3.5, -36}, {3, -39}, {-2, -39}}, kBlack);  // a scholar's cap
    Pt eye = at(2, -34);
    t.Plot(int(eye.x), int(eye.y), kBlack);
  }
  // Each case places the hand on its weapon by coordinates alone, so the arm and the shaft have to
  // be changed together. For the lance, the shaft from (-14, -22) to (28, -31) passes v = -26.1 at
  // u = 5, and the arm ends at (5, -26).
  switch (arms) {
    case Arms::None:
      Limb(t, at, {{1, -29}, {5, -25}}, 2, body);
      break;
    case Arms::Spear:
      Shaft(t, at(6, -6), at(6, -54), kUmber, at.Len(1.3));
      t.Polygon(at, {{6, -60}, {4.5, -54}, {7.5, -54}}, kSilver);
      Limb(t, at, {{1, -29}, {6, -28}}, 2, body);
      break;
    case Arms::Lance:
      Shaft(t, at(-14, -22), at(28, -31), kUmber, at.Len(1.3));
      t.Polygon(at, {{35, -32.5}, {28, -33}, {28, -29.5}}, kSilver);
      t.Line(at(26, -31.5), at(24, -36), livery.plume, std::max(1.0, at.Len(1.5)));  // pennant
      Limb(t, at, {{1, -29}, {5, -26}}, 2, body);
      break;
    case Arms::Thrust:
      Limb(t, at, {{1, -29}, {7, -31}, {12, -32}}, 2, body);
      Shaft(t, at(-6, -31), at(32, -34), kUmber, at.Len(1.3));
      t.Polygon(at, {{39, -34.5}, {32, -36}, {32, -32.5}}, kSilver);
      break;
    case Arms::Halberd:
      Limb(t, at, {{1, -29}, {4, -36}, {6, -40}}, 2, body);
      Shaft(t, at(-8, -24), at(14, -52), kUmber, at.Len(1.4));
      // A crescent blade at the top of the shaft.
      t.Polygon(at, {{12, -50}, {20, -55}, {24, -49}, {19, -50}, {14, -46}}, kSilver);
      t.Polygon(at, {{14, -52}, {13, -58}, {16, -53}}, kSilver);
      break;
    case Arms::Sword:
      Limb(t, at, {{1, -29}, {5, -35}, {6, -40}}, 2, body);
      Shaft(t, at(6, -40), at(11, -53), kWhite, at.Len(1.6));
      t.Line(at(4, -41), at(8.5, -39), kGold, std::max(1.0, at.Len(1.5)));
      break;
    case Arms::Bow: {
      Limb(t, at, {{1, -29}, {6, -30}, {11, -30}}, 2, body);
      // The bow bends away from the archer; the string is drawn back to his chest.
      t.Polyline({at(10, -41), at(13, -36), at(14, -30), at(13, -24), at(10, -19)}, kUmber,
                 std::max(1.0, at.Len(1.6)));
      // The two halves of the string meet at (1, -30), where the arm starts, and the arrow lies
      // along the same height, v = -30.
      t.Line(at(10, -41), at(1, -30), kSilver);
      t.Line(at(1, -30), at(10, -19), kSilver);
      Shaft(t, at(0, -30), at(19, -30), kEarth, std::max(0.8, at.Len(0.8)));
      t.Polygon(at, {{22, -30}, {18.5, -31.8}, {18.5, -28.2}}, kSilver);
      break;
    }
    case Arms::Fan:
      Limb(t, at, {{1, -29}, {5, -33}, {6, -37}}, 2, body);
      t.Polygon(at, {{6, -37}, {3, -44}, {7, -47}, {11, -44}}, kWhite);
      t.Line(at(6, -37), at(7, -45), kSilver);
      break;
  }
}

void Horseman(Tile& t, const Place& at, const Livery& livery, Arms arms, Gait gait, Colour coat) {
  // The mane is black except on a black horse, where it would vanish and turns gray. The horse
  // comes first so that the rider's near leg falls over the saddle cloth.
  Horse(t, at, coat, coat == kBlack ? kGray : kBlack, gait, livery.trim);
  Place seat = at;
  // Three units is the middle of the saddle cloth's rise, 2 at the back and 4 at the front.
  // PaintMightyBlow repeats this offset by hand for the spear its rider holds up, so a change here
  // must be made there too.
  if (gait == Gait::Rear) seat.y -= at.Len(3);
  // Carrying the fan is what makes a rider robed; there is no separate setting.
  Rider(t, seat, livery, arms, arms == Arms::Fan);
}

void FootSoldier(Tile& t, const Place& at, const Livery& livery, Stance stance) {
  const Colour legs = kUmber;
  // A fallen man shares nothing with the upright poses, so he is drawn whole here and the function
  // returns before a pose is chosen.
  if (stance == Stance::Fallen) {
    // Lying on his back, the spear beside him.
    Shaft(t, at(-14, -1), at(10, -5), kUmber, at.Len(1.1));
    Limb(t, at, {{3, -3}, {10, -2}}, 2, legs);
    t.Polygon(at, {{-6, -5.5}, {3, -5.5}, {3, -1}, {-6, -0.5}}, livery.armour);
    Disc(t, at, -8.5, -3, 2.5, kSkin);
    t.Polygon(at, {{-10.5, -5.5}, {-9, -6.5}, {-7, -5.5}, {-9, -4.5}}, kGray, kNoEdge);
    return;
  }
  // Has no initial values, so the switch below must assign it for every stance; the default branch
  // does so for Stand and Shoot.
  struct Pose {
    Pt foot_a, knee_a, foot_b, knee_b;
    double lean;  // how far the shoulders lie ahead of the hips
  } pose;
  switch (stance) {
    case Stance::March:
    case Stance::Flee:
      pose = {{-4, 0}, {-2, -5}, {4, 0}, {2.5, -5}, 1.5};
      break;
    case Stance::Charge:
      pose = {{-6, 0}, {-3, -5}, {5, 0}, {4, -6}, 4};
      break;
    case Stance::Startled:
      pose = {{-3, 0}, {-2, -5}, {3, 0}, {2, -5}, -1.5};
      break;
    default:
      pose = {{-2, 0}, {-1.5, -5}, {2, 0}, {1.5, -5}, 0};
      break;
  }
  // The lean moves the shoulders, head and arm roots while the hips stay put. In a charge it is 4,
  // so the shoulders run from u = 1 to 7 and the head centres on 4.5; a startled man leans back by
  // 1.5.
  const double l = pose.lean;
  Limb(t, at, {{-1, -10}, pose.knee_a, pose.foot_a}, 2, legs);
  Limb(t, at, {{1, -10}, pose.knee_b, pose.foot_b}, 2, legs);
  t.Polygon(at, {{-3.5, -10}, {3.5, -10}, {3 + l, -17}, {-3 + l, -17}}, livery.armour);
  t.Polygon(at, {{-4, -11}, {4, -11}, {3.5, -7.5}, {-3.5, -7.5}}, livery.trim);
  Head(t, at, 0.5 + l, -19.5, 2.6, kGray, livery.plume);
  // Hands that hold a weapon have fixed positions and only the shoulder end follows the lean, so a
  // different lean stretches the arm but keeps the grip.
  switch (stance) {
    case Stance::Stand:
    case Stance::March:
      Shaft(t, at(5, 1), at(5, -32), kUmber, at.Len(1.1));
      t.Polygon(at, {{5, -37}, {3.8, -32}, {6.2, -32}}, kSilver);
      Limb(t, at, {{1 + l, -16}, {5, -13}}, 1.8, livery.armour);
      break;
    case Stance::Charge:
      Shaft(t, at(-8, -10), at(20, -18), kUmber, at.Len(1.1));
      t.Polygon(at, {{25, -19.5}, {20, -20}, {20, -17}}, kSilver);
      Limb(t, at, {{1 + l, -16}, {8, -14}}, 1.8, livery.armour);
      break;
    case Stance::Shoot:
      Limb(t, at, {{1 + l, -16}, {7, -16}}, 1.8, livery.armour);
      t.Polyline({at(7, -25), at(9.5, -21), at(10, -16), at(9.5, -11), at(7, -7)}, kUmber,
                 std::max(1.0, at.Len(1.4)));
      // The string is drawn back to u = 1, which is the shoulder because Shoot has no lean. Giving
      // it one would part the two.
      t.Line(at(7, -25), at(1, -16), kSilver);
      t.Line(at(1, -16), at(7, -7), kSilver);
      t.Line(at(0, -16), at(15, -16), kEarth);
      break;
    case Stance::Startled:
      Limb(t, at, {{-2 + l, -16}, {-6, -21}, {-7, -25}}, 1.8, livery.armour);
      Limb(t, at, {{2 + l, -16}, {6, -21}, {7, -25}}, 1.8, livery.armour);
      break;
    case Stance::Flee:
      Limb(t, at, {{1 + l, -16}, {-3, -13}, {-6, -11}}, 1.8, livery.armour);
      break;
    case Stance::Fallen:
      break;
  }
}

void Official(Tile& t, const Place& at, Colour robe, Bearing bearing, bool crowned) {
  // Sleeves lie over the robe in the same colour, except that white robes get silver ones to set
  // them apart.
  const Colour sleeve = robe == kWhite ? kSilver : robe;
  // Takes the head's centre and must be called after the head's disc, whose top it covers. The
  // crown is a black band 6 units wide at its base under a gold board 10 wide.
  auto Hat = [&](double u, double v) {
    if (crowned) {
      // The ruler's flat board crown with its strings of beads.
      t.Polygon(at, {{u - 3, v - 3}, {u + 3, v - 3}, {u + 2.5, v - 5.5}, {u - 2.5, v - 5.5}}, kBlack);
      t.Polygon(at, {{u - 5, v - 6.5}, {u + 5, v - 6.5}, {u + 5, v - 5.5}, {u - 5, v - 5.5}}, kGold);
      t.Line(at(u + 4.5, v - 5.5), at(u + 4.5, v - 2.5), kGold);
    } else {
      t.Polygon(at, {{u - 2.8, v - 1.5}, {u + 2.8, v - 1.5}, {u + 2.2, v - 4.8}, {u - 2.2, v - 4.8}}, kBlack);
    }
  };
  switch (bearing) {
    case Bearing::Stand:
      t.Polygon(at, {{-5, 0}, {5, 0}, {3.5, -16}, {-3.5, -16}}, robe);
      t.Polygon(at, {{1, -15}, {6, -9}, {3, -8}, {0, -12}}, sleeve);  // the sleeves held before him
      Disc(t, at, 0.5, -19, 2.8, kSkin);
      Hat(0.5, -19);
      break;
    case Bearing::Bow:
      t.Polygon(at, {{-5, 0}, {4, 0}, {3, -9}, {-4, -9}}, robe);
      t.Polygon(at, {{-4, -9}, {3, -9}, {8, -14}, {5, -18}}, robe);
      t.Polygon(at, {{6, -15}, {11, -10}, {8, -9}, {5, -12}}, sleeve);
      Disc(t, at, 9, -17, 2.6, kSkin);
      // The hat sits half a unit forward and up from the head's centre at (9, -17), following the
      // bent posture; Kneel does the same.
      Hat(9.5, -17.5);
      break;
    case Bearing::Kneel:
      t.Polygon(at, {{-8, 0}, {4, 0}, {3, -5}, {-6, -6}}, robe);
      t.Polygon(at, {{-6, -5}, {2, -5}, {8, -8}, {4, -12}}, robe);
      t.Polygon(at, {{5, -9}, {11, -2}, {8, -1}, {4, -6}}, sleeve);
      Disc(t, at, 9, -9, 2.5, kSkin);
      Hat(9.5, -9.5);
      break;
    // The origin is at the foot of the chair, whose back stands behind the figure at u = -8 to -6.
    // The chair is drawn first so that the robe covers its seat.
    case Bearing::Seated:
      // The chair's back and seat, the robe falling over the knees.
      t.Polygon(at, {{-8, 0}, {-6, 0}, {-6, -24}, {-8, -24}}, kUmber);
      t.Polygon(at, {{-6, -9}, {6, -9}, {6, -7}, {-6, -7}}, kUmber);
      t.Polygon(at, {{-5, -7}, {7, -7}, {8, 0}, {-1, 0}, {-2, -4}}, robe);
      t.Polygon(at, {{-5, -7}, {3, -7}, {2.5, -20}, {-4, -20}}, robe);
      t.Polygon(at, {{0, -18}, {6, -12}, {3, -11}, {-1, -14}}, sleeve);
      Disc(t, at, -0.5, -23, 3, kSkin);
      Hat(-0.5, -23);
      break;
  }
}

// Works in tile pixels, with `foot` the bottom of the pole. Every sideways offset of the cloth is
// multiplied by `dir`, so one set of points serves both directions.
void Standard(Tile& t, Pt foot, double height, Colour cloth, Colour trim, bool leftward) {
  const double dir = leftward ? -1 : 1;
  const double top = foot.y - height;
  // The cloth grows with the pole but never shrinks below 5 x 4. A pole of 46 carries about 19.3 x
  // 15.6, and one of 10 gets the minimum.
  const double fw = std::max(5.0, height * 0.42), fh = std::max(4.0, height * 0.34);
  t.Line(foot, {foot.x, top}, kUmber, height > 20 ? 1.5 : 1);
  // The cloth with a toothed trim along its free edges, rippling a little in the wind.
  const double x0 = foot.x + dir * 0.5;
  t.Polygon({{x0, top + 1},
             {x0 + dir * fw * 0.5, top + 2},
             {x0 + dir * fw, top},
             {x0 + dir * fw * 1.05, top + fh},
             {x0 + dir * fw * 0.5, top + fh + 1.5},
             {x0, top + fh + 1}},
            cloth, kBlack);
  // Small flags stay plain, as the stripe and emblem would fill them. The limit is reached at a
  // pole height of about 20.6, so a pole of 22 has them and one of 14 does not.
  if (fh >= 7) {
    t.Line({x0 + dir * 2, top + fh - 1.5}, {x0 + dir * (fw - 1), top + fh - 2}, trim);
    t.Ellipse(x0 + dir * fw * 0.52, top + fh * 0.5 + 0.5, fw * 0.18, fh * 0.2, trim, kNoEdge);
  }
  t.Plot(int(foot.x), int(top) - 1, kGold);
}

namespace {

// Letters are looked up in the keys built by SmallSoldier, and '.' has no key. The drawing holds
// its spear on the right, and the width is read from the first row, so the rows must stay equally
// long: 7 across, 10 down.
constexpr std::string_view kSmallSoldier[] = {
    "......w", "......u", "..kk..u", ".kggk.u", ".kssk.u", "kaaaasu",
    ".kaak.u", ".ktt..u", ".k..k.u", "k...k..",
};
// A grid of 13 x 13. The horse is drawn in 'u', the same letter as the spear shaft, so recolouring
// one recolours the other.
constexpr std::string_view kSmallRider[] = {
    "..........w..", "..........u..", "....kk....u..", "...kggk...u..", "...kssk..u...", "...kaaass....",
    "...kaak....kk", ".k.ktkk..kkuk", "kuuuuuuuuuuk.", ".kuuuuuuuuk..", "..ku.kk.kuk..", ".ku...k...k..",
    "k.....k....k.",
};

}  // namespace

void SmallSoldier(Tile& t, int x, int y, Colour armour, bool leftward) {
  // The 't' cells turn black when the armour is umber, or they would disappear into it.
  const SpriteKey keys[] = {{'k', kBlack}, {'w', kSilver}, {'u', kUmber}, {'g', kGray},
                            {'s', kSkin},  {'a', armour},  {'t', kUmber == armour ? kBlack : kUmber}};
  const int w = int(kSmallSoldier[0].size()), h = int(std::size(kSmallSoldier));
  // Here x is the middle and y the line just below the feet: (80, 66) puts the top left corner at
  // (77, 56) and the last row at 65.
  t.Sprite(x - w / 2, y - h, kSmallSoldier, keys, leftward);
}

void SmallRider(Tile& t, int x, int y, Colour armour, bool leftward) {
  const SpriteKey keys[] = {{'k', kBlack}, {'w', kSilver}, {'u', kUmber}, {'g', kGray},
                            {'s', kSkin},  {'a', armour},  {'t', kGold}};
  const int w = int(kSmallRider[0].size()), h = int(std::size(kSmallRider));
  t.Sprite(x - w / 2, y - h, kSmallRider, keys, leftward);
}

// The seed fixes the jitter and flag heights, so equal arguments give an equal army. Flags and
// soldiers draw from one sequence, which means that changing `flag_every` also shifts the jitter
// of the men after the first changed flag.
void Troops(Tile& t, int left, int right, int y, int rows, Colour armour, bool leftward, int flag_every,
            std::uint32_t seed) {
  Scatter s(seed);
  // The back rank goes first so that nearer ranks overlap it. Each rank stands 3 pixels above the
  // one in front, and odd ranks start 2 pixels to the right so the men do not line up in columns.
  for (int row = rows - 1; row >= 0; --row) {
    const int ry = y - row * 3;
    const int offset = (row % 2) * 2;
    int column = 0;
    for (int x = left + offset; x <= right; x += 5, ++column) {
      const int jitter = s.Next(2);
      // Flags rise from the back rank only, and each is drawn before its soldier, who hides the
      // foot of the pole. With `flag_every` 3, columns 1, 4, 7 and so on carry one: from left = 0
      // with two rows, that is x = 7, 22 and 37. Zero means no flags, and testing it first avoids
      // a remainder by zero.
      if (flag_every > 0 && row == rows - 1 && column % flag_every == flag_every / 2)
        Standard(t, {double(x), double(ry - 8)}, 10 + s.Next(3), armour == kRed ? kRed : armour, kGold, leftward);
      SmallSoldier(t, x, ry + jitter, armour, leftward);
    }
  }
}

}  // namespace artgen::tiles
