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
#include "state/records.h"
#include "state/tables.h"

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

// The accepted values of a field; `or_value` is one more accepted value outside lo..hi (the 255 of
// an empty store slot or of a warlord out of play), and `treaty` asks for a warlord number in the
// last two decimal digits of the absolute value.
struct Range {
  std::int64_t lo = std::numeric_limits<std::int64_t>::min();
  std::int64_t hi = std::numeric_limits<std::int64_t>::max();
  std::int64_t or_value = std::numeric_limits<std::int64_t>::min();
  bool treaty = false;

  bool Accepts(std::int64_t v) const {
    if (treaty) return (v < 0 ? -v : v) % 100 <= GunLast;
    return (v >= lo && v <= hi) || v == or_value;
  }
};
inline constexpr Range Any{};
inline constexpr Range Between(std::int64_t lo, std::int64_t hi) { return {lo, hi}; }
inline constexpr Range AGun = Between(0, GunLast);
inline constexpr Range ATosi = Between(0, TosiLast);
inline constexpr Range ASyou = Between(0, SyouSentinel);
inline constexpr Range ATreaty{0, 0, 0, true};
inline constexpr Range AStock = Between(0, StockMax);
inline constexpr Range OrUnset(Range r) { return {r.lo, r.hi, -1}; }

// Saves are taken while the game waits for nothing, in mode 0; a battle that ended inside a run
// of the clock used to leave its end scene's mode (560) behind, and the files saved so are the
// game's own. The loader takes both as mode 0.
inline constexpr Range SavedUiModes{0, 0, 560};

// The values the scenario set-up leaves in persons out of play.
inline constexpr int MeritUnaffiliated = -2;
inline constexpr int LoyaltyUnaffiliated = -2;
inline constexpr int SkillUnset = -2;

enum class Use { Stored, Rebuilt };

template <typename V>
void VisitTosi(TTosi& t, V&& v) {
  v(L(1), t.Garrison, AStock, Use::Stored);
  v(L(2), t.TosiFood, AStock, Use::Stored);
  v(W(1), t.Develop, Between(0, DevelopMax), Use::Stored);
  v(W(2), t.Owner, AGun, Use::Stored);
  v(B(1), t.Support, Between(0, SupportMax), Use::Stored);
  v(B(2), t.CampGun, AGun, Use::Stored);
  v(B(3), t.Imperial, Between(0, 1), Use::Stored);
  v(B(4), t.StarSyou, ASyou, Use::Stored);
  v(B(5), t.StarImg, Between(0, 6), Use::Stored);      // talent-star images 1..6
  v(B(6), t.EventStar, Between(0, 6), Use::Stored);    // event-star kinds 1..6
  v(B(7), t.EventState, Between(0, 2), Use::Stored);
  v(C(1), t.LocalPower, ASyou, Use::Stored);
  v(C(2), t.Officer0, ASyou, Use::Rebuilt);
  v(C(3), t.Officer1, ASyou, Use::Rebuilt);
}

template <typename V>
void VisitSyou(TSyou& s, V&& v) {
  v(W(1), s.Merit, Between(MeritUnaffiliated, MeritMax), Use::Stored);
  v(W(2), s.SyouGun, AGun, Use::Stored);  // 9 is the sentinel's, which is not saved
  v(B(1), s.Fidelity, Any, Use::Stored);
  v(B(2), s.Life, Any, Use::Stored);
  v(B(3), s.Place, Between(PlaceNone, TosiLast), Use::Stored);
  v(B(4), s.Slot, Between(0, SeatCount - 1), Use::Stored);
  v(B(5), s.Status, Any, Use::Stored);
  v(B(6), s.Loyalty, Between(LoyaltyUnaffiliated, LoyaltyMax), Use::Stored);
  v(B(7), s.Weapon, Between(-1, TreasureKindCount - 1), Use::Stored);
  v(B(8), s.Health, Any, Use::Stored);
  v(B(9), s.HealthMax, Any, Use::Stored);
  for (int k = 0; k < SkillCount; ++k) v(B(10 + k), s.Skill(k), Between(SkillUnset, SkillMax), Use::Stored);
  // A known skill below 0 is one not yet revealed.
  for (int k = 0; k < SkillCount; ++k) v(B(16 + k), s.KnownSkill[k], Between(INT8_MIN, SkillMax), Use::Stored);
  v(B(22), s.Bu, Any, Use::Stored);
  v(B(23), s.Chi, Any, Use::Stored);
  v(B(24), s.Sei, Any, Use::Stored);
  v(B(25), s.Grade, Any, Use::Stored);
  v(C(1), s.SyouType, Between(0, SyouTypeNone), Use::Stored);
  v(C(2), s.SyouClass, Between(ClassNone, ClassBunkan), Use::Stored);
  v(C(3), s.Affinity, Any, Use::Stored);
}

