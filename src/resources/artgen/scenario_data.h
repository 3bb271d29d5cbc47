#pragma once
// The game's own scenario tables as the pictures need them: the cities' map positions and links,
// the persons' stored names and name images, the warlords' colours. Filled once from scenario 1,
// whose static city fields and person names are those of every game.

namespace artgen {

// Fills the city and person tables (state/tables.h) with scenario 1's data; later calls do nothing.
void LoadScenarioData();

}  // namespace artgen
