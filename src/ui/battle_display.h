#pragma once
// The battle view's scene picture, status panels, bars and damage labels, and the event pictures
// shown over the main map from the same picture sheet. Everything but ShowEventImg, DrawBtlImgNum,
// DrawNum3 and DrawSyouHealth does nothing while the battle is not shown (TBtlState.BtlDisplay 0).
#include "platform/canvas.h"
#include "platform/geometry.h"

// ---- The picture sheet (imgBattleImg): 40 tiles of 161 x 119, four to a row ----
inline constexpr int kBtlImgWidth = 161;
inline constexpr int kBtlImgHeight = 119;
inline constexpr int kBtlImgColumns = 4;
inline constexpr int kBtlImgTiles = 40;  // 0 is the display cell, 39 is blank

// Where tile n lies on the sheet; an empty rectangle for a tile outside 0..39.
platform::Rect BtlImgTileRect(int tile);

// Shows tile `tile` of the picture sheet as the scene picture of the battle view (shown battle and
// tile 1..39 only; otherwise the picture stays).
void ShowBtlImg(int tile);
// Shows tile `picture` (1..39) as an event picture in a small panel centred over the main map,
// then processes pending window messages (also when nothing is shown).
void ShowEventImg(int picture);
// A number in digit glyphs on the picture shown: spot 1 (115, 98), 2 (64, 15) or 3 (117, 34);
// another spot draws nothing.
void DrawBtlImgNum(int spot, int value);

// ---- Numbers in digit glyphs (cells 0..9 and the slash 10 of imgTmp12, 7 pixels a character) ----
inline constexpr int kDigitAdvance = 7;
inline constexpr int kSlashCell = 10;
// A number 0..999 right-aligned with its units digit at (x, y); nothing for other values.
void DrawNum3(platform::Canvas& canvas, int x, int y, int value);
// "hh/mm": the person's health and its maximum, two digits each with leading zeros, from x. Nothing
// for a person outside the table or a health or maximum outside 0..99.
void DrawSyouHealth(platform::Canvas& canvas, int x, int y, int person);

// ---- The side panels and bars, on imgHaikei ----
// The left edge of a side's text column: 324 for side 0 (right column), 29 for side 1 (left).
constexpr int BtlSideStatusX(int side) { return 324 - 295 * side; }
// The left edge of a side's bar area: 310 for side 0, 15 for side 1.
constexpr int BtlSideBarsX(int side) { return 310 - 295 * side; }

// The two bars of a side as drawn (right and bottom edges excluded); an empty rectangle for a bar
// that is not drawn. Side 1's bars grow rightwards from the left of its area, side 0's leftwards
// from the right, both towards the middle of the screen.
struct BtlSideBarRects {
  platform::Rect morale;
  platform::Rect troops;
};
BtlSideBarRects BtlSideBarGeometry(int side, int troops, int morale);

// The status panel of side 0 or 1: mode 0 draws the whole panel, mode 1 only the three numbers;
// both redraw the side's bars. Other sides and modes draw nothing.
void DrawBtlSideStatus(int mode, int side);
// The troop and morale bars of side 0 or 1.
void DrawBtlSideBars(int side);

// ---- The damage labels over and under the scene picture ----
// 0 hides both; 1 shows the last exchange's changes in three-digit form above the picture (a
// duel's health damage); 2 in six-digit form below it (troop losses). Another mode does nothing.
void ShowBtlDamage(int mode);
