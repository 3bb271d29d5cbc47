#pragma once
// The player's interview with one of his vassals, and the meeting itself that the computer's
// interviews and the gifts share.

// Holds the interview with MdlSyou: the first topic he has to tell, the meeting, and his person box;
// the player is then back at the prompt.
void HoldInterview();

// A meeting with person p: his chancellor and he pay health, he gains merit, and his loyalty rises
// with his warlord's fame. Returns the loyalty gained.
int MeetSyou(int p);
