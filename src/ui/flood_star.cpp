/*
 * Answers from the city's star and its state, after a range check.
 */
#include "ui/flood_star.h"

#include "state/code_sets.h"
#include "state/tables.h"

bool HoldsShownFloodStar(int c) {
  if (c < TosiFirst || c > TosiLast) return false;
  return Tosi[c].EventStar == StarFlood && Tosi[c].EventState == EvShown;
}
