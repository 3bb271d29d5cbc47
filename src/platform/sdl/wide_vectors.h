#pragma once
// The wide vector paths of the frame code are written for the x86 processors' 256-bit registers
// (AVX2), taken where the processor has them; elsewhere (arm64) plain loops, which the compiler
// vectorises for the processor it builds for.
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VANTREL_WIDE_VECTORS 1
#else
#define VANTREL_WIDE_VECTORS 0
#endif

namespace platform {

#if VANTREL_WIDE_VECTORS
// Whether this processor has the 256-bit registers; asked of it once.
inline bool ProcessorIsWide() {
  static const bool wide = __builtin_cpu_supports("avx2");
  return wide;
}
#endif

}  // namespace platform
