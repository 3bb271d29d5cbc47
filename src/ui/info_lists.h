#pragma once
// The info window's lists of persons and warlords, rebuilt when the game has changed them.

// The tab-change handler of the info window's page control: rebuilds the lists of the tab shown
// and clears the dirty flags they answer; nothing without an info window.
void pclInfoChange();
