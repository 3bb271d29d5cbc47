#pragma once
// The field lists of the save file's records, one list per kind of record, each written once and
// walked by the writer, the checker and the loader alike, so the three can never disagree on which
// field goes where.
//
// A visitor is called as v(slot, field, range, use): `slot` names the record field (L1, W2, B7...),
// `field` is the table's own field, `range` the values the game can work with, `use` whether the
// loader takes the value back (Stored) or recomputes it after the load (Rebuilt; written for the
// file's sake only).
#include <cstdint>
#include <limits>

#include "state/adders.h"
#include "state/code_sets.h"
#include "state/health_limits.h"
#include "state/records.h"
#include "state/roster.h"
#include "state/tables.h"
#include "state/year_limit.h"

namespace save_fields {

enum class Group { L, W, B, C };
struct Slot {
  Group group;
  int number;  // 1-based, as the record's field names count
};
constexpr Slot L(int n) { return {Group::L, n}; }
constexpr Slot W(int n) { return {Group::W, n}; }
constexpr Slot B(int n) { return {Group::B, n}; }
constexpr Slot C(int n) { return {Group::C, n}; }

// The accepted values of a field: lo..hi and up to four single values besides (the 255 of an
// empty store slot, the -1 of a field not yet set); or, for a treaty code, a warlord 1..6 or none
// in the last two decimal digits of the absolute value; or, for an affinity, three decimal digits
// 0..2.
struct Range {
  enum class Kind { Interval, Treaty, Digits };
  static constexpr int MaxSingles = 4;
  std::int64_t lo = std::numeric_limits<std::int64_t>::min();
  std::int64_t hi = std::numeric_limits<std::int64_t>::max();
  std::int64_t singles[MaxSingles] = {};
  int single_count = 0;
  Kind kind = Kind::Interval;

