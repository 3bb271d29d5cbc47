#pragma once
// The player's treasure store room: four slots of one treasure kind each, TreasureCount the number
// of filled slots.

// The first empty slot 1..4, or 0 when the store is full.
int FirstFreeTreasureSlot();
// Puts treasure `kind` into the first empty slot; the slot 1..4, or 0 when the store is full.
int StoreTreasure(int kind);
// The treasure kind in store slot s, or -1 when s is no slot or holds nothing a gift can give.
int StoredTreasure(int s);
// Empties store slot s.
void TakeStoredTreasure(int s);
// TreasureCount from the slots themselves.
void RecountTreasureStore();
