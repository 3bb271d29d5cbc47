#pragma once
// What the command panel says and asks: the player's aide and chancellor speak in the person
// window, and the three buttons get their captions.
#include <string_view>

// The player's aide says `text` (person-window kind `kind`), with the OK button alone.
void AideSays(std::string_view text, int kind = 0);
// Person `speaker` asks `text` (kind `kind`) with Yes / No; true for Yes.
bool AgreesTo(int speaker, std::string_view text, int kind = 0);
// The player's chancellor asks `text` (kind `kind`) with Yes / No; true for Yes.
bool ChancellorAgrees(std::string_view text, int kind = 0);
// The captions of sbnU1, sbnU2 and sbnUOk.
void SetCommandCaptions(std::string_view u1, std::string_view u2, std::string_view ok);
