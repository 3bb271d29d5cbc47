#pragma once
// The people, horses and standards of the battle pictures. Every figure stands on the point its
// Place gives and faces right unless the Place mirrors it; at scale 1 a horseman is about 50 pixels
// tall, a soldier on foot about 24.
#include "resources/artgen/battle_tiles_kit.h"

namespace artgen::tiles {

// The colours that tell two armies apart, and a rider's.
struct Livery {
  Colour armour;
  Colour trim;   // belt, shoulder pads, saddle cloth
  Colour plume;  // helmet plume and the standard's cloth
};
inline constexpr Livery kRedArmy{kRed, kGold, kRed};
inline constexpr Livery kBlueArmy{kBlue, kWhite, kBlue};
inline constexpr Livery kDarkArmy{kGray, kMaroon, kMaroon};

enum class Gait { Gallop, Stand, Rear };
enum class Arms {
  None,
  Spear,       // held upright
  Lance,       // levelled forward for a charge
  Halberd,     // swung high overhead
  Sword,       // raised
  Bow,         // drawn, the arrow pointing forward
  Fan,         // a strategist's feather fan, raised
  Thrust,      // the spear thrust far forward at head height
};

// A shaft or a blade from `a` to `b`, ringed in black.
void Shaft(Tile& t, Pt a, Pt b, Colour c, double width);

void Horse(Tile& t, const Place& at, Colour coat, Colour mane, Gait gait, Colour cloth);
// A rider on the horse that stands at the same place.
void Rider(Tile& t, const Place& at, const Livery& livery, Arms arms, bool robed = false);
void Horseman(Tile& t, const Place& at, const Livery& livery, Arms arms, Gait gait = Gait::Gallop,
              Colour coat = kUmber);

enum class Stance { Stand, March, Charge, Shoot, Startled, Fallen, Flee };
void FootSoldier(Tile& t, const Place& at, const Livery& livery, Stance stance);

enum class Bearing { Stand, Bow, Kneel, Seated };
// A civilian in a long robe; a seated figure sits on a chair that stands at the place.
void Official(Tile& t, const Place& at, Colour robe, Bearing bearing, bool crowned = false);

// A war standard on a pole whose foot is at `foot`; the cloth flies to the right (left if `leftward`).
void Standard(Tile& t, Pt foot, double height, Colour cloth, Colour trim, bool leftward = false);

// Small figures for armies in the distance, about 12 pixels tall, drawn as pixel sprites with their
// feet on (x, y).
void SmallSoldier(Tile& t, int x, int y, Colour armour, bool leftward = false);
void SmallRider(Tile& t, int x, int y, Colour armour, bool leftward = false);
// Rows of small soldiers from (left, y) to (right, y), `rows` deep (each row further back is 3
// pixels higher), every `flag_every`-th column carrying a standard (0: none).
void Troops(Tile& t, int left, int right, int y, int rows, Colour armour, bool leftward, int flag_every,
            std::uint32_t seed);

}  // namespace artgen::tiles
