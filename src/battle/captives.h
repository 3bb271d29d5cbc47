#pragma once
// The persons of a beaten side: killed, captured, wounded and escaping, or fleeing to another post;
// the hearings in which a captive is released, employed or executed; and the weapon the victor
// takes from a fallen or executed enemy.
#include <cstdint>

// The fate of both commanders of side s: mode 1 after a beaten army (each may fall, be captured
// or escape), mode 0 after a failed attack (only the captured and the killed are dealt with).
void DecideCommanderFate(int mode, int s);
// The fate of the person in `slot` (a commander post or a garrison slot) on the losing side s.
// The slot is cleared when he dies.
void DecideOfficerFate(std::uint8_t& slot, int s);
// One hearing of captive c of side s (mode 0 taken after a battle, 1 in the subjugation of a
// wandering army, 2 taken in a duel). True when another hearing is needed; the caller sets
// TBtlState.UseCount to 0 and repeats the call until it returns false.
bool DisposeCaptive(int mode, int c, int s);
// The empty headquarters seats of w (1..7) and the empty garrison slots of its cities that p
// could take (a civil official never commands a garrison: no slot 0 for him).
int CountFreePosts(int p, int w);
// Person r (0 or -1: the winning warlord w's store or vassal) takes the favourite weapon of the
// beaten person b. DoneFlag tells whether the weapon went into the player's store.
void SeizeWeapon(int r, int b, int w);
