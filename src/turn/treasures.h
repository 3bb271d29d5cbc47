#pragma once
// Treasures: weapons, books and the other precious objects that strengthen the person who holds them.
#include "state/treasure_effects.h"

// Takes person p's favourite weapon and the skill it gave him away.
void RemoveSyouWeapon(int p);
// Computer warlord w gives a new treasure of `kind` to its best-suited vassal.
// Least form until the treasures exist: the treasure is lost.
void AssignTreasure(int w, int kind);
// Gives the treasure chosen on the choice panel (store slot SelSyou[SelIdx]) to the person MdlSyou.
// Least form until the treasures exist: nothing is given.
void BestowTreasure();
// Opens the choice panel with the store's treasures for a gift to MdlSyou.
// Least form until the treasures exist: no list is shown and the player is back at the prompt.
void ShowTreasureList();
