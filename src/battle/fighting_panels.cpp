/*
 * Tests the player's warlord and the shown one separately, so both, one or neither may be redrawn,
 * seats before status.
 */
#include "battle/fighting_panels.h"

#include "battle/battle_sides.h"
#include "state/tables.h"
#include "ui/draw_ugaku.h"
#include "ui/draw_units.h"

void RedrawFightingPanels(bool seats) {
  if (btl::TakesPart(PlayerGun)) {
    if (seats) DrawUGakuSeats(1, PlayerGun);
    DrawUGaku(1, PlayerGun);
  }
  if (btl::TakesPart(ShownGun)) {
    if (seats) DrawUGakuSeats(5, ShownGun);
    DrawUGaku(5, ShownGun);
  }
}
