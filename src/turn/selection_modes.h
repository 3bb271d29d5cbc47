#pragma once
// The rules of the selection modes: who is a candidate, how he scores, what he must pass.
#include <cstdint>

enum class ErabiPool : std::uint8_t {
  Hq,              // headquarters seats 0..7
  HqExceptSeat0,   // headquarters seats 1..7
  HqThenCity,      // seats 0..7, then the two officers of the city under consideration
  Vassals,         // persons 1..110 serving the warlord
};

// Guards besides an available status. They are tested in the order of their bits; only the
// loyalty draw takes a random number, so its place in that order matters.
enum ErabiGuard : unsigned {
  GuardBukan = 1u << 0,           // a military officer (tested with the status)
  GuardLoyal = 1u << 1,           // loyalty 0 or more: no ruler, chancellor or unaffiliated
  GuardNotRuler = 1u << 2,
  GuardNotChancellor = 1u << 3,
  GuardFreeTask = 1u << 4,        // no personnel task yet this turn (task 0 or 1)
  GuardLoyaltyDraw = 1u << 5,     // loyalty above rnd(2) + 1
  GuardNotFirstOfficer = 1u << 6,  // not garrison slot 0 of a city
  GuardPosted = 1u << 7,          // posted in a city garrison
  GuardOfficialType = 1u << 8,    // type 18 or 19 (内政官, 外交官)
  GuardModestSei = 1u << 9,       // 政 3 or less
  GuardSturdy = 1u << 10,         // health 32 or more
  GuardUnarmed = 1u << 11,        // no favourite weapon
};

inline constexpr int kNoHealthTest = -1;

struct SelectionMode {
  int mode;
  ErabiPool pool;
  // The score without noise; from_city marks a candidate of the city's garrison.
  int (*score)(int p, bool from_city);
  unsigned guards;
  int health;          // K of the health test h% > K - rnd(10); kNoHealthTest for none
  int lone_city_cut;   // taken from K when the warlord holds at most one city
  bool health_first;   // the health test comes before the guards after the class and status
  // The random term that modes 16 and 17 add in place of the noise; nullptr for the noise.
  int (*own_term)(int p);
  // Mode 18's second pass, run when the first found nobody or the noise is 20 or more.
  const SelectionMode* second_pass;
};

// The rule of `mode`, nullptr for a mode that has none.
const SelectionMode* FindSelectionMode(int mode);
