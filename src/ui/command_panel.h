#pragma once
// The command panel of the main window: the three command buttons and the three window toggles.

// Enables the command buttons by the digits of `code` (hundreds sbnU1, tens sbnU2, units sbnUOk:
// 0 off, 1 on, 2 on while that action is still free) and the window toggles for any code but 0;
// CmdLocked is set exactly for code 0.
// Least form until the command panel exists: the buttons and CmdLocked are left as they are.
void SetUserButtons(int code);

class TForm1;
// Attaches the command buttons' handlers, the window toggles' and the battle timer's to the form.
// Least form: nothing is attached.
void AttachCommandPanel(TForm1& form);
