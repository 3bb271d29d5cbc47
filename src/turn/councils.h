#pragma once
// The policy council and the council on a wandering army camped in the player's land.

// Carries out the answer chosen for a wandering army (SelValue / SelSyou at SelIdx: response x 100
// + the wandering warlord, and the minister who proposed it).
// Least form until the councils exist: the wandering army is left as it was.
void ExecWanderResponse();
