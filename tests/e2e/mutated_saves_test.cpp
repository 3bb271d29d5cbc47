// The loader fed the game's own saves, changed at random: the real program plays years of war in a
// scenario, saying Yes to every three-yearly save, and the files it writes are the seeds. Each
// mutant (bits or bytes changed, a field at an extreme of its width or one off, a field given the
// value another record of its kind holds, a whole record copied over another or two swapped, the
// file cut or made longer) is loaded in the running game through the pop-up menu's load. A
// refused file shows the failure box, says on stderr why, naming the file, and leaves the running
// game as it was, field by field. An accepted file is played on for three years of war, the computer warlords attacking
// each other and the player, and every save the game then offers is written: none is refused.
// Under the sanitizers an overflow, a division by zero or a read outside a table fails the run.
//
// The mutator is seeded, so a failure reproduces. VANTREL_SAVE_FUZZ_CASES sets the number of
// accepted mutants each scenario plays (150 by default, a few seconds in the sanitizer build)
// and VANTREL_SAVE_FUZZ_SEED the mutator's seed: run it by hand with thousands, and other seeds, to
// search longer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "../state/save_file_fixture.h"
#include "played_game.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/rnd.h"
#include "platform/transcript.h"
#include "runner.h"
#include "save_messages.h"
#include "state/save_fields.h"
#include "state/save_file.h"
#include "state/save_layout.h"
#include "state/tables.h"
#include "ui/save_load_game.h"
#include "ui/ui_modes.h"

namespace {

constexpr std::size_t kRec = 96;
using e2e_test::kSaved;
using e2e_test::kSaveLoadFailed;
using e2e_test::kLoadGreeting;
constexpr const char* kAttack = "で戦闘が発生しました!!";  // news of a computer warlord's attack
constexpr int kSeedYears = 12;   // the game that makes the seeds: four saves
constexpr int kYearsPlayed = 3;  // each accepted mutant: at least one save offered

// A number field of a record: where it starts in the record and its width in bytes.
struct NumberField {
  std::size_t offset;
  int width;
};
// Collects the fields a kind of record lists, in the record's own terms.
struct FieldCollector {
  std::vector<NumberField>& fields;
  template <typename T>
  void operator()(save_fields::Slot s, T&, const save_fields::Range&, save_fields::Use) const {
    const auto n = static_cast<std::size_t>(s.number - 1);
    switch (s.group) {
      case save_fields::Group::L: fields.push_back({16 + 4 * n, 4}); break;
      case save_fields::Group::W: fields.push_back({32 + 2 * n, 2}); break;
      case save_fields::Group::B: fields.push_back({48 + n, 1}); break;
      case save_fields::Group::C: fields.push_back({80 + n, 1}); break;
    }
  }
};

// A kind of record of a save file: its run of record numbers and the fields its records list.
struct RecordKind {
  std::size_t first;
  std::size_t count;
  std::vector<NumberField> fields;
};

std::vector<RecordKind> RecordKinds() {
  std::vector<RecordKind> kinds = {{0, 33, {}}, {33, 139, {}}, {172, 8, {}}, {180, 1, {}}, {181, 51, {}}};
  TTosi city;
  save_fields::VisitTosi(city, FieldCollector{kinds[0].fields});
  TSyou person;
  save_fields::VisitSyou(person, FieldCollector{kinds[1].fields});
  TGun warlord;
  save_fields::VisitGun(GunFirst, warlord, FieldCollector{kinds[2].fields});
  save_fields::VisitGlobals(FieldCollector{kinds[3].fields});  // only looks at the globals
  TRekiZu year;
  save_fields::VisitRekiZu(year, FieldCollector{kinds[4].fields});
  return kinds;
}

std::int64_t Get(const std::string& bytes, std::size_t at, int width) {
  std::uint64_t v = 0;
  for (int k = 0; k < width; ++k) {
    v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(k)])) << (8 * k);
  }
  const int bits = 8 * width;
  return static_cast<std::int64_t>(v << (64 - bits)) >> (64 - bits);  // as the signed field holds it
}
void Put(std::string& bytes, std::size_t at, int width, std::int64_t value) {
  for (int k = 0; k < width; ++k) bytes[at + static_cast<std::size_t>(k)] = static_cast<char>(value >> (8 * k));
}

