#pragma once
// Persons' life cycle: health with illness and death, the lifespan, disloyal vassals who rebel or
// desert, and the succession of a dead chancellor. Only persons 1..110 in play live and die here.

// Changes person p's health by d, kept within 0..TSyou.HealthMax, and hands back the change
// applied. At 0 he dies; at 40 % of his maximum or less he is sick, above it well again. Every
// death, illness and recovery is announced to the player by his aide. A person outside 1..110 or
// out of play is left alone and d stays as it was. A chancellor who dies is replaced by the next
// CheckChancellor of his warlord, which the caller's flow runs; this routine never does.
void AddSyouHealth(int p, int& d);

// Person p dies: the player's aide tells of it with `line` (137 standing in when p is the aide
// himself) and the box where p stood is emptied.
void SyouDies(int p, const char* line);

// Changes person p's remaining lifespan by d, kept within 0..9, and hands back the change applied;
// at 0 he dies of old age. Otherwise as AddSyouHealth.
void AddSyouLife(int p, int& d);

// The seasonal test of disloyal vassals: at most four of them rebel with their city or desert.
void CheckRevolt();

// True only when the player must choose a new chancellor for w: the choice then waits for his
// click (UiMode 810, TurnStep 9, the mouse free) and the caller returns to the message loop. A
// computer warlord's vacancy is filled inside the call, which returns false.
bool CheckChancellor(int w);

// Appoints person p chancellor of warlord w in headquarters seat 0; a ruler who was his own
// chancellor is succeeded by his heir.
void SetChancellor(int w, int p);
