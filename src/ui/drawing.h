#pragma once
// Drawing of the main window's map, status panel and units.
// Least forms until the main window exists: they paint nothing.

// Repaints the status panels, all 33 cities and the sketch map at the given level.
void RefreshAll(int level);
// Paints person's unit icon in warlord w's colour: city 0 = headquarters seat `slot`, 1..33 that
// city's garrison slot.
void DrawSyouUnitAt(int person, int w, int city, int slot);
