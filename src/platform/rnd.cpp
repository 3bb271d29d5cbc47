#include "platform/rnd.h"

#include <ctime>

namespace platform {
namespace {

// The run-time library's generator: a 32-bit linear congruential sequence; a draw scales the new
// state to 0..n-1 by a 64-bit multiply.
class LcgSource final : public RandomSource {
 public:
  int Draw(int n) override {
    state_ = state_ * 0x08088405u + 1u;
    return static_cast<int>((static_cast<std::uint64_t>(state_) * static_cast<std::uint32_t>(n)) >> 32);
  }
  void Seed(std::uint32_t seed) override { state_ = seed; }

 private:
  std::uint32_t state_ = 0;
};

LcgSource default_source;
RandomSource* current = &default_source;
bool time_reseeding = true;

}  // namespace

void SeedRandom(std::uint32_t seed) { current->Seed(seed); }

void ReseedRandomFromTime() {
  if (!time_reseeding) return;
  // Milliseconds since midnight, as the time of day.
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const long long ms = (static_cast<long long>(now.tv_sec) % 86'400) * 1000 + now.tv_nsec / 1'000'000;
  current->Seed(static_cast<std::uint32_t>(ms));
}

void SetTimeReseeding(bool enabled) { time_reseeding = enabled; }

void SetRandomSource(RandomSource* source) { current = source ? source : &default_source; }

}  // namespace platform

int rnd(int n) {
  if (n <= 0) return 0;
  return platform::current->Draw(n);
}