// Changes a good save at random, in one of the ways a damaged or edited file differs from it. The
// changes of single fields pick among the fields the record lists, where the game reads them.
class Mutator {
 public:
  explicit Mutator(std::uint32_t seed) : random_(seed), kinds_(RecordKinds()) {}

  std::string Mutate(std::string bytes) {
    // The history only in a file that has it.
    const RecordKind& kind = kinds_[Below(bytes.size() / kRec > 181 ? kinds_.size() : kinds_.size() - 1)];
    const std::size_t rec = kind.first + Below(kind.count);
    const std::size_t other = kind.first + Below(kind.count);
    const NumberField field = kind.fields[Below(kind.fields.size())];
    const std::size_t at = rec * kRec + field.offset;
    switch (Below(10)) {
      case 0:  // a few bits flipped anywhere
        for (std::size_t n = 1 + Below(3); n > 0; --n) bytes[Below(bytes.size())] ^= static_cast<char>(1 << Below(8));
        break;
      case 1: {  // a field at an extreme of its width
        const std::int64_t extremes[] = {0,         -1,        1,         INT8_MIN,  INT8_MAX,
                                         UINT8_MAX, INT16_MIN, INT16_MAX, INT32_MIN, INT32_MAX};
        Put(bytes, at, field.width, extremes[Below(std::size(extremes))]);
        break;
      }
      case 2:  // a count or a quantity one off
        Put(bytes, at, field.width, Get(bytes, at, field.width) + (Below(2) == 0 ? -1 : 1));
        break;
      case 3: case 4:  // a field given the value it has in another record of the kind
        Put(bytes, at, field.width, Get(bytes, Differing(bytes, kind, rec, field) * kRec + field.offset, field.width));
        break;
      case 5: {  // the same, between two records that both hold a value of their own in the field
        // (two cities' talent stars, two persons' seats): such a change keeps every count
        const std::size_t target = Uncommon(bytes, kind, field, rec);
        const std::size_t source = Differing(bytes, kind, target, field, true);
        Put(bytes, target * kRec + field.offset, field.width, Get(bytes, source * kRec + field.offset, field.width));
        break;
      }
      case 6:  // a whole record copied over another of its kind
        bytes.replace(rec * kRec, kRec, bytes, other * kRec, kRec);
        break;
      case 7: {  // two records of a kind swapped
        const std::string kept = bytes.substr(rec * kRec, kRec);
        bytes.replace(rec * kRec, kRec, bytes, other * kRec, kRec);
        bytes.replace(other * kRec, kRec, kept);
        break;
      }
      case 8:  // a few bytes of a record's numbers set at random
        for (std::size_t n = 1 + Below(3); n > 0; --n) {
          bytes[rec * kRec + 16 + Below(kRec - 16)] = static_cast<char>(Below(256));
        }
        break;
      default: {  // cut without the history, cut anywhere, or made longer
        const std::size_t sizes[] = {181 * kRec, Below(bytes.size()), bytes.size() + 1 + Below(2 * kRec)};
        bytes.resize(sizes[Below(std::size(sizes))], '\0');
        break;
      }
    }
    return bytes;
  }

  std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

 private:
  std::int64_t ValueOf(const std::string& bytes, std::size_t rec, NumberField field) const {
    return Get(bytes, rec * kRec + field.offset, field.width);
  }

  // The value most records of the kind hold in `field` (no talent star, no treasure...).
  std::int64_t CommonValue(const std::string& bytes, const RecordKind& kind, NumberField field) const {
    std::int64_t common = 0;
    std::size_t most = 0;
    for (std::size_t r = kind.first; r < kind.first + kind.count; ++r) {
      std::size_t n = 0;
      for (std::size_t q = kind.first; q < kind.first + kind.count; ++q) {
        n += ValueOf(bytes, q, field) == ValueOf(bytes, r, field);
      }
      if (n > most) {
        most = n;
        common = ValueOf(bytes, r, field);
      }
    }
    return common;
  }

