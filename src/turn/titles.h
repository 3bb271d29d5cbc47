#pragma once
// Titles and how the advisors address the player.
// Least forms until the titles exist: the form of address is left as it was and no vote confers
// anything.

// Sets PlayerCallName and PlayerCallSyou for the player's warlord.
void SetPlayerCallName();
// Counts the title council's votes on the choice panel and confers or refuses the title.
void ResolveTitleCouncil();
// Tests whether a title comes up for ActGun and handles it; true when the player's vote was opened
// or a computer warlord took a step. Least form: no title ever comes up (false).
bool HoldTitleCouncil();
