#pragma once
// Captives and the officers a battle displaces.

// The posts person p could take with warlord w: empty headquarters seats and garrison slots.
// Least form until the captives exist: no post is counted (0).
int CountFreePosts(int p, int w);
// Person r (0 or -1: the winning warlord w's store or vassal) takes the favourite weapon of the
// beaten person b. Least form until the captives exist: no weapon changes hands.
void SeizeWeapon(int r, int b, int w);
