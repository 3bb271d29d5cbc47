// Files the loader accepts must play: a real save of the first scenario, made in the test, is
// changed at random (bits flipped, fields set to the extremes of their width, cut short); every
// mutant the loader takes is loaded and played on for a year, and the game it leaves, when it
// waits for the player again, saves a file that its own loader takes. The edge files (every
// quantity at a bound of its range) do the same. Under the sanitizers an overflow or a read
// outside a table fails the run.
//
// VANTREL_SAVE_FUZZ_CASES sets the number of random mutants (a few dozen by default, so that the
// sanitizer build stays quick); run it by hand with thousands to search longer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "../state/save_file_fixture.h"
#include "../turn/started_game.h"
#include "../turn/world_fixture.h"
#include "platform/application.h"
#include "platform/rnd.h"
#include "state/save_file.h"
#include "state/save_layout.h"
#include "state/tables.h"
#include "turn/clock.h"
#include "ui/save_load_game.h"

namespace {

constexpr std::size_t Rec = 96;
constexpr std::size_t ShortSize = 181 * Rec;
constexpr std::size_t Global = 180;
constexpr int MaxRunsPerYear = 3000;

std::size_t At(std::size_t rec, std::size_t offset) { return rec * Rec + offset; }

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
    ComputerWarlordsPass();
    turn_test::StartScenarioGame(1, 2024u);
    for (int runs = 0; !save_test::SaveExists() && runs < MaxRunsPerYear * 3; ++runs) ProceedTime();
    ASSERT_TRUE(save_test::SaveExists()) << "the clock offered no save";
    good_ = save_test::ReadSave();
    ASSERT_TRUE(DecodeSaveFile(good_).has_value());
  }

  // Loads an accepted file, plays a year on it and, when the game then waits at the player's
  // prompt, checks that a save of it loads.
  void PlayAYearOn(const SaveImage& image, std::uint32_t seed, const std::string& what) {
    LoadSaveImage(image);
    platform::SeedRandom(seed);
    const int start = Year;
    for (int runs = 0; Year == start && UiMode == 0 && runs < MaxRunsPerYear; ++runs) ProceedTime();
    ASSERT_TRUE(Year != start || UiMode != 0) << what << ": a year did not pass";
    if (UiMode != 0) return;  // the game ended, or waits for the player's decision
    EXPECT_TRUE(DecodeSaveFile(EncodeSaveFile()).has_value()) << what << ": its next save would be refused";
  }

  save_test::InTempFolder folder_;
  std::string good_;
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
      {"fame 999", At(warlord, 32), 999, 2},             {"merit 9999", At(person, 32), 9999, 2},
      {"loyalty 6", At(person, 53), 6, 1},               {"year 50", At(Global, 32), 50, 2},
  };
  for (const Edge& e : edges) {
    std::string bytes = good_;
    for (int i = 0; i < e.width; ++i) bytes[e.at + static_cast<std::size_t>(i)] = static_cast<char>(e.value >> (8 * i));
    const std::optional<SaveImage> image = DecodeSaveFile(bytes);
    ASSERT_TRUE(image.has_value()) << e.what << " is a value the game can hold";
    PlayAYearOn(*image, 7u, e.what);
  }
}

TEST_F(SaveFuzzTest, MutantsThatLoadPlayAYear) {
  std::mt19937 random(20261216);
  auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  const std::int64_t extremes[] = {0, -1, 1, INT8_MIN, INT8_MAX, UINT8_MAX, INT16_MIN, INT16_MAX, INT32_MIN, INT32_MAX};
  const int cases = FuzzCases();
  int played = 0;
  for (int i = 0; played < cases && i < cases * 200; ++i) {
    std::string bytes = good_;
    switch (below(3)) {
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
}

}  // namespace
