#pragma once
// Treasures: weapons, books and the other precious objects that strengthen the person who holds them;
// the maps that lead to them, a computer warlord's choice of who gets one, and the player's gift of
// a stored treasure during an interview.
#include "state/treasure_effects.h"

// Warlord w obtains a treasure map through person v near city c; mode 1..4 says how it turned up
// (an abandoned village, a merchant's gift, the farmers' thanks, a defeated bandit leader). The
// player gets a treasure star to dig up; a computer warlord's map is resolved on the spot.
void FindTreasureMap(int mode, int v, int w, int c);
// A treasure kind 0..12 for a dig or a map.
int PickTreasureKind();
// Computer warlord w gives a new treasure of `kind` to its best-suited vassal; a treasure that suits
// nobody is lost.
void AssignTreasure(int w, int kind);
// Opens the choice panel with the store's treasures for a gift to the person MdlSyou.
void ShowTreasureList();
// Gives the treasure chosen on the choice panel (store slot SelSyou[SelIdx]) to the person MdlSyou,
// unless he refuses it.
void BestowTreasure();