  // This range with `v` accepted too.
  constexpr Range Or(std::int64_t v) const {
    Range r = *this;
    r.singles[r.single_count++] = v;
    return r;
  }
  constexpr bool Accepts(std::int64_t v) const {
    switch (kind) {
      case Kind::Treaty: return (v < 0 ? -v : v) % 100 <= GunActorLast;
      case Kind::Digits: return v >= 0 && v <= 222 && v / 100 <= 2 && v / 10 % 10 <= 2 && v % 10 <= 2;
      case Kind::Interval: break;
    }
    if (v >= lo && v <= hi) return true;
    for (int i = 0; i < single_count; ++i) {
      if (singles[i] == v) return true;
    }
    return false;
  }
};
inline constexpr Range Any{};
inline constexpr Range Between(std::int64_t lo, std::int64_t hi) { return {lo, hi}; }
inline constexpr Range Only(std::int64_t v) { return Between(v, v); }
inline constexpr Range AGun = Between(0, GunLast);
inline constexpr Range ATosi = Between(0, TosiLast);
inline constexpr Range ASyou = Between(0, SyouSentinel);
inline constexpr Range ATreaty{.kind = Range::Kind::Treaty};
inline constexpr Range AStock = Between(0, StockMax);
inline constexpr Range OrUnset(Range r) { return r.Or(-1); }

// Saves are taken while the game waits for nothing, in mode 0; a battle that ended inside a run
// of the clock used to leave its end scene's mode (560) behind, and the files saved so are the
// game's own. The loader takes both as mode 0.
inline constexpr Range SavedUiModes = Only(0).Or(560);

// The three abilities, and the grade that is one of them: 0..6, from which every skill formula
// and the health derive (an ability of 74 would carry a skill past its byte).
inline constexpr Range AAbility = Between(0, 6);
// A skill, or -2 for one never set (persons who never came into play).
inline constexpr Range ASkill = Between(0, SkillMax).Or(-2);
// The most health a person can have: a new person gets 40..69, and a sick one loses a point a
// season until he dies; -1 for a person never in play.
inline constexpr Range AHealthMax = Between(HealthMaxDeadly, HealthMaxLast).Or(-1);
// Health never rises above its maximum; wounds take it below 0 in the person's last battle.
inline constexpr Range AHealth = Between(INT8_MIN, HealthMaxLast);
inline constexpr Range AStatus = Between(StNotInPlay, StNormal).Or(StSick).Or(StDead);
// The affinity towards warlords 1, 2 and 3, a digit 0..2 each.
inline constexpr Range AAffinity{.kind = Range::Kind::Digits};
// A heir placeholder or the emperor may rule; nobody past the emperor rules or is named.
inline constexpr Range ALeader = Between(0, SyouTensi);
// A favourite weapon: the treasure kinds 0..7 are the weapons; -1 none.
inline constexpr Range AWeapon = Between(-1, 7);
// The independents' treaty code, as the scenarios set it: they sort after every warlord by it.
inline constexpr int NeutralTreaty = -30000;
// The local power that holds a city: a people, the rebels or the bandits, 0 none.
inline constexpr Range ALocalPower = Between(SyouLocalPower1, SyouBandits).Or(0);
// The draws a turn needs: a count, never negative. (The game gives 4..6 to a warlord in play and
// 0 to the others; any other count only makes a warlord act more or less often.)
inline constexpr Range ATurnInterval = Between(0, INT8_MAX);
// The phases of a game in progress: the game itself, the court's three stages of decline, the
// abdication interrupted, begun and in its three steps.
inline constexpr Range AGamePhase =
    Between(PhaseZenjouHalt, PhaseZenjou3).Or(PhaseGame).Or(PhaseDecline1).Or(PhaseDecline2).Or(PhaseDecline3);

// A person's merit, or -1 before he has any (persons not yet in play; the visitors count their
// visits from -1).
inline constexpr int MeritNone = -1;

enum class Use { Stored, Rebuilt };

template <typename V>
void VisitTosi(TTosi& t, V&& v) {
  v(L(1), t.Garrison, AStock, Use::Stored);
  v(L(2), t.TosiFood, AStock, Use::Stored);
  v(W(1), t.Develop, Between(0, DevelopMax), Use::Stored);
  v(W(2), t.Owner, Between(GunFirst, GunLast), Use::Stored);
  v(B(1), t.Support, Between(0, SupportMax), Use::Stored);
  v(B(2), t.CampGun, Between(0, GunActorLast), Use::Stored);
  v(B(3), t.Imperial, Between(0, 1), Use::Stored);
  v(B(4), t.StarSyou, Between(0, SyouRegularLast), Use::Stored);  // hidden talents are regular persons
  v(B(5), t.StarImg, Between(0, 6), Use::Stored);      // talent-star images 1..6
  v(B(6), t.EventStar, Between(StarNone, StarKindLast), Use::Stored);
  v(B(7), t.EventState, Between(EvDormant, EvShown), Use::Stored);
  v(C(1), t.LocalPower, ALocalPower, Use::Stored);
  v(C(2), t.Officer0, ASyou, Use::Rebuilt);
  v(C(3), t.Officer1, ASyou, Use::Rebuilt);
}

template <typename V>
void VisitSyou(TSyou& s, V&& v) {
  v(W(1), s.Merit, Between(MeritNone, MeritMax), Use::Stored);
  v(W(2), s.SyouGun, AGun, Use::Stored);  // 9 is the sentinel's, which is not saved
  v(B(1), s.Fidelity, Between(-1, 6), Use::Stored);
  v(B(2), s.Life, Between(0, 9), Use::Stored);
  v(B(3), s.Place, Between(PlaceNone, TosiLast), Use::Stored);
  v(B(4), s.Slot, Between(0, SeatCount - 1), Use::Stored);
  v(B(5), s.Status, AStatus, Use::Stored);
  v(B(6), s.Loyalty, Between(LoyaltyUnaffiliated, LoyaltyMax), Use::Stored);
  v(B(7), s.Weapon, AWeapon, Use::Stored);
  v(B(8), s.Health, AHealth, Use::Stored);
  v(B(9), s.HealthMax, AHealthMax, Use::Stored);
  for (int k = 0; k < SkillCount; ++k) v(B(10 + k), s.Skill(k), ASkill, Use::Stored);
  // A known skill of -2 is one not yet revealed.
  for (int k = 0; k < SkillCount; ++k) v(B(16 + k), s.KnownSkill[k], ASkill, Use::Stored);
  v(B(22), s.Bu, AAbility, Use::Stored);
  v(B(23), s.Chi, AAbility, Use::Stored);
  v(B(24), s.Sei, AAbility, Use::Stored);
  v(B(25), s.Grade, AAbility, Use::Stored);
  v(C(1), s.SyouType, Between(0, SyouTypeNone), Use::Stored);
  v(C(2), s.SyouClass, Between(ClassNone, ClassBunkan), Use::Stored);
  v(C(3), s.Affinity, AAffinity, Use::Stored);
}

// The ranks of warlord record w: the court stands or has dissolved, only the independents have
// the neutral rank.
inline constexpr Range RankRange(int w) {
  if (w == GunKan) return Only(RankEmperor).Or(RankDestroyed);
  if (w == GunNeutral) return Only(RankNeutral);
  return Between(RankDestroyed, RankEmperor);
}

// Warlord record w. Only the independents' record (8) keeps -1, its "unset" value, in the army's
// quantities, the fame and the city count; only it has the neutral rank and the sort sentinel's
// treaty code, and it never has a field army, so its camp is 0.
template <typename V>
void VisitGun(int w, TGun& g, V&& v) {
  const bool independents = w == GunLast;
  auto unset_here = [independents](Range r) { return independents ? OrUnset(r) : r; };
  v(L(1), g.Troops, unset_here(AStock), Use::Stored);
  v(L(2), g.Food, unset_here(AStock), Use::Stored);
  v(W(1), g.Fame, unset_here(Between(0, FameMax)), Use::Stored);
  v(W(2), g.FameBonus, unset_here(Between(0, FameMax)), Use::Stored);
  v(W(3), g.TosiCount, unset_here(Between(0, TosiLast)), Use::Stored);
  v(W(4), g.SyouCount, Any, Use::Rebuilt);
  v(W(5), g.Treaty, independents ? Only(NeutralTreaty) : ATreaty, Use::Stored);
  v(W(6), g.PalaceSyou, Between(0, SyouRegularLast), Use::Stored);
  v(B(1), g.CampTosi, independents ? Only(0) : ATosi, Use::Stored);
  v(B(2), g.FarmRate, unset_here(Between(0, 100)), Use::Stored);
  // A warlord in play has his administration computed again; one out of play keeps the value he
  // fell with, which only the file remembers.
  v(B(3), g.Admin, unset_here(Between(0, AdminMax)), Use::Stored);
  v(B(4), g.Policy, Between(PolNone, PolicyLast), Use::Stored);
  v(B(5), g.Rank, RankRange(w), Use::Stored);
  v(B(6), g.TurnInterval, ATurnInterval, Use::Stored);
  v(B(7), g.PrevCamp, ATosi, Use::Stored);
  v(B(8), g.PalaceLevel, Between(0, 3), Use::Stored);
  v(C(1), g.Ruler, ALeader, Use::Stored);
  v(C(2), g.Chancellor, ALeader, Use::Stored);
  for (int k = 0; k < SeatCount; ++k) v(C(3 + k), g.Seat[k], ASyou, Use::Rebuilt);
}

// The global record's numbers; its text, PlayerCallName, is handled on its own.
template <typename V>
void VisitGlobals(V&& v) {
  v(W(1), Year, Between(1, YearLast), Use::Stored);
  v(W(2), YearTick, Between(0, TicksPerYear), Use::Stored);
  v(W(3), UiMode, SavedUiModes, Use::Stored);
  v(B(1), PlayerGun, Between(GunFirst, GunActorLast), Use::Stored);
  v(B(2), GamePhase, AGamePhase, Use::Stored);
  v(B(3), Scenario, Between(1, 2), Use::Stored);
  v(B(4), GunLeft, Between(2, GunActorLast), Use::Stored);  // with one left the game is won
  v(B(5), ActGun, Between(0, GunActorLast), Use::Stored);
  v(B(6), SyouStarCount, Between(0, 6), Use::Stored);
  v(B(7), Beginner, Between(0, 1), Use::Stored);
  v(B(8), TreasureCount, Between(0, TreasureStoreSize), Use::Stored);
  for (int i = 1; i <= TreasureStoreSize; ++i) {
    v(B(8 + i), TreasureStore[i], Between(0, TreasureKindCount - 1).Or(TreasureSlotEmpty), Use::Stored);
  }
  v(C(1), PlayerCallSyou, ALeader, Use::Stored);
  v(C(2), SpecialGuise, Between(0, 3), Use::Stored);
}

// City 1's owner goes in a 16-bit field, the other 32 in the bytes; C1 stays 0.
template <typename V>
void VisitRekiZu(TRekiZu& r, V&& v) {
  v(W(1), r.TosiOwner[TosiFirst], AGun, Use::Stored);
  for (int c = TosiFirst + 1; c <= TosiLast; ++c) v(B(c - 1), r.TosiOwner[c], AGun, Use::Stored);
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    v(C(1 + w), r.GunTosi[w], Between(0, TosiLast).Or(255), Use::Stored);
  }
}

}  // namespace save_fields
