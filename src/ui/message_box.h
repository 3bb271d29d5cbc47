#pragma once
// The user panel's message box, where the game states what is going on and what the player is
// asked to do. A message stays until the next one replaces it.
#include <string_view>

// Writes a status message of the given kind about `person` (0 none) into the message box of the
// main window: 0 the text itself, 3 the person's name and the text, 220 the refusal of an
// interview with a person who is not the player's vassal, 1000 + c and 1300 + c a line about city
// c, 1500 + c the person and city c. Names are painted over the blanks the text leaves for them.
// An unknown kind shows "UWMsg Error" with the numbers and the text. Returns at once.
void UWMsg(int kind, int person, std::string_view text);
