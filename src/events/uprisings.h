#pragma once
// Uprisings of local powers, rebels and bandits.
// Least form until the uprisings exist: nobody rises.

// One check over all cities.
void CheckUprising();
