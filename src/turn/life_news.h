#pragma once
// How the life-cycle routines tell the player what happened to a person: through his aide, who
// steps aside for the placeholder official when the news is about himself.
#include <string_view>

// When p is the player's aide, the placeholder official 137 becomes the aide, so that the aide
// never announces his own death or flight.
void StandInForAide(int p);
// The player's aide says `text` about person p in person-window kind `kind` (3 his name, 30 his
// camp and name), with the close button alone.
void AideTellsOf(int kind, int p, std::string_view text);
