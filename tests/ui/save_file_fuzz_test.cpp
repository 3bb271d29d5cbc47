// Files the loader accepts must play: a real save of the first scenario, made in the test, is
// changed at random (bits flipped, fields set to the extremes of their width, cut short, a
// warlord's field at -1 or 0 in any record, the independents' among them, a count or a camp that
// no longer matches what it names); every mutant the loader takes is loaded, fights a battle
// between computer warlords, has its camps reviewed by the computer and plays on for a year, and
// the game it leaves, when it waits for the player again, saves a file that its own loader takes.
// (The computer warlords' turns pass in that year: they could bring the player a sortie, which
// needs the main window.) The edge files (every quantity at a bound of its range) do the same.
// Under the sanitizers an overflow, a division by zero or a read outside a table fails the run.
//
// VANTREL_SAVE_FUZZ_CASES sets the number of random mutants (a few dozen by default, so that the
// sanitizer build stays quick); run it by hand with thousands to search longer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "../state/save_file_fixture.h"
#include "../turn/started_game.h"
#include "../turn/world_fixture.h"
#include "battle/campaign.h"
#include "platform/application.h"
#include "platform/rnd.h"
#include "state/save_file.h"
#include "state/save_layout.h"
#include "state/tables.h"
#include "turn/ai_personnel.h"
#include "turn/clock.h"
#include "turn/selection.h"
#include "ui/save_load_game.h"
#include "ui/ui_modes.h"

namespace {

constexpr std::size_t Rec = 96;
constexpr std::size_t ShortSize = 181 * Rec;
constexpr std::size_t Global = 180;
constexpr std::size_t FirstWarlord = 172;
constexpr int MaxRunsPerYear = 3000;

std::size_t At(std::size_t rec, std::size_t offset) { return rec * Rec + offset; }

// A field of a record: its offset in the record and its width in bytes.
struct RecField {
  std::size_t offset;
  int width;
};
constexpr RecField LField(int n) { return {16 + 4 * static_cast<std::size_t>(n - 1), 4}; }
constexpr RecField WField(int n) { return {32 + 2 * static_cast<std::size_t>(n - 1), 2}; }
constexpr RecField BField(int n) { return {48 + static_cast<std::size_t>(n - 1), 1}; }

std::int64_t Get(const std::string& bytes, std::size_t rec, RecField f) {
  std::uint64_t v = 0;
  for (int k = 0; k < f.width; ++k) {
    v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes[rec * Rec + f.offset + static_cast<std::size_t>(k)])) << (8 * k);
  }
  const int bits = 8 * f.width;
  return static_cast<std::int64_t>(v << (64 - bits)) >> (64 - bits);  // as the signed field holds it
}
void Put(std::string& bytes, std::size_t rec, RecField f, std::int64_t value) {
  for (int k = 0; k < f.width; ++k) bytes[rec * Rec + f.offset + static_cast<std::size_t>(k)] = static_cast<char>(value >> (8 * k));
}

int FuzzCases() {
  const char* text = std::getenv("VANTREL_SAVE_FUZZ_CASES");
  const int n = text != nullptr ? std::atoi(text) : 0;
  return n > 0 ? n : 40;
}

