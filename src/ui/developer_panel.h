#pragma once
// The developer panel below the part of the main window that is ever shown: four buttons to
// inspect and poke the game state, a label for one-line diagnostics and a list for tables.

#include <string>

class TForm1;

// Lays the panel's controls out at their places and attaches the buttons' handlers.
void AttachDeveloperPanel(TForm1& form);

// ﾃﾞﾊﾞｯｸﾞ: at the idle prompt, the label shows the clock and a famine star is put on city 24
// (refused while any city already has one).
void sbnDbg1Click();
// 終了: the history records' owners of city 1, one row each (nothing ends).
void sbnDbg2Click();
// 城ﾘｽﾄ: the computer's strength tables for the warlord whose turn it is, one row per city 0..33.
void sbnDbg3Click();
// ﾁｪﾝｼﾞ: the player takes over the warlord of the warlord window; only at the player's prompt,
// never the court or a destroyed warlord.
void sbnDbg4Click();

// Writes a one-line diagnostic into the panel's label, replacing what it said.
void ShowDeveloperLine(const std::string& text);
