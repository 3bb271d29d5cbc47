#pragma once
// Whether the last march-phase scene ended the attack: the flood star with result -1, the
// defender's stratagem 73 with result 2 or 75 with result -1.
#include "battle/battle_codes.h"
#include "battle/battle_state.h"

inline bool MarchDecidedBattle() {
  const int scene = BtlState.Scene;
  const int result = BtlState.StratResult;
  return (scene == BtlStarFlood && result == -1) || (scene == BtlMarchStrat73 && result == 2) ||
         (scene == BtlMarchStrat75 && result == -1);
}
