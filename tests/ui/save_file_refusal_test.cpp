// Files that are not a sound save: too short, too long, a value out of its range, a text too long
// for its field, random bytes and bit flips of a good save. Each is refused with the failure box
// and the running game stays exactly as it was; a mutant that passes the checks loads into a world
// whose every index stays inside its table.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../state/save_file_fixture.h"
#include "../turn/world_fixture.h"
#include "platform/events.h"
#include "platform/transcript.h"
#include "state/adders.h"
#include "state/save_layout.h"
#include "ui/save_load_game.h"

namespace {

constexpr std::size_t Rec = 96;
constexpr std::size_t GoodSize = 232 * Rec;
constexpr std::size_t ShortSize = 181 * Rec;
constexpr std::size_t Global = 180;

std::size_t At(std::size_t rec, std::size_t offset) { return rec * Rec + offset; }
std::size_t LAt(std::size_t rec, int n) { return At(rec, 16 + 4 * static_cast<std::size_t>(n - 1)); }
std::size_t WAt(std::size_t rec, int n) { return At(rec, 32 + 2 * static_cast<std::size_t>(n - 1)); }
std::size_t BAt(std::size_t rec, int n) { return At(rec, 48 + static_cast<std::size_t>(n - 1)); }
std::size_t CAt(std::size_t rec, int n) { return At(rec, 80 + static_cast<std::size_t>(n - 1)); }

class SaveRefusalTest : public turn_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    platform::SetRandomSource(nullptr);
    // The load question is answered Yes; boxes with OK alone take it as OK.
    Backend().SetIdleHandler([] {
      platform::Form* form = platform::App().ActiveModalForm();
      if (form == nullptr) return false;
      form->SetModalResult(platform::mrYes);
      return true;
    });
    scenario_test::Build(1, 4321);
    GamePhase = PhaseGame;
    PlayerGun = 2;
    Year = 3;
    YearTick = 1;
    PlayerCallName = "殿";
    TreasureStore.Fill(TreasureSlotEmpty);  // the store room of a game without the beginner's gifts
    TreasureCount = 0;
    SyouStarCount = 0;  // no hidden talent lies on the map yet
    good_ = EncodeSaveFile();
  }

  // Loading `bytes` during the game is refused with the failure box and changes nothing.
  void ExpectRefused(const std::string& bytes, const std::string& what) {
    save_test::WriteSave(bytes);
    platform::GetTranscript().Clear();
    const save_test::WorldCopy before;
    EXPECT_TRUE(SaveLoadGame(save_mode::LoadInGame)) << what;
    EXPECT_EQ(save_test::Differences(save_test::WorldCopy{}, before), "") << what;
    const auto& shown = platform::GetTranscript().Entries();
    ASSERT_EQ(shown.size(), 2u) << what;
    EXPECT_EQ(shown[0].text, "ゲームのロードを行いまか？") << what;
    EXPECT_EQ(shown[1].text, "セーブ/ロード処理に失敗しました。") << what;
    EXPECT_EQ(shown[1].kind, "error") << what;
  }

  save_test::InTempFolder folder_;
  std::string good_;
};

TEST_F(SaveRefusalTest, TheGoodFileIsAccepted) {
  EXPECT_EQ(good_.size(), GoodSize);
  EXPECT_TRUE(DecodeSaveFile(good_).has_value());
  EXPECT_TRUE(DecodeSaveFile(good_.substr(0, ShortSize)).has_value()) << "without the history";
}

TEST_F(SaveRefusalTest, FilesOfAnotherSizeAreRefused) {
  for (std::size_t size : {std::size_t{0}, std::size_t{1}, ShortSize - 1, ShortSize + 1, 200 * Rec, GoodSize - Rec,
                           GoodSize - 1, GoodSize + 1, GoodSize + Rec}) {
    std::string bytes = good_;
    bytes.resize(size, '\0');
    ExpectRefused(bytes, "size " + std::to_string(size));
  }
}

