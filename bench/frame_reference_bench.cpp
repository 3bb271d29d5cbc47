// The physical floor every drawing figure is read against: copying and filling one frame of 32-bit
// pixels, the 632 x 425 window at the factor the argument gives (each side that many times as long),
// so that a figure at a scale reads beside the copy of a frame of its own size.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "frame_copy.h"
#include "platform/color.h"

namespace {

constexpr std::size_t kFrameWidth = 632;
constexpr std::size_t kFrameHeight = 425;

std::size_t FramePixels(const benchmark::State& state) {
  const auto scale = static_cast<std::size_t>(state.range(0));
  return kFrameWidth * scale * kFrameHeight * scale;
}

void BM_FrameMemcpy(benchmark::State& state) { bench::CopyFrameEachIteration(state, FramePixels(state)); }
BENCHMARK(BM_FrameMemcpy)->Arg(1)->Arg(2)->Arg(3)->ArgName("scale")->Unit(benchmark::kMicrosecond);

void BM_FrameMemset(benchmark::State& state) {
  const std::size_t pixels = FramePixels(state);
  std::vector<platform::Color> to(pixels);
  for (auto _ : state) {
    std::memset(to.data(), 0xC0, pixels * sizeof(platform::Color));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameMemset)->Arg(1)->ArgName("scale")->Unit(benchmark::kMicrosecond);

}  // namespace
