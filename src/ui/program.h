#pragma once
// The start of the program: the application title and help file, the main window, then the message
// loop. Until the main window's own code exists, the main window is a plain form of the title
// screen's size.
#include "platform/form.h"

// The main window.
extern platform::Form* Form1;

// Sets up the application and creates the main window.
void StartProgram();
// StartProgram, then the message loop until the program ends; returns the exit status.
int RunProgram();
