#pragma once
// The persons of a beaten side who are taken captive.
// Least form until the captives exist: a captive is neither released, employed nor executed.

// One hearing of captive c of side s (mode 0 taken after a battle, 1 in the subjugation of a
// wandering army, 2 taken in a duel). True when another hearing is needed; the caller sets
// TBtlState.UseCount to 0 and repeats the call until it returns false.
bool DisposeCaptive(int mode, int c, int s);
