// Every field the loader takes, at the edges of the values the game can hold in it: a sound save
// with the field set to each value just inside is taken, with each value just outside it is
// refused. Where a value inside can only be saved together with other fields (a camp and its city,
// a talent star and its person, a store slot and the store's count), those fields come with it,
// both for the value inside and for the value outside, so that the field alone decides.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scenario_fixture.h"
#include "state/save_layout.h"
#include "state/tables.h"
#include "state/year_limit.h"

namespace {

constexpr std::size_t Rec = 96;
constexpr std::size_t Global = 180;

constexpr std::size_t CityRec(int c) { return static_cast<std::size_t>(c - 1); }
constexpr std::size_t PersonRec(int p) { return static_cast<std::size_t>(33 + p - 1); }
constexpr std::size_t WarlordRec(int w) { return static_cast<std::size_t>(172 + w - 1); }
constexpr std::size_t HistoryRec(int year) { return static_cast<std::size_t>(181 + year - 1); }

// A field of a record: where it lies and how wide it is.
struct Slot {
  std::size_t at;
  int width;  // bytes
};
Slot L(std::size_t rec, int n) { return {rec * Rec + 16 + 4 * static_cast<std::size_t>(n - 1), 4}; }
Slot W(std::size_t rec, int n) { return {rec * Rec + 32 + 2 * static_cast<std::size_t>(n - 1), 2}; }
Slot B(std::size_t rec, int n) { return {rec * Rec + 48 + static_cast<std::size_t>(n - 1), 1}; }
Slot C(std::size_t rec, int n) { return {rec * Rec + 80 + static_cast<std::size_t>(n - 1), 1}; }

struct Put {
  Slot slot;
  std::int64_t value;
};
using Puts = std::vector<Put>;

void Apply(std::string& bytes, const Put& p) {
  for (int i = 0; i < p.slot.width; ++i) {
    bytes[p.slot.at + static_cast<std::size_t>(i)] = static_cast<char>(p.value >> (8 * i));
  }
}

// One field: the values just inside its range and just outside, and the fields that come with it.
struct FieldCase {
  std::string what;
  Slot slot;
  std::vector<std::int64_t> inside;
  std::vector<std::int64_t> outside;
  Puts with = {};
};

// The talent lying in city 20, with its image, and the count of talents.
constexpr int TalentCity = 20;
constexpr int Talent = 90;  // not on the board in the first scenario

class SaveRangesTest : public ::testing::Test {
 protected:
  // A first-scenario game in its third year, with a history of its first three years: sound.
  void SetUp() override {
    scenario_test::Build(1, 4321);
    GamePhase = PhaseGame;
    PlayerGun = 2;
    ActGun = 2;
    Year = 3;
    YearTick = 1;
    UiMode = 0;
    Beginner = 0;
    SpecialGuise = 0;
    PlayerCallSyou = Gun[2].Ruler;
    PlayerCallName = "殿";
    SyouStarCount = 0;
    TreasureStore.Fill(TreasureSlotEmpty);
    TreasureCount = 0;
    RekiZu.Fill(TRekiZu{});
    for (int y = 1; y <= 3; ++y) {
      for (int c = TosiFirst; c <= TosiLast; ++c) RekiZu[y].TosiOwner[c] = Tosi[c].Owner;
      for (int w = GunFirst; w <= GunActorLast; ++w) RekiZu[y].GunTosi[w] = static_cast<std::uint8_t>(Gun[w].TosiCount);
    }
    good_ = EncodeSaveFile();
  }
  void TearDown() override { platform::SetTimeReseeding(true); }

  bool Takes(const Puts& puts) const {
    std::string bytes = good_;
    for (const Put& p : puts) Apply(bytes, p);
    return DecodeSaveFile(bytes).has_value();
  }

  void Check(const std::vector<FieldCase>& cases) const {
    ASSERT_TRUE(Takes({}));
    for (const FieldCase& c : cases) {
      for (const std::int64_t v : c.inside) {
        Puts puts = c.with;
        puts.push_back({c.slot, v});
        EXPECT_TRUE(Takes(puts)) << c.what << " " << v << " is refused";
      }
      for (const std::int64_t v : c.outside) {
        Puts puts = c.with;
        puts.push_back({c.slot, v});
        EXPECT_FALSE(Takes(puts)) << c.what << " " << v << " is taken";
      }
    }
  }

  // Warlord w's camp moved to city c, with both its ends.
  static Puts CampMoved(int w, int c) {
    return {{B(WarlordRec(w), 1), c}, {B(CityRec(Gun[w].CampTosi), 2), 0}, {B(CityRec(c), 2), w}};
  }
  // A talent lying in city 20 (so that its star image may be shown).
  static Puts TalentLying() {
    return {{B(CityRec(TalentCity), 4), Talent}, {B(PersonRec(Talent), 3), PlaceHidden}, {B(Global, 6), 1}};
  }

