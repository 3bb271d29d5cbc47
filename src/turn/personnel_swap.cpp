#include <cstdint>

#include "state/tables.h"
#include "turn/personnel.h"
#include "turn/personnel_slots.h"
#include "ui/map_sel.h"

namespace {

// Whether the person of a pick may change places: nobody (an empty slot), or a person who stands
// on the board. Hidden persons, persons off the board and the bureaucrat of a closed seat have no
// slot to give up.
bool MayMove(int p) {
  if (p == 0) return true;
  return p >= SyouFirst && p <= SyouLast && Syou[p].Place >= 0;
}

bool IsCivilOfficial(int p) { return p != 0 && Syou[p].SyouClass == ClassBunkan; }
bool IsCommanderSlot(const TMapSel& pick) { return pick.HitTosi > 0 && pick.HitSlot == 0; }

// A civil official never commands a garrison.
bool CommanderRefused(const TMapSel& from, const TMapSel& to) {
  return IsCivilOfficial(from.HitSyou) && IsCommanderSlot(to);
}

void PlaceAt(int p, const TMapSel& at) {
  if (p == 0) return;
  Syou[p].Place = static_cast<std::int8_t>(at.HitTosi);
  Syou[p].Slot = static_cast<std::int8_t>(at.HitSlot);
}

}  // namespace

bool SwapMapSel() {
  const TMapSel first = MapSel[0];
  const TMapSel second = MapSel[1];
  if (!AddressesSlot(first) || !AddressesSlot(second)) return false;
  if (!MayMove(first.HitSyou) || !MayMove(second.HitSyou)) return false;
  if (CommanderRefused(first, second) || CommanderRefused(second, first)) return false;
  SlotOf(first) = static_cast<std::uint8_t>(second.HitSyou);
  SlotOf(second) = static_cast<std::uint8_t>(first.HitSyou);
  PlaceAt(first.HitSyou, second);
  PlaceAt(second.HitSyou, first);
  return true;
}

bool MoveSyouTo(int p, int w, int city, int target, int slot) {
  if (p < SyouFirst || p > SyouLast) return false;
  // Values a pick cannot hold name no slot (and must not wrap round into one).
  for (int v : {w, city, target, slot}) {
    if (v < INT16_MIN || v > INT16_MAX) return false;
  }
  const TSyou& s = Syou[p];
  MapSel[0] = TMapSel{s.SyouGun, s.Place, static_cast<std::int16_t>(p), s.Slot};
  MapSel[1] = TMapSel{static_cast<std::int16_t>(w), static_cast<std::int16_t>(city), static_cast<std::int16_t>(target),
                      static_cast<std::int16_t>(slot)};
  return SwapMapSel();
}
