#include "state/treasure_effects.h"

void ApplyTreasure(bool, int, int) {}
