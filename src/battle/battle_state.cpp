/*
 * Holds the one battle record and the two side records that the battle code shares.
 */
#include "battle/battle_state.h"

TBtlState BtlState;
RangedArray<TBtlSide, 0, 1> BtlSide;
