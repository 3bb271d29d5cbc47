#pragma once
// The physical reference of the drawing figures: one frame of `pixels` 32-bit pixels copied at each
// iteration, as fast as memory moves it.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/color.h"

namespace bench {

inline void CopyFrameEachIteration(benchmark::State& state, std::size_t pixels) {
  std::vector<platform::Color> from(pixels, 0x336699);
  std::vector<platform::Color> to(pixels);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), pixels * sizeof(platform::Color));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

}  // namespace bench
