#pragma once
// The main window's status panel and the warlord window's, redrawn for the warlords who fight.

// The status panels (and with `seats` the headquarters seats) of the player's warlord and of the
// warlord shown in the warlord window, for those of them that fight in the battle.
void RedrawFightingPanels(bool seats);
