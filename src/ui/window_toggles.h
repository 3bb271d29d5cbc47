#pragma once
// The three window toggles of the user panel: the info window, the warlord window, the sketch map.

// Shows the info window modally, its lists brought up to date first when the game changed them.
void sbnInfoOpenClick();
// Pressed down: the warlord window shows ShownGun's status panel; released: it closes.
void sbnGunyuuOpenClick();
// Pressed down: the sketch map is redrawn and shown; released: it closes.
void sbnSketchOpenClick();