TEST_F(SaveRefusalTest, ValuesOutsideTheirRangeAreRefused) {
  struct Case {
    const char* what;
    std::size_t at;
    std::vector<std::uint8_t> bytes;  // written from `at` on
  };
  const std::size_t city = 4, person = 33 + 8, warlord = 172 + 2, history = 181 + 1;
  const Case cases[] = {
      {"a record's text longer than 12", At(10, 0), {13}},
      {"the call name longer than its 10 bytes", At(Global, 0), {11}},
      {"the call name cut inside a character", At(Global, 0), {3, 0x93, 0x61, 0x89}},
      {"a city owner past warlord 8", WAt(city, 2), {9, 0}},
      {"a camp of warlord 9", BAt(city, 2), {9}},
      {"a hidden talent past person 140", BAt(city, 4), {141}},
      {"talent-star image 7", BAt(city, 5), {7}},
      {"event star 7", BAt(city, 6), {7}},
      {"event state 3", BAt(city, 7), {3}},
      {"a local power past person 140", CAt(city, 1), {200}},
      {"a person serving warlord 9", WAt(person, 2), {9, 0}},
      {"a person in city 34", BAt(person, 3), {34}},
      {"a person in place -3", BAt(person, 3), {0xFD}},
      {"seat 8", BAt(person, 4), {8}},
      {"weapon 13", BAt(person, 7), {13}},
      {"type 24", CAt(person, 1), {24}},
      {"class 3", CAt(person, 2), {3}},
      {"a count of 34 cities", WAt(warlord, 3), {34, 0}},
      {"a treaty with warlord 9", WAt(warlord, 5), {109, 0}},
      {"a palace overseer past person 140", WAt(warlord, 6), {0x8D, 0}},
      {"camp city 34", BAt(warlord, 1), {34}},
      {"policy 9", BAt(warlord, 4), {9}},
      {"rank 6", BAt(warlord, 5), {6}},
      {"previous camp -1", BAt(warlord, 7), {0xFF}},
      {"palace level 4", BAt(warlord, 8), {4}},
      {"an administration of 50", BAt(warlord, 3), {50}},
      {"an administration of -1 outside the independents' record", BAt(warlord, 3), {0xFF}},
      {"a ruler past person 140", CAt(warlord, 1), {141}},
      {"a negative year", WAt(Global, 1), {0xFF, 0xFF}},
      {"tick 121", WAt(Global, 2), {121, 0}},
      {"player warlord 0", BAt(Global, 1), {0}},
      {"player warlord 7", BAt(Global, 1), {7}},
      {"the title phase", BAt(Global, 2), {1}},
      {"scenario 3", BAt(Global, 3), {3}},
      {"seven warlords left", BAt(Global, 4), {7}},
      {"acting warlord 7", BAt(Global, 5), {7}},
      {"five treasures", BAt(Global, 8), {5}},
      {"treasure kind 13", BAt(Global, 9), {13}},
      {"a call person past 140", CAt(Global, 1), {141}},
      {"a history owner past 8", WAt(history, 1), {9, 0}},
      {"a history owner of a 16-bit value", WAt(history, 1), {1, 1}},
      {"a history count of 34", CAt(history, 2), {34}},
  };
  for (const Case& c : cases) {
    std::string bytes = good_;
    for (std::size_t i = 0; i < c.bytes.size(); ++i) bytes[c.at + i] = static_cast<char>(c.bytes[i]);
    ExpectRefused(bytes, c.what);
  }
}

// Beside the failure box, the reason goes to stderr in one line, for a bug report: the loader's
// reason for the file, or for the world a save would have written, or what kept the file unread.
TEST_F(SaveRefusalTest, TheReasonOfAFailureGoesToStderr) {
  struct Case {
    const char* what;
    std::size_t at;
    std::vector<std::uint8_t> bytes;  // written over the good file from `at` on
    std::size_t size;                 // the file's size after that
    std::string line;
  };
  const std::size_t person122 = 33 + 121, warlord3 = 172 + 2;
  const Case cases[] = {
      {"a person's value out of range", BAt(person122, 24), {74}, GoodSize,
       "vantrel: load failed: SaveDat1.kvs: person 122: B24 = 74\n"},
      {"a warlord's rank out of range", BAt(warlord3, 5), {6}, GoodSize,
       "vantrel: load failed: SaveDat1.kvs: warlord 3: B5 = 6\n"},
      {"a file one byte short", 0, {}, GoodSize - 1,
       "vantrel: load failed: SaveDat1.kvs: 22271 bytes, where a save has 22272 (17376 without its history)\n"},
      {"an empty file", 0, {}, 0,
       "vantrel: load failed: SaveDat1.kvs: 0 bytes, where a save has 22272 (17376 without its history)\n"},
      {"a file between the two sizes", 0, {}, ShortSize + 1,
       "vantrel: load failed: SaveDat1.kvs: 17377 bytes, where a save has 22272 (17376 without its history)\n"},
      {"a file larger than any save", 0, {}, GoodSize + 1,
       "vantrel: load failed: SaveDat1.kvs: 22273 bytes, where a save has 22272 (17376 without its history)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = good_;
    for (std::size_t i = 0; i < c.bytes.size(); ++i) bytes[c.at + i] = static_cast<char>(c.bytes[i]);
    bytes.resize(c.size, '\0');
    save_test::WriteSave(bytes);
    platform::GetTranscript().Clear();
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(SaveLoadGame(save_mode::LoadInGame));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line);
    ASSERT_FALSE(platform::GetTranscript().Entries().empty());
    EXPECT_EQ(platform::GetTranscript().Entries().back().text, "セーブ/ロード処理に失敗しました。");
  }

  // A save the loader would refuse is not written, and says why.
  save_test::WriteSave(good_);
  Tosi[7].Develop = DevelopMax + 1;
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(SaveLoadGame(save_mode::Save));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "vantrel: save failed: city 7: W1 = 700\n");
  EXPECT_EQ(save_test::ReadSave(), good_);
  EXPECT_EQ(platform::GetTranscript().Entries().back().text, "セーブ/ロード処理に失敗しました。");
}

