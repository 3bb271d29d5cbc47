// Files whose parts contradict each other, each made from a sound save by changing the fields of
// one contradiction: a -1 ("unset") outside the independents' record, an independents' record with
// a field army or a rank, a camp that its city does not name, a count that does not match what it
// counts. The loader refuses every one, as the game would go astray on them (a division by zero,
// a count that falls below 0 and a next save that is refused).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "scenario_fixture.h"
#include "state/roster.h"
#include "state/save_layout.h"
#include "state/tables.h"

namespace {

constexpr std::size_t Rec = 96;
constexpr std::size_t Global = 180;
constexpr int TalentCity = 12;
constexpr int Talent = 90;

constexpr std::size_t CityRec(int c) { return static_cast<std::size_t>(c - 1); }
constexpr std::size_t PersonRec(int p) { return static_cast<std::size_t>(33 + p - 1); }
constexpr std::size_t WarlordRec(int w) { return static_cast<std::size_t>(172 + w - 1); }
std::size_t LAt(std::size_t rec, int n) { return rec * Rec + 16 + 4 * static_cast<std::size_t>(n - 1); }
std::size_t WAt(std::size_t rec, int n) { return rec * Rec + 32 + 2 * static_cast<std::size_t>(n - 1); }
std::size_t BAt(std::size_t rec, int n) { return rec * Rec + 48 + static_cast<std::size_t>(n - 1); }

struct Field {
  std::size_t at;
  std::int64_t value;
  int width;  // bytes
};
Field L(std::size_t rec, int n, std::int64_t v) { return {LAt(rec, n), v, 4}; }
Field W(std::size_t rec, int n, std::int64_t v) { return {WAt(rec, n), v, 2}; }
Field B(std::size_t rec, int n, std::int64_t v) { return {BAt(rec, n), v, 1}; }

class SaveConsistencyTest : public ::testing::Test {
 protected:
  // A first-scenario game in its third year with a hidden talent on the map and a treasure in the
  // store room: every part of it agrees with the others.
  void SetUp() override {
    scenario_test::Build(1, 4321);
    GamePhase = PhaseGame;
    PlayerGun = 2;
    Year = 3;
    YearTick = 1;
    SyouStarCount = 0;
    ASSERT_EQ(Syou[Talent].Place, PlaceNone);
    ASSERT_EQ(Syou[Talent].SyouGun, 0);
    Syou[Talent].Place = PlaceHidden;
    Tosi[TalentCity].StarSyou = Talent;
    Tosi[TalentCity].StarImg = 2;
    SyouStarCount = 1;
    TreasureStore.Fill(TreasureSlotEmpty);
    TreasureStore[1] = 4;
    TreasureCount = 1;
    good_ = EncodeSaveFile();
  }
  void TearDown() override { platform::SetTimeReseeding(true); }

  std::string With(const std::vector<Field>& fields) const {
    std::string bytes = good_;
    for (const Field& f : fields) {
      for (int i = 0; i < f.width; ++i) bytes[f.at + static_cast<std::size_t>(i)] = static_cast<char>(f.value >> (8 * i));
    }
    return bytes;
  }

