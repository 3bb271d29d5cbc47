#pragma once
// The info window (Form3), the sketch-map window (Form4) and the warlord window (Form5), created
// hidden at start-up after the person window.
#include "ui/info_window.h"
#include "ui/sketch_window.h"
#include "ui/warlord_window.h"

extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;

// Creates Form3, Form4 and Form5 in this order (again after a previous program run in the same
// process, as in tests), each with its creation handler run.
void CreateOtherWindows();
// Destroys them, in the reverse order; the globals become nullptr.
void DestroyOtherWindows();
