#pragma once
// The three window toggles of the user panel: the info window, the warlord window, the sketch map.
// Least forms until the toggles exist: no window opens.

void sbnInfoOpenClick();
void sbnGunyuuOpenClick();
void sbnSketchOpenClick();
