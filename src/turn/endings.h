#pragma once
// How factions and games end.
// Least forms until the endings exist: nobody is destroyed and the game never ends.

// True only when the game has ended (the player destroyed, or one warlord left).
bool CheckGunDestroyed(int w);
// True when one warlord holds every city and the game has ended.
bool CheckUnification();
