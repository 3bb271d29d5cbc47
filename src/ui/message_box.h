#pragma once
// The user panel's message box, where the game states what is going on.
#include <string_view>

// Writes a status message of the given kind (0: the text itself) about `person` (0 none).
// Least form until the user panel exists: the message is not shown anywhere.
void UWMsg(int kind, int person, std::string_view text);
