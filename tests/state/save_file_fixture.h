#pragma once
// Shared helpers of the save-file tests: a fresh working folder for the save file, a copy of the
// whole game state to compare before and after, and reading or writing the save file's bytes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

#include "scenario_fixture.h"
#include "state/save_file.h"
#include "state/tables.h"

namespace save_test {

// Runs the test in a new empty folder, the working directory where the save file lives.
class InTempFolder {
 public:
  InTempFolder() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-save-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    std::filesystem::current_path(folder_);
  }
  ~InTempFolder() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  InTempFolder(const InTempFolder&) = delete;
  InTempFolder& operator=(const InTempFolder&) = delete;
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

inline std::string ReadSave() {
  std::ifstream in(std::string(SaveFileName), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline void WriteSave(const std::string& bytes) {
  std::ofstream out(std::string(SaveFileName), std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline bool SaveExists() { return std::filesystem::exists(std::string(SaveFileName)); }

// Every field of the records but the scratch values that are never saved and start again at each
// load (a warlord's draw count and army estimate, a person's personnel task, a city's scratch).
inline auto Fields(const TGun& g) {
  return std::make_tuple(g.Name.Str(), g.Troops, g.Food, g.Seat, g.Ruler, g.Chancellor, g.Aide, g.Fame,
                         g.FameBonus, g.TosiCount, g.SyouCount, g.Income, g.CampTosi, g.FarmRate, g.Admin,
                         g.Policy, g.Treaty, g.PalaceSyou, g.Rank, g.TurnInterval, g.PrevCamp, g.PalaceLevel);
}
inline auto Fields(const TTosi& t) {
  return std::make_tuple(t.Name.Str(), t.Region, t.NameImg, t.Support, t.Garrison, t.TosiFood, t.Officer0,
                         t.Officer1, t.Develop, t.Owner, t.CampGun, t.LocalPower, t.Tribe, t.Imperial,
                         t.StarSyou, t.StarImg, t.EventStar, t.EventState, t.TradeDir, t.MapX, t.MapY, t.Link,
                         t.RouteKind);
}
inline auto Fields(TSyou s) {
  s.TaskCode = -1;
  return scenario_test::Fields(s);
}
inline auto Fields(const TRekiZu& r) { return std::make_tuple(r.TosiOwner, r.GunTosi); }

// The whole game state.
struct WorldCopy {
  RangedArray<TGun, 0, GunLast> gun = Gun;
  RangedArray<TTosi, 0, TosiLast> tosi = Tosi;
  RangedArray<TSyou, 0, SyouSentinel> syou = Syou;
  RangedArray<TRekiZu, 0, RekiZuLast> rekizu = RekiZu;
  decltype(TreasureStore) store = TreasureStore;
  std::tuple<int, int, int, int, int, int, int, int, int, int, int, std::string, int, int> globals{
      Year, YearTick, PlayerGun, ActGun, GamePhase, Scenario, GunLeft, Beginner, SyouStarCount,
      TreasureCount, PlayerCallSyou, PlayerCallName.Str(), SpecialGuise, UiMode};
};

// The positions in two tuples of fields that hold different values, each as " #i a/b".
template <typename Tuple>
std::string FieldDifferences(const Tuple& a, const Tuple& b) {
  std::string out;
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((std::get<I>(a) != std::get<I>(b)
          ? void(out += " #" + std::to_string(I) + " " + ::testing::PrintToString(std::get<I>(a)) + "/" +
                        ::testing::PrintToString(std::get<I>(b)))
          : void()),
     ...);
  }(std::make_index_sequence<std::tuple_size_v<Tuple>>{});
  return out;
}

// What differs between two copies, one line per record or value with the positions of its fields
// in Fields() and both values; empty when they are the same.
inline std::string Differences(const WorldCopy& a, const WorldCopy& b) {
  std::string out;
  const auto note = [&out](const std::string& what, const auto& x, const auto& y) {
    if (x != y) out += what + ":" + FieldDifferences(x, y) + "\n";
  };
  for (int w = 0; w <= GunLast; ++w) note("warlord " + std::to_string(w), Fields(a.gun[w]), Fields(b.gun[w]));
  for (int c = 0; c <= TosiLast; ++c) note("city " + std::to_string(c), Fields(a.tosi[c]), Fields(b.tosi[c]));
  for (int p = 0; p <= SyouSentinel; ++p) note(scenario_test::Who(p), Fields(a.syou[p]), Fields(b.syou[p]));
  for (int y = 0; y <= RekiZuLast; ++y) note("history year " + std::to_string(y), Fields(a.rekizu[y]), Fields(b.rekizu[y]));
  note("treasure store", std::make_tuple(a.store), std::make_tuple(b.store));
  note("global values", a.globals, b.globals);
  return out;
}

// A load builds its base from the first scenario's data, which gives the records out of play in a
// second-scenario game other names and favourite policies than that scenario's; nothing in play
// differs. Those unsaved fields of `loaded` are taken from `saved` before a comparison.
inline void TakeScenarioTwoNames(WorldCopy& loaded, const WorldCopy& saved) {
  for (int w = GunFirst; w <= GunActorLast; ++w) {
    if (saved.gun[w].Rank < 0) loaded.gun[w].Name = saved.gun[w].Name;
  }
  for (int p = SyouFirst; p <= SyouLast; ++p) {
    const TSyou& s = saved.syou[p];
    if (s.Status >= 0) continue;
    loaded.syou[p].Name = s.Name;
    loaded.syou[p].NameImg = s.NameImg;
    loaded.syou[p].FavPolicy = s.FavPolicy;
  }
}

}  // namespace save_test
