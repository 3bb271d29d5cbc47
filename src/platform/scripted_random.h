#pragma once
// A random source for tests that hands out scripted draws: each expected draw names the bound the
// game should ask for and the value to give back. Mismatches are recorded, not thrown, so a test
// can report every one of them with the number of the draw where it happened.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rnd.h"

namespace platform {

struct ScriptedDraw {
  int bound;  // the n of rnd(n) the game should ask for
  int value;  // what the draw gives back
};

struct ScriptFailure {
  int draw;             // which draw went wrong, counting from 1
  std::string message;  // for example "draw 3: rnd(6) expected, rnd(5) asked"
};

class ScriptedRandom final : public RandomSource {
 public:
  // Every draw checks its bound against the script.
  explicit ScriptedRandom(std::vector<ScriptedDraw> draws);
  // The values are given back in order whatever bound is asked.
  static ScriptedRandom ValuesOnly(const std::vector<int>& values);

  void Expect(int bound, int value);  // appends a checked draw
  void Give(int value);               // appends an unchecked draw
  // Draws past the end of the script come from `rest` and are no failure: the script then pins
  // down only the draws that open a sequence, whatever follows it.
  void ThenDrawFrom(RandomSource* rest) { rest_ = rest; }

  // The scripted value for this draw. A value outside 0..n-1 is recorded as a failure and cut into
  // the range, so that the game never indexes out of bounds on a bad script; a draw past the end of
  // the script is a failure and gives 0, unless the rest is drawn from another source.
  int Draw(int n) override;
  void Seed(std::uint32_t seed) override;  // recorded; a script does not depend on the seed

  int draws_made() const { return draws_made_; }
  std::size_t remaining() const { return script_.size() - next_; }
  const std::vector<std::uint32_t>& seeds() const { return seeds_; }
  const std::vector<ScriptFailure>& failures() const { return failures_; }
  // All failures, one a line, plus a line for unused draws; empty when the script ran exactly.
  std::string Report() const;

 private:
  struct Step {
    bool checked;  // whether the bound asked must be `bound`
    int bound;
    int value;
  };
  void Fail(std::string message);

  std::vector<Step> script_;
  std::size_t next_ = 0;
  int draws_made_ = 0;
  std::vector<std::uint32_t> seeds_;
  std::vector<ScriptFailure> failures_;
  RandomSource* rest_ = nullptr;
};

}  // namespace platform
