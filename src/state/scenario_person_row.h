#pragma once
// One row of a scenario's person table: the sixteen fields a scenario gives each regular person.
// Everything else keeps its reset value until InitScenario derives it.
#include <cstdint>

#include "state/code_sets.h"

struct SyouRow {
  const char* Name;
  std::int16_t NameImg = -1;  // cell of the person-name strip for names the font cannot spell
  std::int8_t Bu = 0, Chi = 0, Sei = 0;
  std::uint8_t SyouType = SyouTypeNone, FavPolicy = 0;
  std::int8_t Fidelity = -1;
  std::uint8_t Affinity = 0;  // decimal digits 0..2 towards warlords 1, 2, 3
  std::uint8_t SyouGun = 0;
  std::int8_t Place = PlaceNone, Slot = 0, Status = StNotInPlay, Loyalty = LoyaltyUnaffiliated;
  std::int8_t Weapon = -1;
  std::int16_t Merit = -1;
};

// A record that holds nobody.
constexpr SyouRow EmptySyou() { return SyouRow{.Name = "－－", .Status = StNotInPlay}; }

// A person who died before the scenario starts keeps only his name.
constexpr SyouRow DeadSyou(const char* name) { return SyouRow{.Name = name, .Status = StDead}; }

// Writes a row into person p; an empty or dead row writes only its name and status.
void SetSyouRow(int p, const SyouRow& row);

// The persons with fixed roles, 111..140, the same in both scenarios.
void SetSpecialSyou(int p);
