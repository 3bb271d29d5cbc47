// The 33 cities: their static data (the same in both scenarios) and each scenario's starting values.
#include <cstddef>
#include <cstdint>

#include "state/scenario.h"
#include "state/tables.h"

namespace {

// Each link stands in the rows of both its ends with the same kind: city 1 lists {2, 24} and city
// 2 lists {1, 24}. A change at one end has to be repeated at the other, or the two cities disagree
// about the route.
struct TosiLinkRow {
  std::uint8_t To;    // neighbour city
  std::uint8_t Kind;  // RouteKind of the link
};

// Row c - 1 describes city c, and only the position ties them together; the numbers in the table's
// comments are not checked. Moving a row renumbers cities, after which the link targets, TosiScen
// and the camp, food and residence constants would name the wrong ones.
struct TosiStaticRow {
  const char* Name;
  std::uint8_t Region;
  std::int16_t NameImg;  // cell of the city-name strip for names the font cannot spell, else -1
  std::int32_t MapX, MapY;
  TosiLinkRow Links[LinkCount];  // in link order; the rest stays 0
  std::uint8_t Tribe;            // 111..119 a people, 1 none, 0 none
  std::uint8_t TradeDir;         // 1 北方, 2 東方, 3 西方, 4 南方, 0 none
};

// Columns: name, region, name image, map x, y, links (neighbour, route kind), tribe, trade.
constexpr TosiStaticRow TosiStatic[TosiLast] = {
    /*  1 */ {"遼東", 1, -1, 787,  12, {{2, 24}}, 111, 1},
    /*  2 */ {"幽州", 1, -1, 597,   5, {{1, 24}, {3, 10}, {4, 10}}, 1, 1},
    /*  3 */ {"冀州", 1, -1, 656, 112, {{2, 10}, {4, 10}, {6, 10}}, 0, 0},
    /*  4 */ {"業",   1,  0, 537, 112, {{2, 10}, {3, 10}, {5, 20}, {7, 40}}, 0, 0},
    /*  5 */ {"并州", 1, -1, 390,  59, {{4, 20}, {21, 28}, {18, 34}}, 1, 0},
    /*  6 */ {"青州", 2, -1, 706, 219, {{3, 10}, {7, 20}, {8, 20}}, 0, 0},
    /*  7 */ {"袞州", 2,  1, 549, 238, {{4, 40}, {6, 20}, {8, 10}, {9, 10}, {10, 10}, {18, 30}}, 0, 0},
    /*  8 */ {"徐州", 2, -1, 675, 351, {{6, 20}, {7, 10}, {9, 10}, {11, 10}, {13, 44}}, 0, 0},
    /*  9 */ {"焦",   2,  2, 558, 351, {{7, 10}, {8, 10}, {10, 10}, {11, 10}}, 0, 0},
    /* 10 */ {"許昌", 2, -1, 441, 351, {{7, 10}, {9, 10}, {12, 10}, {18, 30}, {24, 10}}, 0, 0},
    /* 11 */ {"寿春", 2, -1, 617, 464, {{8, 10}, {9, 10}, {12, 10}, {13, 44}}, 0, 0},
    /* 12 */ {"豫州", 2, -1, 491, 464, {{10, 10}, {11, 10}, {15, 44}}, 0, 0},
    /* 13 */ {"建業", 3, -1, 753, 536, {{8, 44}, {11, 44}, {14, 10}, {16, 10}}, 1, 2},
    /* 14 */ {"幡陽", 3,  3, 613, 627, {{13, 10}, {15, 10}}, 0, 0},
    /* 15 */ {"武昌", 3, -1, 466, 602, {{12, 44}, {14, 10}, {25, 44}, {26, 10}}, 0, 0},
    /* 16 */ {"会稽", 3, -1, 751, 667, {{13, 10}, {17, 20}}, 113, 0},
    /* 17 */ {"閘中", 3,  4, 608, 765, {{16, 20}, {28, 24}}, 113, 2},
    /* 18 */ {"洛陽", 4, -1, 404, 214, {{5, 34}, {7, 30}, {10, 30}, {19, 30}}, 0, 0},
    /* 19 */ {"長安", 4, -1, 264, 214, {{18, 30}, {20, 30}, {24, 38}, {29, 38}}, 0, 0},
    /* 20 */ {"涼州", 4, -1, 128, 131, {{19, 30}, {21, 28}, {22, 24}, {23, 10}, {29, 38}}, 1, 3},
    /* 21 */ {"上郡", 4, -1, 239,   5, {{5, 28}, {20, 28}}, 115, 1},
    /* 22 */ {"敦煌", 4, -1,   6,   5, {{20, 24}}, 116, 3},
    /* 23 */ {"隴西", 4, -1,   8, 178, {{20, 10}, {29, 24}}, 117, 3},
    /* 24 */ {"南陽", 5, -1, 324, 351, {{10, 10}, {19, 38}, {25, 10}}, 0, 0},
    /* 25 */ {"江陵", 5, -1, 324, 478, {{15, 44}, {24, 10}, {26, 44}, {30, 38}}, 0, 0},
    /* 26 */ {"長沙", 5, -1, 324, 623, {{15, 10}, {25, 44}, {27, 24}, {28, 28}}, 1, 0},
    /* 27 */ {"武陵", 5, -1, 173, 652, {{26, 24}, {30, 34}}, 118, 0},
    /* 28 */ {"交州", 3, -1, 342, 790, {{17, 24}, {26, 28}}, 114, 4},
    /* 29 */ {"漢中", 6, -1, 129, 311, {{19, 38}, {20, 38}, {23, 24}, {31, 30}}, 1, 0},
    /* 30 */ {"巴",   6, -1, 140, 492, {{25, 38}, {27, 34}, {31, 10}}, 1, 0},
    /* 31 */ {"成都", 6, -1,  11, 437, {{29, 30}, {30, 10}, {32, 20}}, 1, 0},
    /* 32 */ {"越雋", 6, -1,  11, 606, {{31, 20}, {33, 24}}, 119, 4},
    /* 33 */ {"南中", 6, -1,  10, 779, {{32, 24}}, 119, 4},
};

// Each city with a local power has owner 8. The power can go while the static Tribe stays: city 1
// has tribe 111 in both scenarios, but local power 111 only in the first. The owners also agree
// with the fixed city counts in the warlord rows, for example 16 cities for warlord 1 in scenario
// 2, so change both together.
struct TosiScenValues {
  std::uint8_t Owner;  // warlord 1..6, 8 independent
  std::int32_t Garrison;
  std::int8_t Support;
  std::int16_t Develop;
  std::uint8_t LocalPower;  // person 111..121 holding the city, 0 none
};

struct TosiScenRow {
  TosiScenValues S1, S2;
};

// Columns, scenario 1 then scenario 2: owner, garrison, support, development, local power.
constexpr TosiScenRow TosiScen[TosiLast] = {
    /*  1 */ {{8, 15000, 40, 160, 111}, {1,  5000, 50, 160,   0}},
    /*  2 */ {{8, 23000, 65, 270,   0}, {1, 22000, 50, 270,   0}},
    /*  3 */ {{8, 17000, 50, 230, 120}, {1, 14000, 50, 230,   0}},
    /*  4 */ {{5, 20000, 50, 350,   0}, {1, 20000, 50, 350,   0}},
    /*  5 */ {{8,  8000, 50,  90, 120}, {1,  6000, 50,  90,   0}},
    /*  6 */ {{8, 20000, 50, 250, 120}, {1, 17000, 50, 250,   0}},
    /*  7 */ {{4, 22000, 50, 270,   0}, {1, 20000, 50, 270,   0}},
    /*  8 */ {{3, 17000, 50, 210,   0}, {1, 20000, 50, 220,   0}},
    /*  9 */ {{8,  9000, 50, 120, 120}, {1,  6000, 50, 150,   0}},
    /* 10 */ {{1, 28000, 50, 330,   0}, {1, 30000, 50, 350,   0}},
    /* 11 */ {{6, 27000, 50, 300,   0}, {1, 12000, 50, 150,   0}},
    /* 12 */ {{8,  9000, 50, 120, 120}, {1, 15000, 50, 160,   0}},
    /* 13 */ {{8, 13000, 50, 190,   0}, {2, 27000, 50, 340,   0}},
    /* 14 */ {{2,  7000, 50,  90,   0}, {2,  8000, 50,  90,   0}},
    /* 15 */ {{8, 24000, 50, 260,   0}, {2, 23000, 50, 260,   0}},
    /* 16 */ {{8, 12000, 50, 150,   0}, {2,  8000, 50, 110,   0}},
    /* 17 */ {{8, 16000, 40, 110, 113}, {2,  6000, 50,  70,   0}},
    /* 18 */ {{8, 17000, 50, 280,   0}, {1, 23000, 50, 350,   0}},
    /* 19 */ {{8, 33000, 50, 350,   0}, {1, 29000, 50, 300,   0}},
    /* 20 */ {{8, 28000, 60, 160,   0}, {8, 28000, 60, 180,   0}},
    /* 21 */ {{8, 10000, 40,  50, 115}, {8, 10000, 40,  50, 115}},
    /* 22 */ {{8, 13000, 40, 130, 116}, {8, 15000, 40, 110, 116}},
    /* 23 */ {{8, 13000, 40, 130, 117}, {8, 15000, 40, 110, 117}},
    /* 24 */ {{8, 24000, 50, 260,   0}, {1, 20000, 50, 250,   0}},
    /* 25 */ {{8, 27000, 50, 310,   0}, {1, 20000, 50, 330,   0}},
    /* 26 */ {{8, 19000, 50, 240,   0}, {3, 18000, 50, 230,   0}},
    /* 27 */ {{8, 13000, 40, 140, 118}, {3,  9000, 50, 140,   0}},
    /* 28 */ {{8, 25000, 40, 200, 114}, {2, 18000, 50, 180,   0}},
    /* 29 */ {{8, 20000, 55, 240,   0}, {8, 24000, 55, 240,   0}},
    /* 30 */ {{8, 16000, 50, 190,   0}, {8, 15000, 50, 190,   0}},
    /* 31 */ {{8, 32000, 50, 350,   0}, {8, 34000, 50, 350,   0}},
    /* 32 */ {{8, 20000, 40, 170, 119}, {8, 20000, 40, 170, 119}},
    /* 33 */ {{8, 33000, 40, 300, 119}, {8, 33000, 40, 300, 119}},
};

// The city where each warlord's field army camps at the start.
struct CampRow {
  // The same camps are given from the warlord's side by CampTosi in GunScen1 and GunScen2: warlord
  // 1 camps in city 10 in scenario 1, and here city 10 names warlord 1. Each camp lies in a city
  // its warlord owns.
  std::uint8_t Tosi;
  std::int8_t Gun;
};
constexpr CampRow CampScen1[] = {{10, 1}, {14, 2}, {8, 3}, {7, 4}, {4, 5}, {11, 6}};
// Three rows are enough, since warlords 4 to 6 are out of play in scenario 2.
constexpr CampRow CampScen2[] = {{4, 1}, {15, 2}, {26, 3}};

// The emperor's residence.
constexpr int ImperialScen1 = 19;
// Both residences match the camp city of warlord 7, the Han court, in its scenario's warlord
// table.
constexpr int ImperialScen2 = 18;

// Provisions before the first harvest: only two cities of scenario 1 hold any.
constexpr int FoodScen1Tosi[] = {6, 30};
// Each of the two cities gets the full amount; it is not shared between them.
constexpr std::int32_t FoodScen1 = 1500;

// Writes only what both scenarios have in common, so each scenario's set-up starts with it and
// then adds its own values.
void SetTosiStatic() {
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    const TosiStaticRow& row = TosiStatic[c - 1];
    TTosi& t = Tosi[c];
    t.Name = row.Name;
    t.Region = row.Region;
    t.NameImg = row.NameImg;
    t.MapX = row.MapX;
    t.MapY = row.MapY;
    // The record counts its links from 1, the row from 0. All slots are copied, so unused ones
    // become 0: city 1 ends with Link[1] = 2, RouteKind[1] = 24 and zeros after them.
    for (int j = 1; j <= LinkCount; ++j) {
      t.Link[j] = row.Links[j - 1].To;
      t.RouteKind[j] = row.Links[j - 1].Kind;
    }
    t.Tribe = row.Tribe;
    t.TradeDir = row.TradeDir;
  }
}

