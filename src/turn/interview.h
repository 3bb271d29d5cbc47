#pragma once
// The player's interview with one of his vassals, and the meeting itself that the computer's
// interviews and the gifts share.

// Holds the interview with MdlSyou. Least form until the interviews exist: nothing is said and the
// player is back at the prompt.
void HoldInterview();

// A meeting with person p: his chancellor and he pay health, he gains merit, and his loyalty rises
// with his warlord's fame. Returns the loyalty gained.
int MeetSyou(int p);
