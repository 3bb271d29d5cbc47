#pragma once
// Where the unit boxes lie: the two garrison slots of each city on the main map and the eight
// headquarters seats on a status panel (4 columns x 2 rows). The hit tests of the clicks use the
// same grid.
#include "platform/geometry.h"

inline constexpr int kSeatColumns = 4;
inline constexpr int kSeatRows = 2;
inline constexpr int kSeatPitchX = 44;
inline constexpr int kSeatPitchY = 43;
inline constexpr int kTosiSlotPitch = 43;
inline constexpr int kTosiSlots = 2;

// A click hits a unit box only on the upper left 35 x 35 of it, on a seat and on a garrison slot.
inline constexpr int kUnitHitSize = 35;
// The garrison slots are hit on the seats' grid, 44 px across, while the map draws their boxes a
// pixel closer, 43 px apart (kTosiSlotPitch). Both start at slot 0's box, so slot 1's hit cell
// starts a pixel right of its box: a click on that box's leftmost column falls between the cells
// and finds nobody (on slot 0's box the leftmost column is the grid's open edge, which misses
// too). Both pitches stay as they are: changing the drawn one would move every slot-1 box on the
// map, changing the hit one would move where every click on a slot lands.
inline constexpr int kTosiSlotHitPitch = kSeatPitchX;

// Top-left corner of seat k's box on a status panel.
constexpr platform::Point SeatBoxPos(int k) {
  return {k % kSeatColumns * kSeatPitchX + 5, k / kSeatColumns * kSeatPitchY + 179};
}
// Where an action mark goes on seat k's box.
constexpr platform::Point SeatActMarkPos(int k) {
  return {k % kSeatColumns * kSeatPitchX + 17, k / kSeatColumns * kSeatPitchY + 187};
}

// The garrison slot a city shows a person in: slot 0 when the city has a local power or the slot
// is negative. City c must be 1..33.
int ShownTosiSlot(int c, int slot);
// Top-left corner of garrison slot s's box of city c (1..33) on the main map.
platform::Point TosiSlotBoxPos(int c, int s);
// Where an action mark goes on that box.
platform::Point TosiActMarkPos(int c, int s);

inline bool IsTosi(int c) { return c >= 1 && c <= 33; }