void SetTosiValues(TTosi& t, const TosiScenValues& v) {
  t.Owner = v.Owner;
  t.Garrison = v.Garrison;
  t.Support = v.Support;
  t.Develop = v.Develop;
  t.LocalPower = v.LocalPower;
}

// Taking the array by reference lets the compiler deduce its length, so the same code serves the
// six camps of scenario 1 and the three of scenario 2.
template <std::size_t CampCount>
void SetTosiCamps(const CampRow (&camps)[CampCount], int imperial) {
  // Only the listed cities are written, and no old mark is removed. InitScenario therefore calls
  // ResetTosi first; without it, camps and the residence of an earlier game would remain beside
  // the new ones.
  for (const CampRow& camp : camps) Tosi[camp.Tosi].CampGun = camp.Gun;
  Tosi[imperial].Imperial = 1;
}

}  // namespace

// The steps write separate fields, so their order among themselves does not matter, but all must
// follow ResetTosi, which would wipe them. City 10, for example, ends with owner 1, garrison 28000
// and warlord 1's camp.
void SetTosiScen1() {
  SetTosiStatic();
  for (int c = TosiFirst; c <= TosiLast; ++c) SetTosiValues(Tosi[c], TosiScen[c - 1].S1);
  SetTosiCamps(CampScen1, ImperialScen1);
  for (int c : FoodScen1Tosi) Tosi[c].TosiFood = FoodScen1;
}

// Sets no provisions, so TosiFood keeps its reset value in all cities.
void SetTosiScen2() {
  SetTosiStatic();
  for (int c = TosiFirst; c <= TosiLast; ++c) SetTosiValues(Tosi[c], TosiScen[c - 1].S2);
  SetTosiCamps(CampScen2, ImperialScen2);
}
