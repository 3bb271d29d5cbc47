#pragma once
// The trace of calls and draws that the turn-engine tests take as their oracle, and the random
// source that writes every draw into it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rnd.h"
#include "platform/scripted_random.h"

namespace turn_test {

using Trace = std::vector<std::string>;

// Writes every draw into the trace before the script answers it.
class TracingRandom final : public platform::RandomSource {
 public:
  TracingRandom(Trace& trace, platform::ScriptedRandom& script) : trace_(trace), script_(script) {}
  int Draw(int n) override {
    trace_.push_back("rnd " + std::to_string(n));
    return script_.Draw(n);
  }
  void Seed(std::uint32_t seed) override { script_.Seed(seed); }

 private:
  Trace& trace_;
  platform::ScriptedRandom& script_;
};

}  // namespace turn_test
