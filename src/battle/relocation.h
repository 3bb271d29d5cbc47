#pragma once
// Persons who change sides or lose their post in a battle: the change of warlord, the flight to a
// free post of their own warlord.

// Person p goes over to warlord w (mode 1: he is always moved to a free post of w; otherwise he
// keeps his place when it is the battle city). The result is his new post (city 1..33, or 0), or
// -1 when nothing changed: no such person, no warlord, already w's, or no free post for him.
int ChangeSyouGun(int mode, int w, int p);
// Moves person p, whose post was lost, to the first free post of his warlord (mode 0 announces
// it, 1 is silent; g the warlord whose seat he held). The result is the city reached, 0 for a
// headquarters seat or the wild, -1 when no post was found (he then flees or dies).
int RelocateSyou(int mode, int g, int p);
// Puts p into slot j (0, 1) of city c when his warlord owns it and the slot is empty; the result
// is c, or -1.
int RelocateSyouTo(int mode, int p, int j, int c);
