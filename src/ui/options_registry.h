#pragma once
// The options kept in the current user's registry.

// Mode 1 reads the options into the info window's controls, 2 writes them, 3 deletes them.
// Least form until the options exist: nothing is read, written or deleted.
void AccessOpRegistry(int mode);
