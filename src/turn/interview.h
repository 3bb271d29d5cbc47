#pragma once
// The player's interview with one of his vassals.

// Holds the interview with MdlSyou. Least form until the interviews exist: nothing is said and the
// player is back at the prompt.
void HoldInterview();
