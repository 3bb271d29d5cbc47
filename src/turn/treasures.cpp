#include "turn/treasures.h"

void ApplyTreasure(bool, int, int) {}
void BestowTreasure() {}
