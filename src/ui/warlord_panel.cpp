/*
 * Keeps one non-owning pointer to the registered panel, null until set.
 */
#include "ui/warlord_panel.h"

namespace {

platform::Image* warlord_panel = nullptr;

}  // namespace

platform::Image* WarlordPanel() { return warlord_panel; }

void SetWarlordPanel(platform::Image* panel) { warlord_panel = panel; }