class SaveFuzzTest : public turn_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    platform::SetRandomSource(nullptr);
    // The save question is answered Yes until the real save has been made, No afterwards (the
    // mutants' games write nothing); person windows take their first button.
    Backend().SetIdleHandler([this] {
      platform::Form* form = platform::App().ActiveModalForm();
      if (form == nullptr) return false;
      const bool box = form->Name() == "MessageBox";
      form->SetModalResult(box ? (good_.empty() ? platform::mrYes : platform::mrNo) : platform::mrOk);
      return true;
    });
    ComputerWarlordsPass();  // their turns could bring the player a sortie, which needs the main window
    turn_test::StartScenarioGame(1, 2024u);
    for (int runs = 0; !save_test::SaveExists() && runs < MaxRunsPerYear * 3; ++runs) ProceedTime();
    ASSERT_TRUE(save_test::SaveExists()) << "the clock offered no save";
    good_ = save_test::ReadSave();
    ASSERT_TRUE(DecodeSaveFile(good_).has_value());
  }

  // A computer warlord marches from its camp on a neighbour that is not the player's, and the
  // battle is fought out at once; the game is then back in mode 0, unless it ended or waits for a
  // chancellor. No battle is fought in a world where no computer warlord has such a neighbour.
  void FightABattle(const std::string& what) {
    for (int w = GunFirst; w <= GunActorLast; ++w) {
      const TGun& g = Gun[w];
      if (w == PlayerGun || g.Rank <= RankWandering || g.CampTosi <= 0) continue;
      for (int j = 1; j <= LinkCount && Tosi[g.CampTosi].Link[j] != 0; ++j) {
        const int t = Tosi[g.CampTosi].Link[j];
        const int owner = Tosi[t].Owner;
        if (owner == w || owner == PlayerGun || owner == GunKan) continue;
        ActGun = static_cast<std::int8_t>(w);
        TurnStep = TurnWarDone;
        InitBtl(1, w, t);
        SendAiSortie(SyouErabi(ErabiWarrior, w, 1), SyouErabi(ErabiStrategist, w, 1));
        DecideDefence();
        EXPECT_TRUE(UiMode == UiIdle || UiMode == UiGameOver || UiMode == UiPickChancellor)
            << what << ": the battle left mode " << UiMode;
        ++battles_;
        return;
      }
    }
  }

  // The computer warlords weigh their camps: their supplies against their armies.
  static void ReviewCamps() {
    for (int w = GunFirst; w <= GunActorLast; ++w) {
      if (w == PlayerGun) continue;
      ActGun = static_cast<std::int8_t>(w);
      DecideAiCamp(0, 0);
    }
  }

  // Loads an accepted file, fights a battle on it, plays a year and, when the game then waits at
  // the player's prompt, checks that a save of it loads.
  void PlayAYearOn(const SaveImage& image, std::uint32_t seed, const std::string& what) {
    LoadSaveImage(image);
    platform::SeedRandom(seed);
    FightABattle(what);
    if (UiMode != 0) return;  // the battle ended the game, or a chancellor is to be chosen
    ReviewCamps();
    const int start = Year;
    for (int runs = 0; Year == start && UiMode == 0 && runs < MaxRunsPerYear; ++runs) ProceedTime();
    ASSERT_TRUE(Year != start || UiMode != 0) << what << ": a year did not pass";
    if (UiMode != 0) return;  // the game ended, or waits for the player's decision
    EXPECT_TRUE(DecodeSaveFile(EncodeSaveFile()).has_value()) << what << ": its next save would be refused";
  }

  save_test::InTempFolder folder_;
  std::string good_;
  int battles_ = 0;
};

// Every quantity at a bound of its range: the loader takes them, and they play.
TEST_F(SaveFuzzTest, EdgeFilesPlayAYearAndSaveAgain) {
  struct Edge {
    const char* what;
    std::size_t at;
    std::int64_t value;
    int width;  // bytes
  };
  const std::size_t city = 9, person = 33 + 8, warlord = 172;
  const Edge edges[] = {
      {"garrison 999999", At(city, 16), 999999, 4},      {"garrison 0", At(city, 16), 0, 4},
      {"city food 999999", At(city, 20), 999999, 4},     {"development 699", At(city, 32), 699, 2},
      {"support 100", At(city, 48), 100, 1},             {"troops 999999", At(warlord, 16), 999999, 4},
      {"food 999999", At(warlord, 20), 999999, 4},       {"food 0", At(warlord, 20), 0, 4},
      {"fame 999, no bonus", At(warlord, 32), 999, 4},  // W1 and W2 at once             {"merit 9999", At(person, 32), 9999, 2},
      {"loyalty 6", At(person, 53), 6, 1},               {"year 50", At(Global, 32), 50, 2},
      {"year 51, the history's last", At(Global, 32), 51, 2},
      {"year 54, past the history", At(Global, 32), 54, 2},
  };
  for (const Edge& e : edges) {
    std::string bytes = good_;
    for (int i = 0; i < e.width; ++i) bytes[e.at + static_cast<std::size_t>(i)] = static_cast<char>(e.value >> (8 * i));
    const std::optional<SaveImage> image = DecodeSaveFile(bytes);
    ASSERT_TRUE(image.has_value()) << e.what << " is a value the game can hold";
    PlayAYearOn(*image, 7u, e.what);
  }
  EXPECT_GT(battles_, 0) << "no edge file was played through a battle";
}

