#pragma once
// Titles and how the advisors address the player: the council on the kingship or the throne, the
// computer warlords' own titles, and the player's form of address.

// Sets PlayerCallName and PlayerCallSyou for the player's warlord from his rank, his chancellor and
// the key cities he holds. Nothing changes while the warlord is out of play.
void SetPlayerCallName();
// The player's resolution of the title vote (SelIdx the adopted opinion, SelValue the votes,
// SelSyou the speakers): the title conferred, or the refusal.
void ResolveTitleCouncil();
// Tests whether a title comes up for ActGun and handles it; true when the player's vote was opened
// or a computer warlord took a step.
bool HoldTitleCouncil();
