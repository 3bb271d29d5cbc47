#pragma once
// The seat or garrison slot that a unit pick names.
#include <cstdint>

#include "ui/map_sel.h"

// Whether the pick names a slot that exists: seat 0..7 of warlord 1..7 (HitTosi 0) or garrison
// slot 0..1 of city 1..33.
bool AddressesSlot(const TMapSel& pick);
// The table entry of that slot; the pick must address one.
std::uint8_t& SlotOf(const TMapSel& pick);
// Whether the pick still stands as it was made: the slot holds the picked person, his record names
// that slot, and a city pick's city still belongs to the picked warlord.
bool PickStillHolds(const TMapSel& pick);