  // One of the records, picked at random, that `keep` takes; `otherwise` when it takes none.
  template <typename Keep>
  std::size_t Pick(const RecordKind& kind, std::size_t otherwise, Keep&& keep) {
    std::vector<std::size_t> kept;
    for (std::size_t r = kind.first; r < kind.first + kind.count; ++r) {
      if (keep(r)) kept.push_back(r);
    }
    return kept.empty() ? otherwise : kept[Below(kept.size())];
  }

  // A record whose `field` holds a value other than most records hold, or `otherwise`.
  std::size_t Uncommon(const std::string& bytes, const RecordKind& kind, NumberField field, std::size_t otherwise) {
    const std::int64_t common = CommonValue(bytes, kind, field);
    return Pick(kind, otherwise, [&](std::size_t r) { return ValueOf(bytes, r, field) != common; });
  }

  // A record whose `field` holds another value than record `rec`'s (and, when `uncommon`, not the
  // value most hold either), or `rec` itself when there is none.
  std::size_t Differing(const std::string& bytes, const RecordKind& kind, std::size_t rec, NumberField field,
                        bool uncommon = false) {
    const std::int64_t own = ValueOf(bytes, rec, field);
    const std::int64_t common = CommonValue(bytes, kind, field);
    return Pick(kind, rec, [&](std::size_t r) {
      const std::int64_t v = ValueOf(bytes, r, field);
      return v != own && (!uncommon || v != common);
    });
  }

  std::mt19937 random_;
  std::vector<RecordKind> kinds_;
};

// A positive number from the environment, or `otherwise`.
int FromEnvironment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  const int n = text != nullptr ? std::atoi(text) : 0;
  return n > 0 ? n : otherwise;
}

struct Scenario {
  int scenario;
  int warlord;
  std::uint32_t seed;
};

void PrintTo(const Scenario& s, std::ostream* out) {
  *out << "scenario " << s.scenario << " as warlord " << s.warlord << ", seed " << s.seed;
}

class MutatedSavesTest : public e2e_test::PlayedGameTest, public ::testing::WithParamInterface<Scenario> {
 protected:
  void SetUp() override {
    PlayedGameTest::SetUp();
    OtherwiseWhenIdle([this] { return Answer(); });
  }

  // Yes to the save and load questions, OK to their outcome, the patient player's way with the
  // rest. Each save the game reports written is kept while the seeds are made, and counted after;
  // a failure box after the loaded game's greeting is a save the game could not write.
  bool Answer() {
    platform::Form* form = platform::App().ActiveModalForm();
    if (form == nullptr) return false;
    if (form->Name() == "MessageBox") {
      const auto& shown = platform::GetTranscript().Entries();
      const std::string last = shown.empty() ? "" : shown.back().text;
      if (last == kSaved && collecting_) seeds_.push_back(e2e_test::ReadFile(std::string(SaveFileName)));
      if (last == kSaved && !collecting_) ++saves_;
      if (last == kSaveLoadFailed) ++failures_;
      if (last == kSaveLoadFailed && greeted_) refusals_ += e2e_test::SaveFailure();
      form->SetModalResult(form->FindComponent("Yes") != nullptr ? platform::mrYes : platform::mrOk);
      return true;
    }
    if (form == Form2 && Form2->lblSKaoW.Caption().find(kLoadGreeting) != std::string::npos) greeted_ = true;
    return ui_test::AnswerPatiently();
  }

  // The computer's attacks the player has heard of so far.
  static int Attacks() {
    int count = 0;
    for (const platform::TranscriptEntry& e : platform::GetTranscript().Entries()) {
      count += e.source == "status" && e.text.find(kAttack) != std::string::npos;
    }
    return count;
  }

