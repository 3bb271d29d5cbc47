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

// The same copy with neither frame in the processor's caches, as the X server meets the frame the
// game has just written from another core and the window's pixels it copies it into: before each
// copy, outside its time, a buffer twice the size of the last-level cache is read through. No goal
// is read against it: beside BM_FrameMemcpy it shows how much of a present's time the memory
// itself takes.
void BM_FrameMemcpyOutOfCache(benchmark::State& state) {
  constexpr std::size_t kSweepBytes = std::size_t{32} << 20;
  constexpr std::size_t kLine = 64;
  const std::size_t pixels = FramePixels(state);
  std::vector<platform::Color> from(pixels, 0x336699);
  std::vector<platform::Color> to(pixels);
  std::vector<unsigned char> sweep(kSweepBytes, 1);
  unsigned sum = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (std::size_t i = 0; i < kSweepBytes; i += kLine) sum += sweep[i];
    benchmark::DoNotOptimize(sum);
    state.ResumeTiming();
    std::memcpy(to.data(), from.data(), pixels * sizeof(platform::Color));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FrameMemcpyOutOfCache)->Arg(1)->Arg(2)->Arg(3)->ArgName("scale")->Unit(benchmark::kMicrosecond);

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
