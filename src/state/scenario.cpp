// Building a scenario: the fixed data of the chosen scenario, then each person's health and skills
// drawn from his abilities and type, then the starting values the roster derives from the persons.
#include "state/scenario.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "platform/rnd.h"
#include "state/roster.h"
#include "state/tables.h"
#include "state/treasure_effects.h"

namespace {

enum class Ability { Bu, Chi, Sei };

int AbilityOf(const TSyou& s, Ability a) {
  switch (a) {
    case Ability::Bu: return s.Bu;
    case Ability::Chi: return s.Chi;
    case Ability::Sei: return s.Sei;
  }
  return 0;
}

// One skill formula: (rDraw + Base) x ability + rExtra; Extra 0 adds no second draw.
struct SkillTerm {
  int Draw;
  int Base;
  Ability Of;
  int Extra;
};

// The formulas of the three skills of a table for types TypeFrom..TypeTo, and the class they make.
struct SkillRow {
  int TypeFrom, TypeTo;
  SkillTerm Terms[3];
  std::uint8_t Class;
};

constexpr Ability B = Ability::Bu;
constexpr Ability I = Ability::Chi;
constexpr Ability P = Ability::Sei;

// 兵法, 内政, 外交 of strategists, statesmen, administrators and diplomats.
constexpr SkillRow StaffRows[] = {
    { 9, 14, {{4, 7, I, 6}, {5, 6, P, 0}, {5, 6, P, 0}}, ClassBunkan},
    {15, 15, {{5, 6, I, 0}, {4, 7, P, 6}, {4, 7, P, 0}}, ClassBunkan},
    {16, 17, {{4, 7, I, 5}, {4, 7, P, 5}, {4, 7, P, 5}}, ClassBunkan},
    {18, 18, {{6, 5, I, 6}, {3, 8, P, 8}, {4, 4, P, 0}}, ClassBunkan},
    {19, 19, {{6, 5, I, 6}, {4, 4, P, 0}, {3, 8, P, 8}}, ClassBunkan},
};

// 強打, 牽制, 弓術 of warriors, generals and officers.
constexpr SkillRow CombatRows[] = {
    { 0,  3, {{5, 6, B, 0}, {5, 6, B, 0}, {5, 6, B, 0}}, ClassBukan},
    { 4,  4, {{5, 6, B, 6}, {5, 6, B, 0}, {5, 6, B, 0}}, ClassBukan},
    { 5,  6, {{5, 6, B, 5}, {5, 6, B, 8}, {5, 6, B, 5}}, ClassBukan},
    { 7, 10, {{5, 6, B, 5}, {5, 6, B, 5}, {5, 6, B, 8}}, ClassBukan},
};

constexpr SkillTerm Plain = {5, 6, B, 0};
constexpr SkillTerm OtherHeihou = {5, 6, I, 6};
constexpr SkillTerm OtherCivil = {6, 5, P, 6};

// Scenario 2's leaders start with some experience of government.
struct NaiseiFloor {
  int Syou;
  int Min;
};
constexpr NaiseiFloor NaiseiFloorScen2[] = {{1, 30}, {9, 20}, {61, 20}};

int DrawTerm(const TSyou& s, const SkillTerm& t) {
  const int r = rnd(t.Draw);
  int v = (r + t.Base) * AbilityOf(s, t.Of);
  if (t.Extra > 0) v += rnd(t.Extra);
  return v;
}

const SkillRow* FindRow(const SkillRow* first, const SkillRow* last, int type) {
  const SkillRow* row = std::find_if(
      first, last, [type](const SkillRow& r) { return type >= r.TypeFrom && type <= r.TypeTo; });
  return row == last ? nullptr : row;
}

void SetSkill(std::int8_t& skill, int value) { skill = static_cast<std::int8_t>(value); }

// Without 政, administration and diplomacy come from 智 alone.
int DrawOtherCivil(const TSyou& s) {
  if (s.Sei == 0) {
    const int r = rnd(5);
    return r + 2 * s.Chi;
  }
  return DrawTerm(s, OtherCivil);
}

void DeriveStaffSkills(TSyou& s) {
  const SkillRow* row = FindRow(std::begin(StaffRows), std::end(StaffRows), s.SyouType);
  if (row) {
    SetSkill(s.Heihou, DrawTerm(s, row->Terms[0]));
    SetSkill(s.Naisei, DrawTerm(s, row->Terms[1]));
    SetSkill(s.Gaikou, DrawTerm(s, row->Terms[2]));
    s.SyouClass = row->Class;
    return;
  }
  SetSkill(s.Heihou, DrawTerm(s, OtherHeihou));
  SetSkill(s.Naisei, DrawOtherCivil(s));
  SetSkill(s.Gaikou, DrawOtherCivil(s));
}

void DeriveCombatSkills(TSyou& s) {
  const SkillRow* row = FindRow(std::begin(CombatRows), std::end(CombatRows), s.SyouType);
  if (row) {
    SetSkill(s.Kyouda, DrawTerm(s, row->Terms[0]));
    SetSkill(s.Kensei, DrawTerm(s, row->Terms[1]));
    SetSkill(s.Kyuujutu, DrawTerm(s, row->Terms[2]));
    s.SyouClass = row->Class;
    return;
  }
  // Persons without a fighting type keep unknown combat skills unless they have some 武.
  if (s.Bu > 0) {
    SetSkill(s.Kyouda, DrawTerm(s, Plain));
    SetSkill(s.Kensei, DrawTerm(s, Plain));
    SetSkill(s.Kyuujutu, DrawTerm(s, Plain));
  }
}

void DeriveSyou(int p) {
  TSyou& s = Syou[p];
  const int r = rnd(6);
  s.HealthMax = static_cast<std::int8_t>(r + 4 * s.Bu + 40);
  s.Health = s.HealthMax;
  if (s.Merit == -1) s.Merit = 0;
  DeriveStaffSkills(s);
  DeriveCombatSkills(s);
  if (Scenario == 2) {
    for (const NaiseiFloor& f : NaiseiFloorScen2) {
      if (f.Syou == p && s.Naisei < f.Min) SetSkill(s.Naisei, f.Min);
    }
  }
  if (s.Weapon >= 0) {
    // The weapon's bonus is given like any treasure's, but a new game reveals no skill: the player
    // learns his and his rivals' persons later, so the known copies stay as they were.
    const auto known = s.KnownSkill;
    ApplyTreasure(false, p, s.Weapon);
    s.KnownSkill = known;
  }
}

// The leaders of a new game are in their prime: scenario 1's first 23 persons have a longer life
// ahead, scenario 2's first 48 a shorter one.
constexpr int LongLifeLastScen1 = 23;
constexpr std::int8_t LongLifeScen1 = 8;
constexpr int ShortLifeLastScen2 = 48;
constexpr std::int8_t ShortLifeScen2 = 5;

}  // namespace

