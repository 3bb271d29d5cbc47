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
    if (mode == 0 || IsDirectRoute(kind)) return kind;
  }
  return 0;
}

int GetRouteCost(int, int) { return 100; }
