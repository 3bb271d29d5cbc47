// The warlord records of both scenarios: the six warlords, the Han court (7) and the record of the
// independents (8), with the number of warlords in play.
#include <cstdint>

#include "state/scenario.h"
#include "state/tables.h"

namespace {

struct GunRow {
  const char* Name;  // the ruling family's name; warlords who share one carry a letter after it
  std::int32_t Troops, Food;
  std::uint8_t Ruler, Chancellor;
  std::int16_t Fame, TosiCount;
  std::int8_t CampTosi, Rank, TurnInterval;
  std::int16_t Treaty;  // remaining seasons x 100 + partner warlord
  std::int8_t FarmRate;
  std::int16_t SyouCount;  // only the independents' record keeps a value of its own (-1)
  std::int32_t Income;
  std::int8_t Admin;
};

// Columns: name, troops, food, ruler, chancellor, fame, cities, camp, rank, turn interval, treaty,
// farm rate, vassal count, income, administration.
constexpr GunRow GunScen1[GunLast] = {
    /* 1 */ {"曹",  25000, 50000,   1,   1,  50,  1, 10,  2, 4,      0,  0,  0,  0,  0},
    /* 2 */ {"孫",  10000, 20000,   5,   5,  30,  1, 14,  2, 5,    506,  0,  0,  0,  0},
    /* 3 */ {"劉",  12000, 24000,   9,   9,  40,  1,  8,  2, 5,      0,  0,  0,  0,  0},
    /* 4 */ {"呂",  10000, 20000,  12,  12,  50,  1,  7,  2, 5,      0,  0,  0,  0,  0},
    /* 5 */ {"袁A", 35000, 70000,  15,  15, 120,  1,  4,  2, 6,      0,  0,  0,  0,  0},
    /* 6 */ {"袁B", 33000, 66000,  21,  21,  90,  1, 11,  2, 5,      0,  0,  0,  0,  0},
    /* 7 */ {"漢",      0,     0, 130, 130, 500,  0, 19,  5, 0,      0,  0,  0,  0,  0},
    /* 8 */ {"－",     -1,    -1,   0,   0,  -1, -1,  0, -2, 0, -30000, -1, -1, -1, -1},
};

// Warlord 2 is ruled by its heir placeholder and led by its chancellor; 4..6 are out of play.
constexpr GunRow GunScen2[GunLast] = {
    /* 1 */ {"曹", 120000, 240000,   1,   1, 330, 16,  4,  2, 4,      0, 50,  0,  0,  0},
    /* 2 */ {"孫",  70000, 140000, 125,  61, 300,  6, 15,  1, 6,      0,  0,  0,  0,  0},
    /* 3 */ {"劉",  22000,  44000,   9,   9, 300,  2, 26,  1, 5,    802,  0,  0,  0,  0},
    /* 4 */ {"－",      0,      0,   0,   0,   0,  0,  0, -1, 0,      0,  0,  0,  0,  0},
    /* 5 */ {"－",      0,      0,   0,   0,   0,  0,  0, -1, 0,      0,  0,  0,  0,  0},
    /* 6 */ {"－",      0,      0,   0,   0,   0,  0,  0, -1, 0,      0,  0,  0,  0,  0},
    /* 7 */ {"漢",      0,      0, 130, 130, 340,  0, 18,  5, 0,      0,  0,  0,  0,  0},
    /* 8 */ {"－",     -1,     -1,   0,   0,  -1, -1,  0, -2, 0, -30000, -1, -1, -1, -1},
};

constexpr std::int8_t GunLeftScen1 = 6;
constexpr std::int8_t GunLeftScen2 = 3;

void SetGunRows(const GunRow (&rows)[GunLast]) {
  for (int w = GunFirst; w <= GunLast; ++w) {
    const GunRow& row = rows[w - 1];
    TGun& g = Gun[w];
    g.Name = row.Name;
    g.Troops = row.Troops;
    g.Food = row.Food;
    g.Ruler = row.Ruler;
    g.Chancellor = row.Chancellor;
    g.Fame = row.Fame;
    g.TosiCount = row.TosiCount;
    g.CampTosi = row.CampTosi;
    g.Rank = row.Rank;
    g.TurnInterval = row.TurnInterval;
    g.Treaty = row.Treaty;
    g.FarmRate = row.FarmRate;
    g.SyouCount = row.SyouCount;
    g.Income = row.Income;
    g.Admin = row.Admin;
    g.Policy = PolRest;
  }
}

}  // namespace

void SetGunScen1() {
  SetGunRows(GunScen1);
  GunLeft = GunLeftScen1;
}

void SetGunScen2() {
  SetGunRows(GunScen2);
  GunLeft = GunLeftScen2;
}
