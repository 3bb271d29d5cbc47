#include "turn/treasures.h"

#include "turn/turns.h"

void BestowTreasure() {}
void ShowTreasureList() { PromptPlayerAction(); }
