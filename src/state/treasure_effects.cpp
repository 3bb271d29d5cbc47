/*
 * Turns a treasure into changes on its holder's record and undoes a weapon's share when it is
 * taken away. ApplyTreasure picks a branch by the range the kind falls in, then adds loyalty for a
 * gift and notes a weapon in Weapon. RemoveSyouWeapon reads that note back, so a weapon's bonus is
 * the one effect reversed here.
 */
#include "state/treasure_effects.h"

#include "state/adders.h"
#include "state/tables.h"

namespace {

constexpr int kWeaponBonus = 8;
constexpr int kBookBonus = 4;
constexpr int kLongestLife = 9;

// The skill (0 強打 .. 5 外交) each weapon and book raises; the last two raise none.
constexpr int kRaisedSkill[TreasureKindCount] = {0, 1, 2, 1, 1, 1, 0, 0, 3, 4, 5, -1, -1};

// A skill changes through its adder, and the player sees the new value at once.
void ChangeSkill(TSyou& s, int k, int d) {
  AddSyouSkill(s.Skill(k), d);
  s.KnownSkill[k] = s.Skill(k);
}

bool IsPerson(int p) { return p >= SyouFirst && p <= SyouLast; }
bool IsKind(int kind) { return kind >= 0 && kind < TreasureKindCount; }

}  // namespace

void ApplyTreasure(bool gift, int p, int kind) {
  if (!IsPerson(p) || !IsKind(kind)) return;
  TSyou& s = Syou[p];
  if (kind <= TreasureLastWeapon) {
    ChangeSkill(s, kRaisedSkill[kind], kWeaponBonus);
  } else if (kind <= TreasureLastBook) {
    ChangeSkill(s, kRaisedSkill[kind], kBookBonus);
  } else if (kind == TreasureImmortalArts) {
    if (s.Life < kLongestLife) ++s.Life;
    AddSyouSkill(s.HealthMax, 4);
  } else {
    AddSyouSkill(s.HealthMax, 1);
    // A gift to a ClassBukan holder asks for 1 loyalty here and 2 more below, 3 in all.
    if (gift && s.SyouClass == ClassBukan) {
      int d = 1;
      AddSyouLoyalty(p, d);
    }
  }
  if (gift && s.Loyalty >= 0) {
    const bool book = kind >= TreasureFirstBook && kind <= TreasureLastBook;
    int d = book && s.SyouClass == ClassBukan ? 1 : 2;
    AddSyouLoyalty(p, d);
  }
  if (kind <= TreasureLastWeapon) s.Weapon = static_cast<std::int8_t>(kind);
}

void RemoveSyouWeapon(int p) {
  if (!IsPerson(p)) return;
  TSyou& s = Syou[p];
  // -1 means no weapon, and the range test keeps it from indexing kRaisedSkill.
  if (s.Weapon >= 0 && s.Weapon <= TreasureLastWeapon) ChangeSkill(s, kRaisedSkill[s.Weapon], -kWeaponBonus);
  s.Weapon = -1;
}
