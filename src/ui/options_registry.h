#pragma once
// The options kept in the current user's registry, under "\Software\MOLTE\Tarn".

// Mode 1 reads the options into the info window's controls (a missing key changes nothing, a
// missing or mistyped value leaves its option as it is, a number out of range gives the default);
// mode 2 writes them all, creating the key; mode 3 deletes the key, and the maker's key when
// nothing else is left under it. Returns false when the store could not be written or the key
// could not be deleted; reading always succeeds.
bool AccessOpRegistry(int mode);
