#pragma once
// What a treasure does for the person who holds it: the abilities it raises, and the loyalty a gift
// of it brings.

// Gives person p the effect of treasure `kind`; with `gift` set, also the loyalty a gift brings.
void ApplyTreasure(bool gift, int p, int kind);
// Takes person p's favourite weapon away, and with it the weapon's bonus.
void RemoveSyouWeapon(int p);
