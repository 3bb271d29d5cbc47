#pragma once
// Persons' life cycle: chancellor vacancies and succession.

// True only when the player must choose a new chancellor for w; a computer warlord's vacancy is
// filled inside the call. Least form until succession exists: no vacancy is ever found.
bool CheckChancellor(int w);
