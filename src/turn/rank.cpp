#include "turn/rank.h"

#include "state/adders.h"
#include "state/tables.h"
#include "turn/camp.h"
#include "turn/titles.h"

namespace {

constexpr int CapitalBonus = 40;   // for holding the emperor's city
constexpr int OfficialBonus = 50;  // for every official army

bool OwnsTensiTosi(int w) {
  const int capital = Gun[GunKan].CampTosi;
  return capital >= TosiFirst && capital <= TosiLast && Tosi[capital].Owner == w;
}

// The court's treaty code names the warlord whose vassal serves it (a negative code none).
bool IsCourtPartner(int w) { return Gun[GunKan].Treaty % 100 == w; }

}  // namespace

void UpdateGunRank(int w) {
  if (w < GunFirst || w > GunActorLast) return;
  TGun& g = Gun[w];
  if (g.Rank < 0) return;
  if (g.TosiCount <= 0) {
    if (g.Rank == RankWandering) return;
    g.Rank = RankWandering;
    ChooseGunCamp(w);
    return;
  }
  if (g.Rank >= RankKing) {  // kings and emperors rank by title, not by land
    g.FameBonus = 0;
    if (w == PlayerGun) SetPlayerCallName();
    return;
  }
  if (OwnsTensiTosi(w)) {
    g.Rank = RankOfficial;
    g.FameBonus = CapitalBonus;
  } else if (IsCourtPartner(w)) {
    g.Rank = RankOfficial;
    g.FameBonus = 0;
  } else {
    g.FameBonus = 0;  // an official army keeps its rank without either
  }
  if (g.Rank == RankOfficial) {
    g.FameBonus = static_cast<std::int16_t>(g.FameBonus + OfficialBonus);
    int none = 0;
    AddGunFame(w, none);  // keeps fame and bonus together within 999
  } else {
    g.Rank = RankRebel;
  }
}
