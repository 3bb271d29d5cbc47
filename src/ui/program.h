#pragma once
// The start of the program: the application title and help file, the main window (whose creation
// handler puts up the title screen), the three logic modules and the four other windows, in this
// order; then the message loop.
class TForm1;

// The main window.
extern TForm1* Form1;

// Sets up the application and creates its windows and modules. Called again in the same process
// (as tests do), it starts afresh with a new main window.
void StartProgram();
// StartProgram, then the message loop until the program ends; returns the exit status.
int RunProgram();
