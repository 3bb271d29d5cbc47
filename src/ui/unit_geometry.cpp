/*
 * Derives garrison box and mark positions from a city's map position.
 */
#include "ui/unit_geometry.h"

#include "state/tables.h"

int ShownTosiSlot(int c, int slot) { return Tosi[c].LocalPower != 0 || slot < 0 ? 0 : slot; }

platform::Point TosiSlotBoxPos(int c, int s) {
  return {Tosi[c].MapX + 9 + kTosiSlotPitch * s, Tosi[c].MapY + 56};
}

// 12 right and 8 below the box corner.
platform::Point TosiActMarkPos(int c, int s) {
  return {Tosi[c].MapX + 21 + kTosiSlotPitch * s, Tosi[c].MapY + 64};
}
