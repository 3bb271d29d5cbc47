#pragma once
// Clicks on the background picture imgHaikei, which shows the own-warlord screen before a game.
#include "platform/events.h"

// Nothing while Busy. On the own-warlord screen (GamePhase 3) a click with any button picks the
// ruler whose portrait it hits.
void imgHaikeiMouseDown(platform::MouseButton button, int x, int y);
