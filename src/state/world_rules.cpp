#include "state/world_rules.h"

#include "state/adders.h"

namespace {

std::string Num(int v) { return std::to_string(v); }

// The player's warlord must be in play (one out of play never gets a turn, and the clock would run
// for ever) and must have a vassal in play (one without is destroyed at the first stop check).
std::string PlayerCannotPlayOn(const WorldTables& t) {
  if (t.gun[t.playerGun].Rank < RankWandering) return "the player's warlord " + Num(t.playerGun) + " is out of play";
  for (int p = SyouFirst; p <= SyouLast; ++p) {
    if (t.syou[p].SyouGun == t.playerGun && t.syou[p].Status >= 0) return "";
  }
  return "the player's warlord " + Num(t.playerGun) + " has no vassal in play";
}

// A warlord's camp city names him as its camper, and a city's camper has his camp there. The
// court's record holds the emperor's city instead, which no city names.
std::string CampsDisagree(const WorldTables& t) {
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    const int camp = t.gun[w].CampTosi;
    if (IsCity(camp) && t.tosi[camp].CampGun != w) {
      return "warlord " + Num(w) + " camps in city " + Num(camp) + ", which names warlord " + Num(t.tosi[camp].CampGun);
    }
  }
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const int w = t.tosi[c].CampGun;
    if (w == 0) continue;
    if (w > GunActorLast || t.gun[w].CampTosi != c) {
      return "city " + Num(c) + " names camper " + Num(w) + ", whose camp is not there";
    }
  }
  return "";
}

// Each talent star marks a hidden person of its own, its image (if shown) is its own, and the count
// of hidden talents is the number of stars. A person named by two stars would be hidden no more once
// one of them vanished or he was recruited through one, while the other still named him.
std::string TalentStarsDisagree(const WorldTables& t) {
  int stars = 0;
  bool image_used[7] = {};
  int star_city_of[SyouLast + 1] = {};
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const TTosi& city = t.tosi[c];
    const std::string where = "the talent star of city " + Num(c);
    if (city.StarSyou == 0) {
      if (city.StarImg != 0) return where + ": an image without a talent";
      continue;
    }
    ++stars;
    if (city.StarSyou > SyouLast) return where + ": person " + Num(city.StarSyou) + " is no talent";
    const TSyou& talent = t.syou[city.StarSyou];
    if (talent.Place != PlaceHidden || talent.SyouGun != 0) {
      return where + ": person " + Num(city.StarSyou) + " is not hidden";
    }
    int& named_by = star_city_of[city.StarSyou];
    if (named_by != 0) {
      return "the talent stars of cities " + Num(named_by) + " and " + Num(c) + " both name person " +
             Num(city.StarSyou);
    }
    named_by = c;
    if (city.StarImg != 0) {
      if (image_used[city.StarImg]) return where + ": image " + Num(city.StarImg) + " is shown twice";
      image_used[city.StarImg] = true;
    }
  }
  if (stars != t.syouStarCount) return Num(stars) + " talent stars, counted " + Num(t.syouStarCount);
  return "";
}

std::string TreasureCountDisagrees(const WorldTables& t) {
  int filled = 0;
  for (const std::uint8_t slot : t.treasureStore) {
    if (slot != TreasureSlotEmpty) ++filled;
  }
  if (filled != t.treasureCount) return Num(filled) + " treasures stored, counted " + Num(t.treasureCount);
  return "";
}

// Each warlord's vassal count is the number of his persons in play, as the roster counts them, and
// the city count of a warlord in play the number of cities he owns. A warlord who falls while he
// still holds cities (without an officer of his) sees them become independent, and his record keeps
// the count it had then, which nothing reads again.
std::string CountsDisagree(const WorldTables& t) {
  int cities[GunLast + 1] = {};
  for (int c = TosiFirst; c <= TosiLast; ++c) ++cities[t.tosi[c].Owner];
  int vassals[GunLast + 1] = {};
  for (int p = SyouFirst; p <= SyouLast; ++p) {
    const TSyou& s = t.syou[p];
    if (s.SyouGun != 0 && s.SyouGun <= GunLast && s.Status >= 0) ++vassals[s.SyouGun];
  }
  for (int w = GunFirst; w <= GunKan; ++w) {
    if (t.gun[w].Rank >= RankWandering && t.gun[w].TosiCount != cities[w]) {
      return "warlord " + Num(w) + " owns " + Num(cities[w]) + " cities, counted " + Num(t.gun[w].TosiCount);
    }
    if (t.gun[w].SyouCount != vassals[w]) {
      return "warlord " + Num(w) + " has " + Num(vassals[w]) + " vassals, counted " + Num(t.gun[w].SyouCount);
    }
  }
  return "";
}

// A warlord's fame with his legitimacy bonus never passes the most fame there is: the fame adder
// lowers the bonus to keep it so.
std::string FameWithBonusTooHigh(const WorldTables& t) {
  for (int w = GunFirst; w <= GunKan; ++w) {
    if (t.gun[w].Fame + t.gun[w].FameBonus > FameMax) {
      return "warlord " + Num(w) + ": fame " + Num(t.gun[w].Fame) + " with bonus " + Num(t.gun[w].FameBonus);
    }
  }
  return "";
}

}  // namespace

std::string BrokenWorldRule(const WorldTables& t) {
  for (auto check : {PlayerCannotPlayOn, CampsDisagree, TalentStarsDisagree, TreasureCountDisagrees, CountsDisagree,
                     FameWithBonusTooHigh}) {
    std::string reason = check(t);
    if (!reason.empty()) return reason;
  }
  return "";
}
