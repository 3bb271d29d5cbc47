#pragma once
// Non-aggression treaties between warlords.

// Seasons left of a treaty between warlords a and b (0 none).
// Least form until the treaties exist: no two warlords are bound.
int GetTreatySeasons(int a, int b);
