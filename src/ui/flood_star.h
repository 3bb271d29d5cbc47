#pragma once
// The flood star (破水星) that has struck a city and stands shown on the map: no army may rally,
// disperse or march there while it holds.

// Whether city c (1..33) holds a shown flood star; false for any other c.
bool HoldsShownFloodStar(int c);
