#pragma once
// The three window toggles of the user panel: the info window, the warlord window, the sketch map.
// Least forms: none of them opens its window yet.

// Brings the info window's lists up to date when the game changed them.
void sbnInfoOpenClick();
// The warlord window's toggle: pressed down or released, it shows nothing yet.
void sbnGunyuuOpenClick();
// The sketch map's toggle: pressed down or released, it shows nothing yet.
void sbnSketchOpenClick();
