/*
 * Supplies RefreshAll and DrawSyouUnitAt as routines that draw nothing.
 */
#include "ui/drawing.h"

void RefreshAll(int) {}
void DrawSyouUnitAt(int, int, int, int) {}
