#pragma once
// The one random generator of the game. rnd(n) is uniform in 0..n-1 and rnd(0) is 0. Each draw is a
// statement of its own so that the order of draws is the order in the code.
#include <cstdint>
#include <functional>

namespace platform {

// A source of draws; the default is the run-time library's linear congruential generator.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int Draw(int n) = 0;  // n > 0
  virtual void Seed(std::uint32_t seed) = 0;
};

void SeedRandom(std::uint32_t seed);
// Reseeds from the time of day, as the game does at start and at each run of the clock, unless
// reseeding has been switched off (tests switch it off to replay a seeded game).
void ReseedRandomFromTime();
void SetTimeReseeding(bool enabled);

// Replaces the generator (nullptr restores the default); the caller keeps ownership.
void SetRandomSource(RandomSource* source);

}  // namespace platform

int rnd(int n);  // n <= 0 gives 0
