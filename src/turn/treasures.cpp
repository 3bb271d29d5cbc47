#include "turn/treasures.h"

#include "state/tables.h"
#include "turn/turns.h"

void BestowTreasure() {}
void ShowTreasureList() { PromptPlayerAction(); }
int PickTreasureKind() { return 0; }

int FirstFreeTreasureSlot() {
  if (TreasureCount >= TreasureStoreSize) return 0;
  for (int s = 1; s <= TreasureStoreSize; ++s) {
    if (static_cast<std::int8_t>(TreasureStore[s]) < 0) return s;
  }
  return 0;
}

bool StoreTreasure(int kind) {
  const int s = FirstFreeTreasureSlot();
  if (s == 0 || kind < 0 || kind >= TreasureKindCount) return false;
  TreasureStore[s] = static_cast<std::uint8_t>(kind);
  ++TreasureCount;
  return true;
}