int CalcSyouGrade(int p) {
  const TSyou& s = Syou[p];
  const int t = s.SyouType;
  if ((t >= 0 && t <= 8) || (t >= 20 && t <= 22)) return s.Bu;
  if (t >= 9 && t <= 14) return s.Chi;
  if (t >= 15 && t <= 19) return s.Sei;
  return 0;
}

void InitScenario() {
  const bool second = Scenario == 2;
  ResetTosi();
  if (second) {
    Year = 17;
    SetTosiScen2();
  } else {
    Year = 1;
    SetTosiScen1();
  }
  for (int p = 0; p <= SyouSentinel; ++p) ResetSyou(p);
  for (int p = SyouFirst; p <= SyouSentinel; ++p) {
    TSyou& s = Syou[p];
    if (second) {
      SetSyouScen2(p);
      if (p <= ShortLifeLastScen2) s.Life = ShortLifeScen2;
    } else {
      SetSyouScen1(p);
      if (p <= LongLifeLastScen1) s.Life = LongLifeScen1;
    }
    s.Grade = static_cast<std::int8_t>(CalcSyouGrade(p));
    if (s.Status < 0) continue;
    DeriveSyou(p);
  }
  ResetGun();
  if (second) {
    SetGunScen2();
  } else {
    SetGunScen1();
  }
  RebuildDerivedData();
}
