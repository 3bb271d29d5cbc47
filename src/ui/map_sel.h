#pragma once
// The unit picks of the map and the panels: the last two picks (the first pick, and the target of a
// move) and which of them the next hit test fills.
#include <cstdint>

#include "state/ranged_array.h"

struct TMapSel {
  std::int16_t HitGun = 0;   // warlord the picked unit belongs to
  std::int16_t HitTosi = 0;  // city of the pick; 0 a headquarters seat; in the battle view the side
  std::int16_t HitSyou = 0;  // person on the picked slot, 0 an empty slot or a whole city area
  std::int16_t HitSlot = 0;  // garrison slot 0..1, seat 0..7, or commander 0..1 of a battle side
};

extern RangedArray<TMapSel, 0, 1> MapSel;
extern std::int16_t MapSelIdx;  // the entry of MapSel the next hit test fills