// Warlord record w. Only the independents' record (8) keeps -1, its "unset" value, in the army's
// quantities, the fame and the city count; only it has the neutral rank, and it never has a field
// army, so its camp is 0.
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
  v(W(5), g.Treaty, ATreaty, Use::Stored);
  v(W(6), g.PalaceSyou, ASyou, Use::Stored);
  v(B(1), g.CampTosi, independents ? Between(0, 0) : ATosi, Use::Stored);
  v(B(2), g.FarmRate, unset_here(Between(0, 100)), Use::Stored);
  v(B(3), g.Admin, Any, Use::Rebuilt);
  v(B(4), g.Policy, Between(PolNone, PolicyLast), Use::Stored);
  v(B(5), g.Rank, independents ? Between(RankNeutral, RankNeutral) : Between(RankDestroyed, RankEmperor), Use::Stored);
  v(B(6), g.TurnInterval, Any, Use::Stored);
  v(B(7), g.PrevCamp, ATosi, Use::Stored);
  v(B(8), g.PalaceLevel, Between(0, 3), Use::Stored);
  v(C(1), g.Ruler, ASyou, Use::Stored);
  v(C(2), g.Chancellor, ASyou, Use::Stored);
  for (int k = 0; k < SeatCount; ++k) v(C(3 + k), g.Seat[k], ASyou, Use::Rebuilt);
}

// The global record's numbers; its text, PlayerCallName, is handled on its own.
template <typename V>
void VisitGlobals(V&& v) {
  v(W(1), Year, Between(1, RekiZuLast), Use::Stored);  // the years the history holds
  v(W(2), YearTick, Between(0, TicksPerYear), Use::Stored);
  v(W(3), UiMode, SavedUiModes, Use::Stored);
  v(B(1), PlayerGun, Between(GunFirst, GunActorLast), Use::Stored);
  v(B(2), GamePhase, Between(PhaseGame, 99), Use::Stored);  // a game in progress
  v(B(3), Scenario, Between(1, 2), Use::Stored);
  v(B(4), GunLeft, Between(0, GunActorLast), Use::Stored);
  v(B(5), ActGun, Between(0, GunActorLast), Use::Stored);
  v(B(6), SyouStarCount, Between(0, 6), Use::Stored);
  v(B(7), Beginner, Between(0, 1), Use::Stored);
  v(B(8), TreasureCount, Between(0, TreasureStoreSize), Use::Stored);
  for (int i = 1; i <= TreasureStoreSize; ++i) {
    v(B(8 + i), TreasureStore[i], Range{0, TreasureKindCount - 1, TreasureSlotEmpty}, Use::Stored);
  }
  v(C(1), PlayerCallSyou, ASyou, Use::Stored);
  v(C(2), SpecialGuise, Between(0, 3), Use::Stored);
}

// City 1's owner goes in a 16-bit field, the other 32 in the bytes; C1 stays 0.
template <typename V>
void VisitRekiZu(TRekiZu& r, V&& v) {
  v(W(1), r.TosiOwner[TosiFirst], AGun, Use::Stored);
  for (int c = TosiFirst + 1; c <= TosiLast; ++c) v(B(c - 1), r.TosiOwner[c], AGun, Use::Stored);
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    v(C(1 + w), r.GunTosi[w], Range{0, TosiLast, 255}, Use::Stored);
  }
}

}  // namespace save_fields
