#pragma once
// Treasures: weapons, books and the other precious objects that strengthen the person who holds them.
#include "state/treasure_effects.h"

// Gives the treasure chosen on the choice panel (store slot SelSyou[SelIdx]) to the person MdlSyou.
// Least form until the treasures exist: nothing is given.
void BestowTreasure();
// Opens the choice panel with the store's treasures for a gift to MdlSyou.
// Least form until the treasures exist: no list is shown and the player is back at the prompt.
void ShowTreasureList();

// The kind 0..12 of a treasure found. Least form until the treasures exist: always kind 0.
int PickTreasureKind();
// The first empty slot 1..4 of the player's treasure store, 0 when the store is full.
int FirstFreeTreasureSlot();
// Puts treasure `kind` into the first empty slot of the store; false, and nothing changed, when
// the store is full.
bool StoreTreasure(int kind);
