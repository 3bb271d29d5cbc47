#pragma once
// Names and emblems: a city's or a person's name as text or from its name-image strip (for the
// characters the screen font lacks), and a warlord's emblem, the first character of its name.
#include "platform/canvas.h"

// City name at (x, y): TTosi.NameImg -1 draws the name as bold navy text (colour and style are
// restored afterwards); otherwise the masked cell TTosi.NameImg of imgTmp14. Cities 0..33.
void DrawTosiName(platform::Canvas& canvas, int x, int city, int y);
// Person name at (x, y): TSyou.NameImg -1 draws the name in the canvas's current font; otherwise
// cell TSyou.NameImg of imgTmp15 ANDed in (black glyphs on the colour beneath). Persons 0..140.
void DrawSyouName(platform::Canvas& canvas, int x, int person, int y);
// Warlord w's emblem: for w outside 1..7 the bold text "中立" at (x + 2, y + 8); otherwise the
// first character of TGun.Name in bold 16 points, black on silver at (x + 1, y + 1), then in w's
// colour on top at (x, y). Afterwards the canvas has a black, regular 9-point font and a solid
// silver brush.
void DrawGunName(platform::Canvas& canvas, int w, int x, int y);

// The x offset that centres a name of `length` bytes in six columns of 6 pixels, as the unit boxes,
// the city areas and the status panel place names: ((6 - length) div 2) x 6.
constexpr int CentredNameOffset(int length) { return (6 - length) / 2 * 6; }
