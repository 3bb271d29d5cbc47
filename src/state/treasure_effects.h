#pragma once
// What a treasure does for the person who holds it: the abilities it raises, and the loyalty a gift
// of it brings.

// Gives person p the effect of treasure `kind`; with `gift` set, also the loyalty a gift brings.
// Least form until the treasures exist: nobody gains anything.
void ApplyTreasure(bool gift, int p, int kind);
