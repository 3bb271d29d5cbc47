/*
 * Maps a unit pick to the roster byte it names, where city 0 means headquarters: HitGun 3 with
 * slot 7 gives Gun[3].Seat[7].
 */
#include "turn/personnel_slots.h"

#include "state/tables.h"

namespace {

bool IsSeat(int k) { return k >= 0 && k < SeatCount; }

}  // namespace

bool AddressesSlot(const TMapSel& pick) {
  if (pick.HitTosi == 0) return pick.HitGun >= GunFirst && pick.HitGun <= GunKan && IsSeat(pick.HitSlot);
  return IsCity(pick.HitTosi) && TTosi::IsGarrisonSlot(pick.HitSlot);
}

std::uint8_t& SlotOf(const TMapSel& pick) {
  if (pick.HitTosi == 0) return Gun[pick.HitGun].Seat[pick.HitSlot];
  return Tosi[pick.HitTosi].Officer(pick.HitSlot);
}

// The bounds test must stay first, since SlotOf indexes the tables unchecked.
bool PickStillHolds(const TMapSel& pick) {
  if (!AddressesSlot(pick) || SlotOf(pick) != pick.HitSyou) return false;
  if (pick.HitTosi > 0 && Tosi[pick.HitTosi].Owner != pick.HitGun) return false;
  if (pick.HitSyou == 0) return true;
  if (!Syou.Contains(pick.HitSyou)) return false;
  const TSyou& s = Syou[pick.HitSyou];
  if (s.Place != pick.HitTosi || s.Slot != pick.HitSlot) return false;
  // Headquarters seats share Place 0, so a seat pick must match the warlord as well.
  return pick.HitTosi != 0 || s.SyouGun == pick.HitGun;
}
