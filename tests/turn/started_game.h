#pragma once
// A game of a scenario as the own-warlord confirmation leaves it, warlord 1 the player's: camps,
// ranks and the first harvests, the clock before its first tick.
#include <cstdint>

#include "../state/scenario_fixture.h"
#include "state/tables.h"
#include "turn/camp.h"
#include "turn/phases.h"
#include "turn/rank.h"

namespace turn_test {

inline void StartScenarioGame(int scenario, std::uint32_t seed) {
  scenario_test::Build(scenario, seed);
  PlayerGun = 1;
  ShownGun = 1;
  TreasureStore.Fill(TreasureSlotEmpty);  // the store room of a game without the beginner's gifts
  TreasureCount = 0;
  SyouStarCount = 0;  // as at the program's start: no hidden talent lies anywhere yet
  GamePhase = PhaseSettings;
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    SetGunCamp(w, Gun[w].CampTosi);
    UpdateGunRank(w);
    ChooseGunCamp(w);
  }
  for (int c = TosiFirst; c <= TosiLast; ++c) HarvestTosi(c);
  GamePhase = PhaseGame;
  YearTick = 0;
}

}  // namespace turn_test
