#pragma once
// Persons' life cycle: health, revolts, chancellor vacancies and succession.

// True only when the player must choose a new chancellor for w; a computer warlord's vacancy is
// filled inside the call. Least form until succession exists: no vacancy is ever found.
bool CheckChancellor(int w);

// Changes person p's health by d and hands back the change applied.
// Least form until the life cycle exists: health stays as it is and nothing is applied (d := 0).
void AddSyouHealth(int p, int& d);

// The seasonal test of disloyal vassals. Least form until the life cycle exists: nobody revolts.
void CheckRevolt();
// Appoints person p chancellor of warlord w. Least form until succession exists: nobody is appointed.
void SetChancellor(int w, int p);
