#include "platform/scripted_random.h"

#include <algorithm>
#include <utility>

namespace platform {

ScriptedRandom::ScriptedRandom(std::vector<ScriptedDraw> draws) {
  for (const ScriptedDraw& draw : draws) Expect(draw.bound, draw.value);
}

ScriptedRandom ScriptedRandom::ValuesOnly(const std::vector<int>& values) {
  ScriptedRandom source({});
  for (const int value : values) source.Give(value);
  return source;
}

// A bound of 0 or less is kept and checked: no draw ever asks for it (rnd of 0 or less never
// reaches a source), so such a script line fails loudly instead of passing unchecked.
void ScriptedRandom::Expect(int bound, int value) { script_.push_back(Step{true, bound, value}); }

void ScriptedRandom::Give(int value) { script_.push_back(Step{false, 0, value}); }

void ScriptedRandom::Fail(std::string message) {
  failures_.push_back(
      ScriptFailure{draws_made_, "draw " + std::to_string(draws_made_) + ": " + std::move(message)});
}

int ScriptedRandom::Draw(int n) {
  ++draws_made_;
  if (next_ == script_.size()) {
    if (rest_ != nullptr) return rest_->Draw(n);
    Fail("rnd(" + std::to_string(n) + ") asked after the end of the script");
    return 0;
  }
  const Step step = script_[next_++];
  if (step.checked && step.bound != n) {
    Fail("rnd(" + std::to_string(step.bound) + ") expected, rnd(" + std::to_string(n) + ") asked");
  }
  if (step.value < 0 || step.value >= n) {
    Fail("value " + std::to_string(step.value) + " is outside rnd(" + std::to_string(n) + ")");
    return n > 0 ? std::clamp(step.value, 0, n - 1) : 0;
  }
  return step.value;
}

void ScriptedRandom::Seed(std::uint32_t seed) { seeds_.push_back(seed); }

std::string ScriptedRandom::Report() const {
  std::string report;
  for (const ScriptFailure& failure : failures_) report += failure.message + "\n";
  if (remaining() > 0) {
    report += std::to_string(remaining()) + " scripted draw(s) not used after " +
              std::to_string(draws_made_) + " draw(s)\n";
  }
  return report;
}

}  // namespace platform
