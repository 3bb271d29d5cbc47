#pragma once
// Hidden talents lying in the cities, and their recruiting.
// Least form until the talent stars exist: no hidden talent appears or moves.

// The seasonal move of the hidden talents.
void MoveSyouStars();

// The player's talent policy: the aide's reading of the stars and every vassal's search.
// Least form until the talent stars exist: nothing is reported and nobody is found.
void ReportSyouStars();
