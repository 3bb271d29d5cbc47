#pragma once
// The game's fixed name tables: title menu, regions, policies, wandering-army answers, treasures and
// the warlords' colours. They are complete from program start and never change.
#include <cstdint>

#include "state/code_sets.h"
#include "state/fixed_string.h"
#include "state/ranged_array.h"

extern const RangedArray<FixedString<32>, 1, 3> TitleMenu;
extern const RangedArray<FixedString<6>, 1, RegionCount> RegionName;
extern const RangedArray<FixedString<6>, 0, PolicyLast> PolicyName;
extern const RangedArray<FixedString<6>, 1, 3> ResponseName;
extern const RangedArray<FixedString<8>, 0, TreasureKindCount - 1> TreasureName;
// Colour (0xBBGGRR) of everything owned by warlord w; 8 independent cities, 0 none.
extern const RangedArray<std::int32_t, 0, GunLast> GunColor;
