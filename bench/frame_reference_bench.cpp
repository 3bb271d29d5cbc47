// The physical floor every drawing figure is read against: copying and filling one 632 x 425 frame
// of 32-bit pixels.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/color.h"

namespace {

constexpr std::size_t kFramePixels = 632 * 425;

void BM_FrameMemcpy(benchmark::State& state) {
  std::vector<platform::Color> from(kFramePixels, 0x336699);
  std::vector<platform::Color> to(kFramePixels);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kFramePixels * sizeof(platform::Color));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameMemcpy)->Unit(benchmark::kMicrosecond);

void BM_FrameMemset(benchmark::State& state) {
  std::vector<platform::Color> to(kFramePixels);
  for (auto _ : state) {
    std::memset(to.data(), 0xC0, kFramePixels * sizeof(platform::Color));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameMemset)->Unit(benchmark::kMicrosecond);

}  // namespace
