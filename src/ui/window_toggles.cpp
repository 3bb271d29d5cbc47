#include "ui/window_toggles.h"

#include "state/tables.h"
#include "ui/info_lists.h"

// Least forms until the info, warlord and sketch-map windows exist: the toggles keep their state
// and the lists are brought up to date, but no window opens, so nothing can hold up the game.

void sbnInfoOpenClick() {
  if (SyouDirty != 0 || SyouSortDirty != 0 || GunDirty != 0) pclInfoChange();
}

void sbnGunyuuOpenClick() {}

void sbnSketchOpenClick() {}