  // Loads `bytes` through the pop-up menu's load; true when the game took the file, greeted and
  // runs it. A refused file shows the failure box, leaves the running game as it was and says why
  // on stderr, naming the file.
  bool Load(const std::string& bytes, const std::string& what) {
    save_test::WriteSave(bytes);
    const save_test::WorldCopy before;
    const int failures = failures_;
    greeted_ = false;
    ::testing::internal::CaptureStderr();
    const bool found = SaveLoadGame(save_mode::LoadInGame);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(found) << what;
    if (greeted_) return true;
    EXPECT_EQ(failures_, failures + 1) << what << ": a load neither refused nor greeted";
    EXPECT_EQ(save_test::Differences(save_test::WorldCopy{}, before), "")
        << what << ": the refused load changed the game";
    EXPECT_EQ(said.rfind("vantrel: load failed: SaveDat1.kvs: ", 0), 0u) << what << ": " << said;
    return false;
  }

  // Plays on from the loaded game for `years` years, or until it is over.
  void PlayOn(int years, const std::string& what) {
    const int until = Year + years;
    for (int turn = 0; Year < until && UiMode != UiGameOver; ++turn) {
      ASSERT_LT(turn, 40 * years) << what << ": the clock does not get on";
      ASSERT_TRUE(ui_test::PlayToThePrompt()) << what << ": the game waits for the player in mode " << UiMode;
      if (UiMode == UiGameOver) break;
      ASSERT_EQ(UiMode, UiIdle) << what;
      Click(Main().sbnUOk);
    }
  }

  std::vector<std::string> seeds_;
  bool collecting_ = true;
  bool greeted_ = true;   // the seeds' game and every loaded game greet; a refused load does not
  int saves_ = 0;         // saves written after the seeds
  int failures_ = 0;      // failure boxes, of saves and loads
  std::string refusals_;  // one line for each save the game failed to write, with the loader's reason
};

TEST_P(MutatedSavesTest, AcceptedFilesPlayOnAndSaveAgainRefusedOnesChangeNothing) {
  const Scenario& game = GetParam();
  platform::SeedRandom(game.seed);
  ASSERT_NO_FATAL_FAILURE(PlayYears(game.scenario, game.warlord, kSeedYears));
  collecting_ = false;
  ASSERT_FALSE(seeds_.empty()) << "the game wrote no save";
  ASSERT_EQ(refusals_, "") << "a save of the seed game failed";
  // A later game over would keep the running game from loading: the seeds' game is taken up again.
  if (UiMode == UiGameOver) {
    ASSERT_TRUE(Load(seeds_.back(), "the last seed"));
  }

  const int attacks_before = Attacks();
  Mutator mutator(static_cast<std::uint32_t>(FromEnvironment("VANTREL_SAVE_FUZZ_SEED", 20261218) + game.scenario));
  const int wanted = FromEnvironment("VANTREL_SAVE_FUZZ_CASES", 150);
  int accepted = 0, refused = 0;
  for (int i = 0; accepted < wanted && i < 100 * wanted; ++i) {
    const std::string what = "mutant " + std::to_string(i);
    const std::string& seed = seeds_[mutator.Below(seeds_.size())];
    if (!Load(mutator.Mutate(seed), what)) {
      ++refused;
      continue;
    }
    ++accepted;
    platform::SeedRandom(static_cast<std::uint32_t>(i));
    ASSERT_NO_FATAL_FAILURE(PlayOn(kYearsPlayed, what));
    ASSERT_EQ(refusals_, "") << what << ": a save the game offered failed";
    // The next mutant is loaded into a game that runs.
    if (UiMode == UiGameOver) {
      ASSERT_TRUE(Load(seed, what + "'s seed"));
    }
  }
  EXPECT_EQ(accepted, wanted) << "too few mutants got past the checks";
  EXPECT_GT(saves_, wanted / 2) << "too few of the games played on were offered a save";
  EXPECT_GT(Attacks() - attacks_before, wanted) << "too few computer attacks in the games played on";
  EXPECT_GT(refused, wanted / 4) << "too few mutants were refused for the refusal to be tried";
}

INSTANTIATE_TEST_SUITE_P(BothScenarios, MutatedSavesTest,
                         ::testing::Values(Scenario{1, 3, 13u}, Scenario{2, 1, 13u}),
                         [](const ::testing::TestParamInfo<Scenario>& param_info) {
                           return "Scenario" + std::to_string(param_info.param.scenario);
                         });

}  // namespace
