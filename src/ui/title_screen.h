#pragma once
// The screens before a game: the title screen with its menu (scenario 1, scenario 2, load) on the
// choice panel, and the own-warlord screen where the player clicks one of the rulers' portraits.

// At the main window's creation: the title phase, the random generator reseeded, the event stars
// placed, the history emptied, then the title screen and its menu.
void InitGameTables();

// The title screen on the title picture imgHaikei and the title menu on the choice panel.
void DrawTitle();
// Mode 0 writes the notice shown when the system's fonts push it out from under the menu; mode 1
// blanks it.
void DrawEnvNotice(int mode);

// The choice panel's OK on the title menu: the entry of the chosen row (1, 2 scenario; 3 load).
void AcceptTitleEntry();

// The own-warlord screen: the portraits of the rulers in play in a 3 x 2 grid, the panel asking for
// a pick, its OK disabled until one.
void ShowGunSelect();
// A click at (x, y) on the own-warlord screen's picture: a click on a ruler in play marks his frame
// in his colour (the previous pick's frame turns yellow again) and makes him the player's warlord.
void PickOwnGun(int x, int y);
// The choice panel's OK on the own-warlord screen: the game is prepared and the beginner question
// asked.
void ConfirmOwnGun();

// Where warlord w's (1..6) portrait stands on the own-warlord screen.
int GunSelectX(int w);
int GunSelectY(int w);
