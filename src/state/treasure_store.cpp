/*
 * Stores and removes treasure kinds by slot number, and after each change counts the slots afresh
 * so that TreasureCount follows them.
 */
#include "state/treasure_store.h"

#include "state/tables.h"

int FirstFreeTreasureSlot() {
  for (int s = 1; s <= TreasureStoreSize; ++s) {
    if (TreasureStore[s] == TreasureSlotEmpty) return s;
  }
  // Slots start at 1, which leaves 0 free to mean a full store.
  return 0;
}

int StoreTreasure(int kind) {
  const int s = FirstFreeTreasureSlot();
  if (s == 0 || kind < 0 || kind >= TreasureKindCount) return 0;
  TreasureStore[s] = static_cast<std::uint8_t>(kind);
  RecountTreasureStore();
  return s;
}

int StoredTreasure(int s) {
  if (!TreasureStore.Contains(s)) return -1;
  const int kind = TreasureStore[s];
  return kind < TreasureKindCount ? kind : -1;
}

void TakeStoredTreasure(int s) {
  if (!TreasureStore.Contains(s)) return;
  TreasureStore[s] = TreasureSlotEmpty;
  RecountTreasureStore();
}

void RecountTreasureStore() {
  int count = 0;
  for (int s = 1; s <= TreasureStoreSize; ++s) {
    // Going through StoredTreasure leaves out a slot whose value is no known kind.
    if (StoredTreasure(s) >= 0) ++count;
  }
  TreasureCount = static_cast<std::uint8_t>(count);
}
