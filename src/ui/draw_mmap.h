#pragma once
// One city area of the main map with everything that belongs to it: the city picture by
// development, the name, the two garrison boxes in the owner's colour, the troop marks, and the
// capital marker, army marker and stars placed over it (and copied onto the map picture, so that
// the sketch map shows them).
#include <array>

// How DrawMMapTosi repaints.
enum MMapMode : int {
  MMapQuiet = 0,   // paints only; the area shows with the next frame
  MMapBatch = 1,   // RefreshAll's batch: messages processed after every city, the areas drawn shown after city 33
  MMapSingle = 2,  // paints one city, repaints the map and processes messages
};

// A city area: its picture's size, and the frame of the city-picture sheet that shows a development.
inline constexpr int kTosiAreaWidth = 98;
inline constexpr int kTosiAreaHeight = 99;
// The spot of a city area a beginner clicks for the city's box: from just right of x 41 to x 57 and
// from just below y 30 to y 50 of the area.
inline constexpr int kTosiInfoLeft = 41, kTosiInfoRight = 57;
inline constexpr int kTosiInfoTop = 30, kTosiInfoBottom = 50;
int TosiPictureFrame(int develop);
// The count of half troop marks for a shown garrison g: one per 5000, at most twelve.
int TroopHalfMarks(int garrison);

// The troop marks of a city area: cell 12 a full mark, 11 a half mark, at x offset dx of the area.
struct TroopMark {
  int dx = 0;
  int cell = 0;
};
struct TroopMarks {
  int count = 0;
  std::array<TroopMark, 6> marks{};
};
// The garrison the map shows for city c: TTosi.Garrison, halved (the larger half) when the owner is
// a warlord 1..7 whose army is camped somewhere.
int ShownGarrison(int c);
// The marks for a shown garrison g: one half mark per 5000, at most twelve; the left side takes
// the larger share; each side shows its full marks, then at most one half mark.
TroopMarks TroopMarksFor(int garrison);

// Paints city c (1..33) in the given mode; anything else draws nothing.
void DrawMMapTosi(int mode, int c);
