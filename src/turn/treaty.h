#pragma once
// Non-aggression treaties between warlords, and the partner of the computer's diplomacy.
//
// The codes of TGun.Treaty (signed 16 bits):
//   0                     no treaty, nothing pending
//   s × 100 + p           a treaty with warlord p (1..7) for s more season phases; both partners
//                         hold the mirrored code; each season phase takes 100 off
//   −(e × 100 + t)        the diplomacy policy is pending: envoy e will go to warlord t
//   800 + w (record 7)    a vassal of warlord w serves the court as Director of the Secretariat
//   −30000 (record 8)     the independents' constant
// A negative code never counts as a treaty.
#include <cstdint>

inline constexpr std::int16_t TreatyNone = 0;
inline constexpr std::int16_t TreatyNeutral = -30000;

// Season phases of treaty left between warlords a and b (1..7 both), the longer of the two codes
// that name the other; 0 for none.
int GetTreatySeasons(int a, int b);
// The warlord ActGun's diplomacy policy aims at, 1..6, or −1 for none.
int ChooseDiplomacyTarget();
