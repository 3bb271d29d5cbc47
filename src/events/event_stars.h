#pragma once
// The roaming event stars: luck, misfortune, plague, famine and flood, and the treasure star.
// Least forms until the event stars exist: no star moves and none strikes.

// Mode 0 places the star of `kind` anew on a free city; any other mode drifts it to a neighbour.
void MoveEventStar(int mode, int kind);
// The star of `kind` strikes the city it stands on, or not.
void FireEventStar(int kind);
// Famine relief at city c by ActGun. Least form until the event stars exist: nothing is given.
void RelieveFamine(int c);
