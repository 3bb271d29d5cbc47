#pragma once
// Clicks on the background panel: the picture imgHaikei, which shows the own-warlord screen before
// a game and the battle view during one, and the history picture imgRekiZu at the game's end.
#include "platform/events.h"

// Nothing while Busy. On the own-warlord screen (GamePhase 3) a click with any button picks the
// ruler whose portrait it hits; at the player's battle order a right click on a commander's
// portrait shows his person box.
void imgHaikeiMouseDown(platform::MouseButton button, int x, int y);
// After the game's end, when not Busy: hides the background panel with the history picture.
void imgRekiZuClick();
