#include "turn/treasures.h"

#include "turn/turns.h"

void ApplyTreasure(bool, int, int) {}
void BestowTreasure() {}
void ShowTreasureList() { PromptPlayerAction(); }
