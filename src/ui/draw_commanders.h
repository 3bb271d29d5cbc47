#pragma once
// The commanders of the battle view: portrait, type icon, grade and health of each side's vanguard
// and staff officer on the battle picture imgHaikei.

// Paints commander `slot` (0 vanguard, 1 staff officer) of BtlSide[side] while the battle is
// shown; nothing for an empty post, another side or slot, or a battle not shown.
void DrawBtlCommanders(int side, int slot);
