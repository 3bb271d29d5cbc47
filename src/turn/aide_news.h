#pragma once
// How the player hears what happened to a person: through the aide, who steps aside for the
// placeholder official 137 when the news is about himself, so that no aide ever announces his own
// illness, death, flight, appointment or victory.
#include <string_view>

// The aide of warlord w who may speak of person p: when p is that aide, official 137 becomes the
// aide first.
int AideAbout(int w, int p);
// The player's aide says `text` about person p in person-window kind `kind` (3 his name, 30 his
// camp and name), with the close button alone.
void AideTellsOf(int kind, int p, std::string_view text);