  std::string good_;
};

TEST_F(SaveRangesTest, CityFields) {
  ASSERT_EQ(Tosi[TalentCity].Owner, GunNeutral);
  ASSERT_EQ(Tosi[TalentCity].CampGun, 0);
  const std::size_t r = CityRec(TalentCity);
  Puts owned_by_1 = {{W(WarlordRec(1), 3), Gun[1].TosiCount + 1}};
  Puts talent_at_110 = {{B(PersonRec(110), 3), PlaceHidden}, {B(Global, 6), 1}};
  Check({
      {"garrison", L(r, 1), {0, 999999}, {-1, 1000000}},
      {"city food", L(r, 2), {0, 999999}, {-1, 1000000}},
      {"development", W(r, 1), {0, 699}, {-1, 700}},
      {"owner", W(r, 2), {8}, {0, 9, -1}},
      {"owner, warlord 1 counting the city", W(r, 2), {1}, {}, owned_by_1},
      {"camping warlord", B(r, 2), {0}, {7, 8, -1}},
      {"camping warlord, warlord 6 camped here", B(r, 2), {6}, {7}, CampMoved(6, TalentCity)},
      {"imperial mark", B(r, 3), {0, 1}, {-1, 2}},
      {"talent star", B(r, 4), {110}, {111, -1}, talent_at_110},
      {"talent star image", B(r, 5), {0, 6}, {-1, 7}, TalentLying()},
      {"event star", B(r, 6), {0, 6}, {-1, 7}},
      {"event star state", B(r, 7), {0, 2}, {-1, 3}},
      {"local power", C(r, 1), {0, 111, 121}, {1, 110, 122, 255}},
  });
}

TEST_F(SaveRangesTest, PersonFields) {
  ASSERT_EQ(Syou[Talent].SyouGun, 0);
  ASSERT_EQ(Syou[78].Status, StNotInPlay);
  const std::size_t r = PersonRec(Talent);
  std::vector<FieldCase> cases = {
      {"merit", W(r, 1), {-1, 0, 9999}, {-2, 10000}},
      {"warlord of an empty record", W(PersonRec(78), 2), {0, 8}, {9, -1}},
      {"fidelity", B(r, 1), {-1, 6}, {-2, 7}},
      {"lifespan", B(r, 2), {0, 9}, {-1, 10}},
      {"place", B(r, 3), {-2, 33}, {-3, 34}},
      {"slot", B(r, 4), {0, 7}, {-1, 8}},
      {"status", B(r, 5), {-4, -1, 0, 3}, {-5, -3, -2, 1, 2, 4}},
      {"loyalty", B(r, 6), {-2, 6}, {-3, 7}},
      {"favourite weapon", B(r, 7), {-1, 7}, {-2, 8, 12}},
      {"health", B(r, 8), {-128, 69}, {70, 127}},
      {"most health", B(r, 9), {-1, 29, 69}, {-2, 0, 28, 70}},
      {"武", B(r, 22), {0, 6}, {-1, 7, 74, 112}},
      {"智", B(r, 23), {0, 6}, {-1, 7, 74}},
      {"政", B(r, 24), {0, 6}, {-1, 7, 74}},
      {"grade", B(r, 25), {0, 6}, {-1, 7}},
      {"type", C(r, 1), {0, 23}, {24, 255}},
      {"class", C(r, 2), {0, 2}, {3, 255}},
      {"affinity", C(r, 3), {0, 2, 20, 200, 120, 222}, {3, 30, 223, 255, 129, 192}},
  };
  for (int k = 0; k < SkillCount; ++k) {
    cases.push_back({"skill " + std::to_string(k), B(r, 10 + k), {-2, 0, 69}, {-3, -1, 70}});
    cases.push_back({"known skill " + std::to_string(k), B(r, 16 + k), {-2, 0, 69}, {-3, -1, 70, -128}});
  }
  Check(cases);
}

TEST_F(SaveRangesTest, WarlordFields) {
  const int w = 4;
  ASSERT_NE(w, PlayerGun);
  const std::size_t r = WarlordRec(w);
  const std::size_t court = WarlordRec(GunKan);
  const std::size_t independents = WarlordRec(GunNeutral);
  const int fame = Gun[w].Fame;
  const Puts no_bonus = {{W(r, 2), 0}};
  Check({
      {"troops", L(r, 1), {0, 999999}, {-1, 1000000}},
      {"food", L(r, 2), {0, 999999}, {-1, 1000000}},
      {"the independents' troops", L(independents, 1), {-1, 0}, {-2}},
      {"fame", W(r, 1), {0, 999}, {-1, 1000}, no_bonus},
      {"fame bonus", W(r, 2), {0, 999 - fame}, {-1, 1000 - fame, 1000}},
      {"the independents' city count", W(independents, 3), {-1, 0, 33}, {-2, 34}},
      {"treaty", W(r, 5), {0, 506, 806, -1106, -100}, {507, 7, 8, -1107, -108}},
      {"the court's treaty", W(court, 5), {0, 806, 6}, {807, 8}},
      {"the independents' treaty", W(independents, 5), {-30000}, {0, -29999, -30100}},
      {"palace builder", W(r, 6), {0, 110}, {-1, 111}},
      {"the court's city", B(court, 1), {0, 33}, {-1, 34}},
      {"farm rate", B(r, 2), {0, 100}, {-1, 101}},
      {"the independents' farm rate", B(independents, 2), {-1, 0}, {-2}},
      {"policy", B(r, 4), {0, 8}, {9, 255}},
      {"rank", B(r, 5), {-1, 0, 5}, {-2, 6}},
      {"the court's rank", B(court, 5), {5, -1}, {4, 0, 6, -2}},
      {"the independents' rank", B(independents, 5), {-2}, {-1, -3, 0}},
      {"turn interval", B(r, 6), {0, 4, 6, 127}, {-1, -128}},
      {"previous camp", B(r, 7), {0, 33}, {-1, 34}},
      {"palaces", B(r, 8), {0, 3}, {-1, 4}},
      {"ruler", C(r, 1), {0, 124, 130}, {131, 255}},
      {"chancellor", C(r, 2), {0, 130}, {131, 137, 255}},
  });
}

TEST_F(SaveRangesTest, WarlordFieldsThatMoveWithOthers) {
  const int camp6 = Gun[6].CampTosi;
  ASSERT_NE(camp6, 33);
  Check({
      // A camp names its city, and the city its camper; both within the map.
      {"camp of warlord 6 in city 33", B(WarlordRec(6), 1), {33}, {34, -1}, CampMoved(6, 33)},
  });
}

TEST_F(SaveRangesTest, GlobalFields) {
  std::vector<FieldCase> cases = {
      {"year", W(Global, 1), {1, 51, 52, 54, 1000, YearLast}, {0, -1, INT16_MIN}},
      {"tick of the year", W(Global, 2), {0, 1, 120}, {-1, 121}},
      {"mode", W(Global, 3), {0, 560}, {-1, 1, 559, 561, 7000}},
      {"player's warlord", B(Global, 1), {1, 6}, {0, 7, 8}},
      {"phase", B(Global, 2), {10, 50, 60, 70, 89, 90, 93}, {0, 9, 11, 49, 51, 69, 71, 88, 94, 99}},
      {"scenario", B(Global, 3), {1, 2}, {0, 3}},
      {"warlords left", B(Global, 4), {2, 6}, {1, 7, 0}},
      {"warlord drawn last", B(Global, 5), {0, 6}, {-1, 7}},
      {"beginner", B(Global, 7), {0, 1}, {-1, 2}},
      {"the player's figure", C(Global, 1), {0, 130}, {131, 140}},
      {"special guise", C(Global, 2), {0, 3}, {4, 255}},
  };
  // The store room: each slot holds a treasure kind 0..12 or 255 for empty, the count its treasures.
  for (int i = 1; i <= TreasureStoreSize; ++i) {
    cases.push_back({"store slot " + std::to_string(i), B(Global, 8 + i), {0, 12}, {13, 254}, {{B(Global, 8), 1}}});
  }
  Check(cases);
}

// Counts that must match what they count can reach the end of their range only with as many
// things counted: six talents lying in cities, four treasures in the store.
TEST_F(SaveRangesTest, CountsAtTheEndsOfTheirRanges) {
  std::vector<int> hidden;
  for (int p = SyouFirst; p <= SyouRegularLast && hidden.size() < 7; ++p) {
    if (Syou[p].SyouGun == 0 && Syou[p].Place == PlaceNone && Syou[p].Status == StNormal) hidden.push_back(p);
  }
  ASSERT_EQ(hidden.size(), 7u);
  auto lying = [&](int n) {
    Puts puts;
    for (int i = 0; i < n; ++i) {
      const int c = 20 + i;
      puts.push_back({B(CityRec(c), 4), hidden[static_cast<std::size_t>(i)]});
      puts.push_back({B(PersonRec(hidden[static_cast<std::size_t>(i)]), 3), PlaceHidden});
    }
    return puts;
  };
  Puts full_store;
  for (int i = 1; i <= TreasureStoreSize; ++i) full_store.push_back({B(Global, 8 + i), i});
  Check({
      {"six talents counted", B(Global, 6), {6}, {}, lying(6)},
      // Seven stars without images agree with a count of seven, which no game reaches.
      {"seven talents counted", B(Global, 6), {}, {7}, lying(7)},
      {"four treasures counted", B(Global, 8), {4}, {5}, full_store},
  });
}

TEST_F(SaveRangesTest, HistoryFields) {
  const std::size_t r = HistoryRec(2);
  Check({
      {"owner of city 1", W(r, 1), {1, 8}, {-1, 9, 256}},
      {"owner of city 2", B(r, 1), {0, 8}, {-1, 9}},
      {"owner of city 33", B(r, 32), {0, 8}, {9, 255}},
      {"cities of warlord 1", C(r, 2), {0, 33, 255}, {34, 254}},
      {"cities of warlord 6", C(r, 7), {0, 33, 255}, {34, 254}},
  });
}

}  // namespace
