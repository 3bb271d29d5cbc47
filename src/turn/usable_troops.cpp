// The troops an army or a garrison can put into the field, and the men that can defend a city.
#include <algorithm>

#include "state/tables.h"
#include "turn/evaluation.h"
#include "turn/routes.h"

namespace {

bool HasCamp(int w) { return w >= GunFirst && w <= GunKan && Gun[w].CampTosi > 0; }

}  // namespace

std::int32_t GetUsableTroops(int w, int c) {
  if (w > 0) {
    if (w > GunLast) return 0;
    return std::min(Gun[w].Troops, Gun[w].Food);
  }
  if (c < TosiFirst || c > TosiLast) return 0;
  const TTosi& t = Tosi[c];
  std::int32_t g = t.Garrison;
  if (HasCamp(t.Owner)) g = g / 2 + g % 2;  // the rest stays behind with the field army's land
  return std::min(g, t.TosiFood);
}

std::int32_t GetTosiDefence(int c) {
  if (c < TosiFirst || c > TosiLast) return 0;
  const int owner = Tosi[c].Owner;
  std::int32_t army = 0;
  if (HasCamp(owner)) {
    const int camp = Gun[owner].CampTosi;
    // No army leaves a flooded camp.
    if (Tosi[camp].EventStar != StarFlood && GetRouteKind(1, camp, c) > 0) army = GetUsableTroops(owner, 0);
  }
  return std::max(GetUsableTroops(0, c), army);
}