// Little-endian bytes of a 32-bit or 16-bit field.
std::vector<std::uint8_t> Le32(std::int64_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u >> 16),
          static_cast<std::uint8_t>(u >> 24)};
}
std::vector<std::uint8_t> Le16(int v) {
  const auto u = static_cast<std::uint16_t>(v);
  return {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8)};
}

// Files whose game could not go on: quantities outside what the adders keep them to (their sums
// overflow in the season's growth and upkeep), a game over or waiting for a choice, a year before
// the first, a player's warlord out of play or without a vassal.
TEST_F(SaveRefusalTest, GamesThatCouldNotGoOnAreRefused) {
  struct Field {
    std::size_t at;
    std::vector<std::uint8_t> bytes;
  };
  struct Case {
    const char* what;
    std::vector<Field> fields;
  };
  const std::size_t city10 = 9, person = 33 + 8, warlord1 = 172, warlord2 = 173;
  const Case cases[] = {
      {"city 10 garrison -2147483648", {{LAt(city10, 1), Le32(INT32_MIN)}}},
      {"city 10 garrison 2147483647", {{LAt(city10, 1), Le32(INT32_MAX)}}},
      {"city 10 garrison 1000000", {{LAt(city10, 1), Le32(1000000)}}},
      {"city 10 food -1", {{LAt(city10, 2), Le32(-1)}}},
      {"city 10 development 700", {{WAt(city10, 1), Le16(700)}}},
      {"city 10 support 101", {{BAt(city10, 1), {101}}}},
      {"warlord 1 food -2147483648", {{LAt(warlord1, 2), Le32(INT32_MIN)}}},
      {"warlord 2 food -2147483647", {{LAt(warlord2, 2), Le32(-2147483647)}}},
      {"warlord 2 troops -2147483647, food 2147483647",
       {{LAt(warlord2, 1), Le32(-2147483647)}, {LAt(warlord2, 2), Le32(INT32_MAX)}}},
      {"warlord 1 troops -2147483648, food -2147483647",
       {{LAt(warlord1, 1), Le32(INT32_MIN)}, {LAt(warlord1, 2), Le32(-2147483647)}}},
      {"warlord 1 fame 1000", {{WAt(warlord1, 1), Le16(1000)}}},
      {"warlord 1 farm rate 101", {{BAt(warlord1, 2), {101}}}},
      {"a loyalty of 7", {{BAt(person, 6), {7}}}},
      {"a merit of 10000", {{WAt(person, 1), Le16(10000)}}},
      {"a skill of 70", {{BAt(person, 10), {70}}}},
      {"UiMode 7000, the game over", {{WAt(Global, 3), Le16(7000)}}},
      {"UiMode 810, a successor to choose", {{WAt(Global, 3), Le16(810)}}},
      {"year 0", {{WAt(Global, 1), Le16(0)}}},
      {"the player's warlord at rank -1", {{BAt(warlord2, 5), {0xFF}}}},
      {"the player's warlord at rank -2", {{BAt(warlord2, 5), {0xFE}}}},
  };
  for (const Case& c : cases) {
    std::string bytes = good_;
    for (const Field& f : c.fields) {
      for (std::size_t i = 0; i < f.bytes.size(); ++i) bytes[f.at + i] = static_cast<char>(f.bytes[i]);
    }
    ExpectRefused(bytes, c.what);
  }

  // Every vassal of the player's warlord out of play: he would be destroyed at the first check.
  for (int p = SyouFirst; p <= SyouLast; ++p) {
    if (Syou[p].SyouGun == PlayerGun) Syou[p].Status = -1;
  }
  const std::string without_vassals = EncodeSaveFile();
  LoadSaveImage(*DecodeSaveFile(good_));
  ExpectRefused(without_vassals, "a player without a vassal in play");
}

