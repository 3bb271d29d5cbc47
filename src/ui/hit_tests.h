#pragma once
// Hit tests of the clickable units: which seat, garrison slot, battle commander or city area lies
// under a point of the clicked image. A hit fills MapSel[MapSelIdx].

// Grid of HitSyouSlot that stands for the garrison slots of the cities on the main map; grids 1..7
// are the headquarters grids of those warlords on a status panel.
inline constexpr int MMapGrid = 10;

// A seat of warlord `grid`'s headquarters grid (grid 1..7, status-panel coordinates) or a garrison
// slot of a city (grid MMapGrid, main-map coordinates). On a hit fills MapSel[MapSelIdx] with the
// unit's warlord, city (0 for a seat), person (0 for an empty slot) and slot, and returns true.
bool HitSyouSlot(int grid, int x, int y);
// In beginner mode only: the small info spot of a city on the main map; a hit opens that city's
// box and returns true.
bool HitTosiInfo(int x, int y);
// The four commander portraits of the battle view: on a hit fills MapSel[MapSelIdx] with the
// commander's warlord, the side 0..1, the commander (0 none) and the post 0 (vanguard) or 1 (staff).
bool HitBtlSlot(int x, int y);
// A whole city area on the main map: on a hit fills MapSel[MapSelIdx] with (owner, city, 0, 0).
bool HitTosiArea(int x, int y);
