#include "ui/flood_star.h"

#include "state/tables.h"

namespace {

constexpr int EventStarFlood = 5;  // 破水星
constexpr int EventStateShown = 2;  // struck and shown on the map

}  // namespace

bool HoldsShownFloodStar(int c) {
  if (c < TosiFirst || c > TosiLast) return false;
  return Tosi[c].EventStar == EventStarFlood && Tosi[c].EventState == EventStateShown;
}
