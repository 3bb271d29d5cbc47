#pragma once
// Short reads of the two sides of the battle in progress, as the battle's rules name them: for a
// side s, its morale, troops, tactics value, commanders and their valour. An empty post reads
// person 0, whose skills are -2.
#include <algorithm>

#include "battle/battle_state.h"
#include "state/roster.h"
#include "state/tables.h"

namespace btl {

inline int Morale(int s) { return BtlSide[s].Morale; }
inline int Troops(int s) { return BtlSide[s].SideTroops; }
inline int Gunbai(int s) { return BtlSide[s].Gunbai; }
inline int Vanguard(int s) { return BtlSide[s].Vanguard; }
inline int Staff(int s) { return BtlSide[s].Staff; }
// Commander k (0 the vanguard, 1 the staff officer) of side s.
inline int Commander(int s, int k) { return k == 0 ? Vanguard(s) : Staff(s); }
// Whether commander k of side s holds his post and was not captured, killed or won over.
inline bool CommanderPresent(int s, int k) { return Commander(s, k) != 0 && BtlSide[s].CmdStatus[k] >= 0; }
inline int Valour(int p) { return GetSyouValour(p); }
inline int Atk() { return BtlState.AtkSide; }
inline int Def() { return BtlState.DefSide; }
inline int Act() { return BtlState.ActSide; }
inline int Tgt() { return BtlState.TgtSide; }
inline bool Shown() { return BtlState.BtlDisplay != 0; }
// Whether warlord w fights on either side.
inline bool TakesPart(int w) { return BtlSide[0].SideGun == w || BtlSide[1].SideGun == w; }

// A loss of d troops (negative) to side s, no more than it has, kept as its last change.
inline void LoseTroops(int s, int d) {
  TBtlSide& side = BtlSide[s];
  d = std::max(d, -side.SideTroops);
  side.LastDamage = d;
  side.SideTroops += d;
}

}  // namespace btl
