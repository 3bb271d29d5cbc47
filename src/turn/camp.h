#pragma once
// The field armies' camps (集結): rallying and dispersing, moves, driving an army out of a city,
// and where a landless army stays. A camp city and its warlord always name each other.

// Rallies (c = city) or disperses (c = 0) the field army of landed warlord w. False when nothing
// was done: a warlord without land, or a move that was refused.
bool SetGunCamp(int w, int c);
// Moves warlord w's camp to city c. False when nothing moved: no city, or a camp of another
// warlord there (shown in an error box).
bool MoveGunCamp(int w, int c);
// Drives warlord w's army out of its camp city to another free city; k is the warlord driving it
// (0 when a lord rallies there).
void DisplaceGunCamp(int k, int w);
// A wandering warlord w chooses a city to stay in.
void ChooseGunCamp(int w);
// Wandering warlord w, which has taken city c, becomes landed there. False when the move to c
// was refused.
bool EstablishGunCamp(int w, int c);
