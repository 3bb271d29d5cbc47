#pragma once
// The unit box that stands for a person on the main map and on the status panels, with his name,
// weapon, type icon, grade and health marks, and the marks laid over it (pick focus, appointments).
#include "platform/canvas.h"

inline constexpr int kSyouBoxSize = 39;

// Whether a unit box shows its person (raised) or stands empty (sunken): persons 111..121 and 137
// always show, regular persons 1..110 while they are available and on the board.
bool IsSyouShownInBox(int person);
// How many health marks a person's box carries: h = health x 100 div maximum; h <= 40 three,
// 41..60 two, 61..80 one; none above 80, for a maximum of 0 or below, and outside 1..110.
int CountHealthMarks(int person);

// The unit icon, 39 x 39, at (x, y) in the brush colour the caller has set (an owner's colour).
void DrawSyouBox(platform::Canvas& canvas, int x, int person, int y);
// The type icon at (x, y) and the grade mark at (x + 20, y + 4).
void DrawSyouTypeMark(platform::Canvas& canvas, int x, int person, int y);

// Repaints the person's box where he stands, in warlord `colour`'s colour (-1: his own warlord's):
// his city slot on the main map, or his seat on the main window's status panel when he is the
// player's. Painting anew removes pick and appointment marks.
void DrawSyouUnit(int person, int colour);
// Paints the person's box at a given place in warlord w's colour: city 0 = seat `slot` of the main
// window's status panel (only when w is the player), city 1..33 = that city's garrison slot. Used
// before a person moves or dies, while his records still hold the old place.
void DrawSyouUnitAt(int person, int w, int city, int slot);
// The eight headquarters seats of warlord w on the main window's panel (kind 1) or on the warlord
// window's (kind 5, while its toggle is down).
void DrawUGakuSeats(int kind, int w);
// The dotted focus rectangle inside the box of the first pick MapSel[0].
void DrawSelFocus();
// Action mark `mark` (0 vanguard, 1 staff officer) over the person's box.
void DrawSyouActMark(int mark, int person);
