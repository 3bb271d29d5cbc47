#pragma once
// The ranks that follow a warlord's land: wandering army (流軍), rebel army (賊軍) and official
// army (官軍), with the legitimacy bonus to fame that an official army enjoys.

// Recomputes TGun.Rank 0..2 and TGun.FameBonus of warlord w from its land and its relation to the
// court; a warlord that has lost its last city becomes a wandering army and chooses a camp.
void UpdateGunRank(int w);
