#pragma once
// Shared helpers of the scenario tests: building a scenario with a known generator, reading names
// for failure messages, and comparing whole person records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/cp932.h"
#include "platform/rnd.h"
#include "state/scenario.h"
#include "state/tables.h"

namespace scenario_test {

// Builds scenario `scenario` with the game's generator seeded.
inline void Build(int scenario, std::uint32_t seed = 1234) {
  platform::SetRandomSource(nullptr);
  platform::SetTimeReseeding(false);
  platform::SeedRandom(seed);
  Scenario = static_cast<std::int8_t>(scenario);
  InitScenario();
}

// Builds scenario `scenario` with every draw at the bottom (0) or the top (n - 1) of its range.
class EdgeRandom final : public platform::RandomSource {
 public:
  explicit EdgeRandom(bool top) : top_(top) {}
  int Draw(int n) override { return top_ ? n - 1 : 0; }
  void Seed(std::uint32_t) override {}

 private:
  bool top_;
};

inline void BuildAtEdge(int scenario, bool top) {
  static EdgeRandom low(false), high(true);
  platform::SetRandomSource(top ? &high : &low);
  Scenario = static_cast<std::int8_t>(scenario);
  InitScenario();
  platform::SetRandomSource(nullptr);
}

inline std::string NameOf(int p) { return platform::cp932::ToUtf8(Syou[p].Name.View()); }

// "person 12 呂布" for failure messages.
inline std::string Who(int p) { return "person " + std::to_string(p) + " " + NameOf(p); }

inline auto Fields(const TSyou& s) {
  return std::make_tuple(s.Name.Str(), s.NameImg, s.Bu, s.Chi, s.Sei, s.Grade, s.SyouType,
                         s.FavPolicy, s.Fidelity, s.Life, s.SyouClass, s.Affinity, s.SyouGun,
                         s.Place, s.Slot, s.Status, s.Loyalty, s.Weapon, s.Merit, s.Health,
                         s.HealthMax, s.Kyouda, s.Kensei, s.Kyuujutu, s.Heihou, s.Naisei, s.Gaikou,
                         s.KnownSkill, s.TaskCode);
}

// A person record as ResetSyou leaves it.
inline TSyou ResetRecord() {
  const TSyou kept = Syou[0];
  ResetSyou(0);
  const TSyou reset = Syou[0];
  Syou[0] = kept;
  return reset;
}

inline bool IsRegular(int p) { return p >= SyouFirst && p <= SyouRegularLast; }
inline bool IsCity(int c) { return c >= TosiFirst && c <= TosiLast; }

}  // namespace scenario_test
