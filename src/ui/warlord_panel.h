#pragma once
// The warlord window's status-panel picture, on which the status panel of the shown warlord is
// drawn (kind 5). The warlord window registers it when it is created.
#include "platform/image.h"

// nullptr while no warlord window has registered its panel.
platform::Image* WarlordPanel();
void SetWarlordPanel(platform::Image* panel);
