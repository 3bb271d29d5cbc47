#pragma once
// The icon strips of the main window: hidden images holding one row of equal cells. A masked strip
// holds the pictures in its upper half and their masks (black where the icon is, white elsewhere)
// in its lower half; a masked cell is painted by ANDing the mask into the target, then ORing the
// picture (black outside the icon). A missing strip or a cell outside the strip paints nothing.
#include "platform/canvas.h"
#include "platform/image.h"
#include "resources/art_layout.h"

enum class StripPaint {
  Copy,     // the cell's picture copied as it is
  Masked,   // the mask ANDed, then the picture ORed
  AndOnly,  // only the AND pass: the mask of a masked strip, the picture itself of a plain one
};

// Paints cell `cell` of `strip` (cut into `cells` cells, as art_layout.h has them; `masked` as
// above) at (x, y).
void PaintStripCell(platform::Canvas& canvas, const platform::Image& strip, int cells, bool masked, int cell, int x,
                    int y, StripPaint how);

// The strips' cells, all painted at (x, y):
// imgTmp11, plain copy: 0 vanguard, 1 staff officer, 2 treaty.
void DrawActIcon(platform::Canvas& canvas, int x, int cell, int y);
// imgTmp12: masked for cells 0..10; cells 11..20 (troop, health and grade marks) with the AND pass
// only, so that the mark shows dark.
void DrawMark(platform::Canvas& canvas, int x, int cell, int y);
// imgTmp12, always masked: the troop marks of the map (11 half, 12 full).
void DrawTroopMark(platform::Canvas& canvas, int x, int cell, int y);
// imgTmp13, masked: person-type icons by TSyou.SyouType.
void DrawTypeIcon(platform::Canvas& canvas, int x, int cell, int y);
// imgTmp17, masked: treasure kinds 0..12.
void DrawTreasureIcon(platform::Canvas& canvas, int x, int cell, int y);
// imgTmp16, masked: the balloon tail and small signs.
void DrawSmallIcon(platform::Canvas& canvas, int x, int cell, int y);

// Cells of the mark strip named by the drawing routines.
inline constexpr int kMarkHalfTroops = 11;
inline constexpr int kMarkFullTroops = 12;
inline constexpr int kMarkHealth = 13;
inline constexpr int kMarkGrade0 = 14;  // grade marks 0..6 are cells 14..20
