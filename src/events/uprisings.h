#pragma once
// Uprisings and invasions: a foreign people under its local power, rebels or bandits rise in a
// warlord's city, or the local power of an independent city invades a neighbour. The garrison
// officers meet the attack; a lost city becomes independent under the attacker.

// One check over all cities: who rises where, and which independent local power invades.
void CheckUprising();

// One uprising (mode 0) or invasion (mode 1) of city c by attacker a (a local power 111..119, the
// rebels 120 or the bandits 121): defence against attack, the outcome's fame, support, merit and
// health, the player's lines, and the loss of the city with its officers relocated.
void ResolveUprising(int mode, int c, int a);
