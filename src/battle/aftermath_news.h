#pragma once
// How the aftermath tells the player what became of a person: his aide speaks, and steps aside for
// the placeholder official when the news is about himself.
#include <string_view>

// The player's aide announces `text` about person p, naming him.
void AideAnnounces(int p, std::string_view text);
// Person `speaker` says `text` in the person window with the close button alone.
void SpeakerSays(int speaker, std::string_view text);
