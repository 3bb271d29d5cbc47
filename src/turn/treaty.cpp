#include "turn/treaty.h"

#include "platform/rnd.h"
#include "state/div_at_least_one.h"
#include "state/tables.h"

namespace {

bool IsTreatyParty(int w) { return w >= GunFirst && w <= GunKan; }
bool IsActor(int w) { return w >= GunFirst && w <= GunActorLast; }

constexpr std::int32_t DiplomacyFood = 10000;  // what an embassy costs
constexpr int PartnerTries = 20;

}  // namespace

int GetTreatySeasons(int a, int b) {
  if (!IsTreatyParty(a) || !IsTreatyParty(b)) return 0;
  int seasons = 0;
  // The remainder keeps the code's sign: a pending (negative) code never names a partner.
  const int codeA = Gun[a].Treaty;
  const int codeB = Gun[b].Treaty;
  if (codeA % 100 == b) seasons = codeA / 100;
  if (codeB % 100 == a && codeB / 100 > seasons) seasons = codeB / 100;
  return seasons;
}

int ChooseDiplomacyTarget() {
  const int a = ActGun;
  if (!IsActor(a) || GunLeft <= 2 || Gun[a].Treaty > 0) return -1;
  const TGun& g = Gun[a];
  int result = -1;
  if (g.Rank == RankWandering) {
    // A wandering army courts the landed lord of the land it camps in, when he has food to spare.
    if (g.CampTosi <= 0) return -1;
    const int o = Tosi[g.CampTosi].Owner;
    if (!IsActor(o) || Gun[o].Rank <= 0) return -1;
    const std::int64_t spare = DivAtLeastOne((Gun[o].Food - DiplomacyFood) * 100LL, Gun[o].Troops + 1LL);
    if (spare > 110 && Gun[o].CampTosi > 0) result = Tosi[Gun[o].CampTosi].Owner;
  } else if (g.Rank > 0) {
    if (g.Food < DiplomacyFood) return -1;
    for (int i = 0; i < PartnerTries; ++i) {
      const int r = rnd(6) + 1;
      if (Gun[r].Rank < 1 || r == a) continue;
      const int slack = rnd(3);
      if (GetTreatySeasons(a, r) <= 2 - slack) {
        result = r;
        break;
      }
    }
  }
  return IsActor(result) ? result : -1;
}
