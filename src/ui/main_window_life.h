#pragma once
// The main window's life cycle: its creation handler, which prepares the interface and starts the
// title screen; the close question while a game runs; the destruction, which frees the picture
// sheets; and the handlers of the help pop-up menu.
#include "platform/events.h"

class TForm1;

// TForm1.FormCreate: runs while the window is created, before the other windows and the logic
// modules exist; it touches only the game state, this window and application-wide objects.
void FormCreate(TForm1& form);
// TForm1.FormClose: while a game runs and is not over, asks before closing; otherwise closes.
void FormClose(TForm1& form, platform::CloseAction& action);
// TForm1.FormDestroy: frees the picture sheets and the shared scratch text.
void FormDestroy(TForm1& form);

// Whether closing the main window asks first: a game is running (GamePhase 10..99) and not over.
bool ClosingAsks();

// The help pop-up menu: the help contents, the version box, loading the saved game.
void meiMokujiClick();
void meiVerInfoClick();
void meiGameLoadClick();
// Attaches the three handlers to the items of pumHelp.
void AttachHelpMenu(TForm1& form);
