#pragma once
// The command panel of the main window: the three command buttons and the three window toggles.

// Enables the command buttons by the digits of `code` (hundreds sbnU1, tens sbnU2, units sbnUOk:
// 1 on, 2 on while that action is still free this turn, any other digit off) and the window
// toggles for any code but 0; CmdLocked is set exactly for code 0. Captions are the callers'.
void SetUserButtons(int code);
// The player's command prompt: both actions while still free this turn, and OK.
inline constexpr int UserButtonsPrompt = 221;
// The command buttons off and the window toggles usable, while a dialogue runs.
inline constexpr int UserButtonsWindowsOnly = 1000;

// Escape presses the third command button while it offers 中止 (the sub-menus of 政治 and 軍事, a
// pick, a talent star's offer), as a click on it would. A key the panel took is set to 0.
void CommandPanelKeyDown(int& key);

class TForm1;
// Attaches the command buttons' handlers, the window toggles' and the battle timer's to the form.
// A click on a button that is switched off does nothing, so a handler that shows a dialogue cannot
// be entered again from inside it.
void AttachCommandPanel(TForm1& form);
