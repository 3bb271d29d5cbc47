#include "state/save_consistency.h"

#include "state/adders.h"

namespace {


// The player's warlord must be in play (one out of play never gets a turn, and the clock would run
// for ever) and must have a vassal in play (one without is destroyed at the first stop check).
bool PlayerCanPlayOn(const SavedTables& t) {
  if (t.gun[t.playerGun].Rank < RankWandering) return false;
  for (int p = SyouFirst; p <= SyouLast; ++p) {
    if (t.syou[p].SyouGun == t.playerGun && t.syou[p].Status >= 0) return true;
  }
  return false;
}

// A warlord's camp city names him as its camper, and a city's camper has his camp there. The
// court's record holds the emperor's city instead, which no city names.
bool CampsAgree(const SavedTables& t) {
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    const int camp = t.gun[w].CampTosi;
    if (IsCity(camp) && t.tosi[camp].CampGun != w) return false;
  }
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const int w = t.tosi[c].CampGun;
    if (w == 0) continue;
    if (w > GunActorLast || t.gun[w].CampTosi != c) return false;
  }
  return true;
}

// Each talent star marks a hidden person, its image (if shown) is its own, and the count of hidden
// talents is the number of stars.
bool TalentStarsAgree(const SavedTables& t) {
  int stars = 0;
  bool image_used[7] = {};
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const TTosi& city = t.tosi[c];
    if (city.StarSyou == 0) {
      if (city.StarImg != 0) return false;
      continue;
    }
    ++stars;
    if (city.StarSyou > SyouLast) return false;
    const TSyou& talent = t.syou[city.StarSyou];
    if (talent.Place != PlaceHidden || talent.SyouGun != 0) return false;
    if (city.StarImg != 0) {
      if (image_used[city.StarImg]) return false;
      image_used[city.StarImg] = true;
    }
  }
  return stars == t.syouStarCount;
}

bool TreasureCountAgrees(const SavedTables& t) {
  int filled = 0;
  for (const std::uint8_t slot : t.treasureStore) {
    if (slot != TreasureSlotEmpty) ++filled;
  }
  return filled == t.treasureCount;
}

// Each warlord's city count is the number of cities he owns, and his vassal count the number of
// his persons in play, as the roster counts them.
bool CountsAgree(const SavedTables& t) {
  int cities[GunLast + 1] = {};
  for (int c = TosiFirst; c <= TosiLast; ++c) ++cities[t.tosi[c].Owner];
  int vassals[GunLast + 1] = {};
  for (int p = SyouFirst; p <= SyouLast; ++p) {
    const TSyou& s = t.syou[p];
    if (s.SyouGun != 0 && s.SyouGun <= GunLast && s.Status >= 0) ++vassals[s.SyouGun];
  }
  for (int w = GunFirst; w <= GunKan; ++w) {
    if (t.gun[w].TosiCount != cities[w] || t.gun[w].SyouCount != vassals[w]) return false;
  }
  return true;
}

// A warlord's fame with his legitimacy bonus never passes the most fame there is: the fame adder
// lowers the bonus to keep it so.
bool FameWithBonusFits(const SavedTables& t) {
  for (int w = GunFirst; w <= GunKan; ++w) {
    if (t.gun[w].Fame + t.gun[w].FameBonus > FameMax) return false;
  }
  return true;
}

}  // namespace

bool SavedTablesAgree(const SavedTables& t) {
  return PlayerCanPlayOn(t) && CampsAgree(t) && TalentStarsAgree(t) && TreasureCountAgrees(t) && CountsAgree(t) &&
         FameWithBonusFits(t);
}