  std::string good_;
};

TEST_F(SaveConsistencyTest, TheGoodFileAgreesWithItself) {
  ASSERT_TRUE(DecodeSaveFile(good_).has_value());
  // The independents' record holds -1 in its army, fame, city count and farm rate.
  const TGun& independents = Gun[GunLast];
  EXPECT_EQ(independents.Troops, -1);
  EXPECT_EQ(independents.TosiCount, -1);
  EXPECT_EQ(independents.FarmRate, -1);
  // The changes the cases below build on agree when made whole: a second talent with an image of
  // its own, a camp moved with both its ends.
  EXPECT_TRUE(DecodeSaveFile(With({B(CityRec(20), 4, 91), B(CityRec(20), 5, 3), B(PersonRec(91), 3, PlaceHidden),
                                   B(Global, 6, 2)}))
                  .has_value());
  EXPECT_TRUE(DecodeSaveFile(With({B(WarlordRec(3), 1, 20), B(CityRec(Gun[3].CampTosi), 2, 0), B(CityRec(20), 2, 3)}))
                  .has_value());
}

// -1 is the independents' own "unset" value: in any other warlord's record it is refused, in each
// of the fields where the independents keep it.
TEST_F(SaveConsistencyTest, UnsetValuesOutsideTheIndependentsRecordAreRefused) {
  struct Slot {
    const char* what;
    Field (*make)(std::size_t rec, int n, std::int64_t v);
    int n;
  };
  const Slot slots[] = {{"troops", L, 1},     {"food", L, 2},        {"fame", W, 1},
                        {"fame bonus", W, 2}, {"city count", W, 3},  {"farm rate", B, 2}};
  for (int w = GunFirst; w <= GunKan; ++w) {
    for (const Slot& s : slots) {
      EXPECT_FALSE(DecodeSaveFile(With({s.make(WarlordRec(w), s.n, -1)})).has_value())
          << "warlord " << w << "'s " << s.what << " -1";
    }
  }
}

TEST_F(SaveConsistencyTest, ContradictoryFilesAreRefused) {
  struct Case {
    const char* what;
    std::vector<Field> fields;
  };
  const std::size_t independents = WarlordRec(GunLast);
  const int camp3 = Gun[3].CampTosi;
  ASSERT_GT(camp3, 0);
  const Case cases[] = {
      {"the independents with a field army camped in city 5", {B(independents, 1, 5), B(CityRec(5), 2, 8)}},
      {"the independents camped in a city that does not know it", {B(independents, 1, 5)}},
      {"the independents at rank 2", {B(independents, 5, 2)}},
      {"warlord 3 at the independents' rank", {B(WarlordRec(3), 5, -2)}},
      {"warlord 3's camp city names nobody", {B(CityRec(camp3), 2, 0)}},
      {"warlord 3 camps in city 20, which names nobody", {B(WarlordRec(3), 1, 20), B(CityRec(camp3), 2, 0)}},
      {"city 20 names warlord 2, who camps elsewhere", {B(CityRec(20), 2, 2)}},
      {"city 20 names the court as its camper", {B(CityRec(20), 2, GunKan)}},
      {"no hidden talent counted while one lies on the map", {B(Global, 6, 0)}},
      {"six hidden talents counted while one lies on the map", {B(Global, 6, 6)}},
      {"a talent star over a person who is not hidden", {B(PersonRec(Talent), 3, PlaceNone)}},
      {"a talent star over a person who serves a warlord", {W(PersonRec(Talent), 2, 3)}},
      {"a star image without a talent", {B(CityRec(20), 5, 3)}},
      {"two cities showing one star image",
       {B(CityRec(20), 4, 91), B(CityRec(20), 5, 2), B(PersonRec(91), 3, PlaceHidden), B(Global, 6, 2)}},
      {"no treasure counted with one in the store", {B(Global, 8, 0)}},
      {"two treasures counted with one in the store", {B(Global, 8, 2)}},
      {"warlord 3 counting a city more than it owns", {W(WarlordRec(3), 3, Gun[3].TosiCount + 1)}},
      {"warlord 3 counting a city less than it owns", {W(WarlordRec(3), 3, Gun[3].TosiCount - 1)}},
      {"warlord 4 counting a vassal more than it has", {W(WarlordRec(4), 4, Gun[4].SyouCount + 1)}},
      {"the court counting a vassal less than it has", {W(WarlordRec(GunKan), 4, Gun[GunKan].SyouCount - 1)}},
  };
  for (const Case& c : cases) EXPECT_FALSE(DecodeSaveFile(With(c.fields)).has_value()) << c.what;
}

// A refusal says which record, field and value, or which parts disagree.
TEST_F(SaveConsistencyTest, TheRefusalSaysWhy) {
  struct Case {
    std::vector<Field> fields;
    std::string why;
  };
  const Case cases[] = {
      {{W(CityRec(7), 1, 700)}, "city 7: W1 = 700"},
      {{B(PersonRec(Talent), 9, 80)}, "person 90: B9 = 80"},
      {{B(WarlordRec(5), 5, 6)}, "warlord 5: B5 = 6"},
      {{W(Global, 1, 0)}, "the global record: W1 = 0"},
      {{W(WarlordRec(3), 3, Gun[3].TosiCount + 1)},
       "warlord 3 owns " + std::to_string(Gun[3].TosiCount) + " cities, counted " + std::to_string(Gun[3].TosiCount + 1)},
      {{B(Global, 8, 2)}, "1 treasures stored, counted 2"},
  };
  for (const Case& c : cases) {
    std::string why = "not refused";
    EXPECT_FALSE(DecodeSaveFile(With(c.fields), &why).has_value()) << c.why;
    EXPECT_EQ(why, c.why);
  }
  std::string why = "left as it was";
  EXPECT_TRUE(DecodeSaveFile(good_, &why).has_value());
  EXPECT_EQ(why, "") << "a file taken has no reason to be refused";
}

// A file edited so that two talent stars name one hidden person: the year-201 save with city 10's
// star turned to person 59, whom city 19's star names already. Loaded, the game could never save
// it again once one of the stars vanished or the person was recruited through it (the other star
// would name a person who is hidden no more), so the loader refuses it and says why.
TEST_F(SaveConsistencyTest, TwoStarsNamingOnePersonAreRefused) {
  constexpr int person = 59, other = 91;
  for (const int p : {person, other}) {
    ASSERT_EQ(Syou[p].Place, PlaceNone) << p;
    ASSERT_EQ(Syou[p].SyouGun, 0) << p;
    Syou[p].Place = PlaceHidden;
  }
  Year = 9;
  Tosi[19].StarSyou = person;
  Tosi[10].StarSyou = other;
  SyouStarCount = 3;
  good_ = EncodeSaveFile();
  std::string why;
  ASSERT_TRUE(DecodeSaveFile(good_, &why).has_value()) << why;

  const struct {
    std::vector<Field> fields;
    std::string why;
  } cases[] = {
      {{B(CityRec(10), 4, person)}, "the talent stars of cities 10 and 19 both name person 59"},
      {{B(CityRec(10), 4, person), B(CityRec(10), 5, 4)}, "the talent stars of cities 10 and 19 both name person 59"},
      {{B(CityRec(30), 4, Talent), B(Global, 6, 4)}, "the talent stars of cities 12 and 30 both name person 90"},
  };
  for (const auto& c : cases) {
    why = "not refused";
    EXPECT_FALSE(DecodeSaveFile(With(c.fields), &why).has_value()) << c.why;
    EXPECT_EQ(why, c.why);
  }
}

// A warlord who falls while he still holds a city without an officer of his: the city becomes
// independent and his record keeps the count of cities it had, which the file takes as it is. The
// count of a warlord in play must still match his cities.
TEST_F(SaveConsistencyTest, AFallenWarlordKeepsHisLastCityCount) {
  constexpr int fallen = 4;
  ASSERT_GT(Gun[fallen].TosiCount, 0);
  const int kept = Gun[fallen].TosiCount;
  Gun[fallen].Rank = RankDestroyed;
  Tosi[Gun[fallen].CampTosi].CampGun = 0;
  Gun[fallen].CampTosi = 0;
  for (int c = TosiFirst; c <= TosiLast; ++c) {
    if (Tosi[c].Owner != fallen) continue;
    Tosi[c].Owner = GunNeutral;
  }
  for (int p = SyouFirst; p <= SyouLast; ++p) {
    if (Syou[p].SyouGun == fallen) Syou[p].SyouGun = GunNeutral;
  }
  RebuildDerivedData();
  ASSERT_EQ(Gun[fallen].TosiCount, kept);
  good_ = EncodeSaveFile();
  std::string why;
  EXPECT_TRUE(DecodeSaveFile(good_, &why).has_value()) << why;
  EXPECT_FALSE(DecodeSaveFile(With({B(WarlordRec(fallen), 5, RankRebel)}), &why).has_value()) << "back in play";
  EXPECT_EQ(why, "warlord 4 owns 0 cities, counted " + std::to_string(kept));
}

}  // namespace
