#pragma once
// The commanders of the battle view: portrait, type icon, grade and health of each side's vanguard
// and staff officer on the battle picture imgHaikei.
#include "platform/geometry.h"

// Top-left corner of the portrait of commander `slot` (0 vanguard, 1 staff officer) of side
// `side`: side 0 stands in the right column, side 1 in the left, the staff officer below.
constexpr platform::Point BtlCommanderPos(int side, int slot) { return {side == 0 ? 309 : 15, 255 * slot + 15}; }

// Paints commander `slot` (0 vanguard, 1 staff officer) of BtlSide[side] while the battle is
// shown; nothing for an empty post, another side or slot, or a battle not shown.
void DrawBtlCommanders(int side, int slot);