// The world an accepted file leaves: every value that indexes a table or counts its entries lies
// inside it.
void ExpectIndicesInRange(const std::string& what) {
  auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  for (int c = 1; c <= 33; ++c) {
    const TTosi& t = Tosi[c];
    ASSERT_TRUE(in(t.Owner, 0, 8) && in(t.CampGun, 0, 8) && in(t.StarSyou, 0, 140) && in(t.StarImg, 0, 6) &&
                in(t.EventStar, 0, 6) && in(t.EventState, 0, 2) && in(t.LocalPower, 0, 140) &&
                in(t.Officer0, 0, 140) && in(t.Officer1, 0, 140))
        << what << ", city " << c;
  }
  for (int p = 1; p <= 139; ++p) {
    const TSyou& s = Syou[p];
    ASSERT_TRUE(in(s.SyouGun, 0, 8) && in(s.Place, -2, 33) && in(s.Slot, 0, 7) && in(s.Weapon, -1, 12) &&
                in(s.SyouType, 0, 23))
        << what << ", person " << p;
  }
  for (int w = 1; w <= 8; ++w) {
    const TGun& g = Gun[w];
    ASSERT_TRUE(in(g.CampTosi, 0, 33) && in(g.PrevCamp, 0, 33) && in(g.Ruler, 0, 140) && in(g.Chancellor, 0, 140) &&
                in(g.Policy, 0, 8) && in(g.Rank, -2, 5) && in(g.TosiCount, -1, 33) && in(g.PalaceLevel, 0, 3))
        << what << ", warlord " << w;
    for (int k = 0; k < 8; ++k) ASSERT_TRUE(in(g.Seat[k], 0, 140)) << what << ", warlord " << w;
  }
  ASSERT_TRUE(in(PlayerGun, 1, 6) && in(ActGun, 0, 6) && in(Scenario, 1, 2) && in(TreasureCount, 0, 4) &&
              in(YearTick, 0, 120) && Year >= 0 && PlayerCallName.Length() <= 10)
      << what;
  for (int i = 1; i <= 4; ++i) ASSERT_TRUE(in(TreasureStore[i], 0, 12) || TreasureStore[i] == 255) << what;
}

TEST_F(SaveRefusalTest, RandomBytesAndBitFlipsNeverGetPastTheChecks) {
  std::mt19937 random(20261215);
  auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };

  // Random bytes of any length, or of exactly the two lengths of a save.
  for (int i = 0; i < 1000; ++i) {
    const std::size_t sizes[] = {below(GoodSize + 2 * Rec), ShortSize, GoodSize};
    std::string bytes(sizes[below(3)], '\0');
    for (char& b : bytes) b = static_cast<char>(below(256));
    ASSERT_FALSE(DecodeSaveFile(bytes).has_value()) << "random case " << i << ", " << bytes.size() << " bytes";
  }

  // A good save with a few bits flipped: refused, or loaded into a world that stays inside its
  // tables. Some refused ones go through the whole load and leave the game untouched.
  int refused = 0, accepted = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string bytes = good_;
    const std::size_t flips = 1 + below(8);
    for (std::size_t f = 0; f < flips; ++f) bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
    const std::optional<SaveImage> image = DecodeSaveFile(bytes);
    if (!image) {
      if (++refused % 50 == 0) ExpectRefused(bytes, "flip case " + std::to_string(i));
      continue;
    }
    ++accepted;
    LoadSaveImage(*image);
    ExpectIndicesInRange("flip case " + std::to_string(i));
    // The next case starts again from the game the good file came from.
    LoadSaveImage(*DecodeSaveFile(good_));
  }
  EXPECT_GT(refused, 300);
  EXPECT_GT(accepted, 300);
}

}  // namespace
