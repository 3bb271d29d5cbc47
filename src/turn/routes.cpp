/*
 * Reads the links stored with each city: one function finds the route kind between two cities, the
 * other turns the kind of a single link into a marching cost.
 */
#include "turn/routes.h"

#include "state/tables.h"

namespace {

bool IsDirectRoute(int kind) { return kind == 10 || kind == 30 || (kind >= 40 && kind <= 49); }

}  // namespace

int GetRouteKind(int mode, int c, int t) {
  if ((mode != 0 && mode != 1) || c < TosiFirst || c > TosiLast) return 0;
  const TTosi& from = Tosi[c];
  for (int j = 1; j <= LinkCount; ++j) {
    if (from.Link[j] != t) continue;
    const int kind = from.RouteKind[j];
    // In mode 1 an indirect link does not end the search, as a later one may also lead to t.
    if (mode == 0 || IsDirectRoute(kind)) return kind;
  }
  return 0;
}

int GetRouteCost(int c, int j) {
  if (c < TosiFirst || c > TosiLast || j < 1 || j > LinkCount) return 100;
  const int kind = Tosi[c].RouteKind[j];
  // The last digit counts from the ten, not from the start of the class: kind 27 costs 128 + 14 *
  // 7 = 226.
  const int u = kind % 10;
  if (kind >= 10 && kind <= 19) return 100;
  if (kind >= 20 && kind <= 25) return 116 + 4 * u;  // unpaved road or remote area
  if (kind >= 26 && kind <= 29) return 128 + 14 * u;  // long march into a remote area
  if (kind >= 30 && kind <= 33) return 110 + 5 * u;   // pass
  if (kind >= 34 && kind <= 39) return 118 + 9 * u;   // plank road
  if (kind >= 40 && kind <= 49) return 155 + 11 * u;  // river crossing
  return 100;
}
