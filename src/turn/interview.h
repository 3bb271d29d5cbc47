#pragma once
// The player's interview with one of his vassals.

// Holds the interview with MdlSyou. Least form until the interviews exist: nothing is said and the
// player is back at the prompt.
void HoldInterview();
// The chancellor meets person p: health costs for both, merit for p and a chance of loyalty; hands
// back the loyalty p gained. Least form until the interviews exist: nobody is met and nothing is
// gained (0).
int MeetSyou(int p);