// Every warlord record, the independents' among them, with -1 ("unset") or 0 in each field the
// independents keep -1 in; the independents camped in each city; each count of hidden talents:
// every such file is refused, or it plays through a battle and a year.
TEST_F(SaveFuzzTest, EveryWarlordsUnsetFieldsAndEveryCountAreRefusedOrPlay) {
  struct Variant {
    std::string what;
    std::size_t rec;
    RecField field;
    std::int64_t value;
  };
  std::vector<Variant> variants;
  const std::pair<const char*, RecField> fields[] = {{"troops", LField(1)},    {"food", LField(2)},
                                                    {"fame", WField(1)},      {"fame bonus", WField(2)},
                                                    {"city count", WField(3)}, {"farm rate", BField(2)}};
  for (int w = 1; w <= 8; ++w) {
    for (const auto& [name, field] : fields) {
      for (const std::int64_t value : {-1, 0}) {
        variants.push_back({"warlord " + std::to_string(w) + " " + name + " " + std::to_string(value),
                            FirstWarlord + static_cast<std::size_t>(w - 1), field, value});
      }
    }
  }
  for (int c = 1; c <= 33; ++c) {
    variants.push_back({"the independents camped in city " + std::to_string(c), FirstWarlord + 7, BField(1), c});
  }
  for (int count = 0; count <= 6; ++count) {
    variants.push_back({std::to_string(count) + " hidden talents counted", Global, BField(6), count});
  }
  int played = 0;
  for (const Variant& v : variants) {
    std::string bytes = good_;
    Put(bytes, v.rec, v.field, v.value);
    const std::optional<SaveImage> image = DecodeSaveFile(bytes);
    if (!image) continue;
    ++played;
    PlayAYearOn(*image, 11u, v.what);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(played, 0);
  EXPECT_GT(battles_, 0);
}

TEST_F(SaveFuzzTest, MutantsThatLoadPlayAYear) {
  std::mt19937 random(20261216);
  auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  const std::int64_t extremes[] = {0, -1, 1, INT8_MIN, INT8_MAX, UINT8_MAX, INT16_MIN, INT16_MAX, INT32_MIN, INT32_MAX};
  const int cases = FuzzCases();
  int played = 0;
  for (int i = 0; played < cases && i < cases * 200; ++i) {
    std::string bytes = good_;
    switch (below(5)) {
      case 0:  // a few bits flipped
        for (std::size_t f = 1 + below(4); f > 0; --f) bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
        break;
      case 1: {  // one or two fields of a record at an extreme of their width
        for (std::size_t f = 1 + below(2); f > 0; --f) {
          const std::size_t rec = below(bytes.size() / Rec);
          const std::size_t offset = 16 + below(Rec - 16);
          const int width = offset < 32 ? 4 : offset < 48 ? 2 : 1;
          const std::size_t start = offset < 32 ? 16 + (offset - 16) / 4 * 4 : offset < 48 ? 32 + (offset - 32) / 2 * 2 : offset;
          const std::int64_t value = extremes[below(std::size(extremes))];
          for (int k = 0; k < width; ++k) bytes[rec * Rec + start + static_cast<std::size_t>(k)] = static_cast<char>(value >> (8 * k));
        }
        break;
      }
      case 2: {  // a warlord's army, fame, city count, vassal count, camp, farm rate or rank at -1 or 0
        const RecField fields[] = {LField(1), LField(2), WField(1), WField(2), WField(3),
                                   WField(4), BField(1), BField(2), BField(5)};
        const std::int64_t values[] = {-1, 0};
        Put(bytes, FirstWarlord + below(8), fields[below(std::size(fields))], values[below(2)]);
        break;
      }
      case 3: {  // a count one off what it counts, or a camp or a talent star moved
        const std::size_t warlord = FirstWarlord + below(8), city = below(33);
        const std::int64_t step = below(2) == 0 ? -1 : 1;
        switch (below(6)) {
          case 0: Put(bytes, Global, BField(6), Get(bytes, Global, BField(6)) + step); break;  // hidden talents
          case 1: Put(bytes, Global, BField(8), Get(bytes, Global, BField(8)) + step); break;  // treasures
          case 2: Put(bytes, warlord, WField(3), Get(bytes, warlord, WField(3)) + step); break;  // cities
          case 3: Put(bytes, warlord, WField(4), Get(bytes, warlord, WField(4)) + step); break;  // vassals
          case 4: Put(bytes, warlord, BField(1), static_cast<std::int64_t>(1 + below(33))); break;  // camp
          default: Put(bytes, city, BField(4), static_cast<std::int64_t>(below(141))); break;  // talent star
        }
        break;
      }
      default:  // cut: without the history, or anywhere
        bytes.resize(below(2) == 0 ? ShortSize : below(bytes.size()));
        break;
    }
    const std::optional<SaveImage> image = DecodeSaveFile(bytes);
    if (!image) continue;
    ++played;
    PlayAYearOn(*image, static_cast<std::uint32_t>(i), "mutant " + std::to_string(i));
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(played, cases) << "too few mutants got past the checks";
  EXPECT_GT(battles_, cases / 2) << "too few mutants were played through a battle";
}

}  // namespace
