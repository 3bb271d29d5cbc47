#pragma once
// The rules every world of a game in progress keeps beyond the range of each field: the game's own
// routines keep them as they change the tables, and they rely on them (a camp and its city name
// each other, a count matches what it counts, a talent star names a hidden person of its own). A
// world that breaks one can go astray later in play, where the game may no longer be able to save
// it. This is the one list of them: the loader refuses a file whose world breaks a rule, and the
// writer, which checks its bytes with the loader before it writes, refuses such a world too, so
// every file the loader takes is one the game can save again.
#include <cstdint>
#include <string>

#include "state/code_sets.h"
#include "state/ranged_array.h"
#include "state/records.h"

// The tables and counts the rules weigh. The loader reads a file's stored fields into tables of
// their own (checking a file never touches the running game); the fields that the loader
// recomputes hold the file's values too.
struct WorldTables {
  RangedArray<TTosi, 0, TosiLast> tosi{};
  RangedArray<TSyou, 0, SyouSentinel> syou{};
  RangedArray<TGun, 0, GunLast> gun{};
  int playerGun = 0;
  int syouStarCount = 0;
  int treasureCount = 0;
  RangedArray<std::uint8_t, 1, TreasureStoreSize> treasureStore{};
};

// The first rule the world breaks, as a line for diagnostics; empty when it keeps them all: the
// player's warlord is in play with a vassal; every camp and its city name each other; every talent
// star names a hidden person whom no other star names, no two cities show the same star image, and
// the count of hidden talents is the number of stars; the count of stored treasures, of each
// warlord's vassals and of the cities of each warlord in play match the tables they count; and no
// warlord's fame with his bonus passes the most fame there is.
std::string BrokenWorldRule(const WorldTables& t);
