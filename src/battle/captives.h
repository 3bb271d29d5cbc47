#pragma once
// Captives and the officers a battle displaces.

// The posts person p could take with warlord w: empty headquarters seats and garrison slots.
// Least form until the captives exist: no post is counted (0).
int CountFreePosts(int p, int w);
