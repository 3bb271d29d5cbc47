#pragma once
// The roaming event stars (luck, misfortune, plague, famine and flood) and the treasure star: where
// they stand, how they drift, what they do when they strike, and the relief of a famine.
#include <cstdint>

#include "state/code_sets.h"

// The per-person effect of the doctor's healing, beside the star kinds 1..3.
inline constexpr int EventDoctorHealing = 132;

// Whether misfortune, plague or flood struck city c this season: no army camps there or marches on
// it.
bool HarmfulStarStruck(int c);
// Whether a star of `kind` may stand on city c: misfortune and plague keep to their halves of the
// land, the others go anywhere; no city outside 1..33.
bool StarAllowedAt(int kind, int c);

// Mode 0 places the star of `kind` anew on a free city; any other mode drifts it to a neighbour.
void MoveEventStar(int mode, int kind);
// The star of `kind` strikes the city it stands on, or not.
void FireEventStar(int kind);
// The per-person effect of `kind` on everybody at city c: the headquarters of the army camped
// there, then the two garrison officers.
void ApplyEventToTosi(int kind, int c);
// The per-person effect of `kind` on the person held by `seat` (a headquarters seat or a garrison
// slot); a person who dies of it leaves the seat empty.
void ApplyEventToSyou(int kind, std::uint8_t& seat);
// Famine relief at city c by warlord w: the player is asked, a computer warlord decides itself.
void RelieveFamine(int c, int w);
