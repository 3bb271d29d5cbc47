#pragma once
// Repainting everything and scrolling the main map.

// Redraw levels of the sketch map that callers pass: 0 redraw whenever the sketch is open, 1 after
// a change of ownership or camp, 2 after any other visible change.
inline constexpr int SketchAlways = 0;
inline constexpr int SketchOwnerChange = 1;
inline constexpr int SketchAnyChange = 2;

// The status panels of the main window (the player) and of the warlord window (ShownGun), all 33
// cities in one batch, the sketch map at `level`; then pending window messages.
void RefreshAll(int level);
// Redraws the sketch map when its window is open and its redraw level is at least `level`.
void RefreshSketch(int level);
// Centres the main map's view on (x, y), given in map pixels at `rate` percent (100: the map
// itself; the sketch's percentage for a point of the sketch). The view stops at the map's edges;
// rate 0 or less does nothing.
void ScrollMMapTo(int x, int y, int rate);
