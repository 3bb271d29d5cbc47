#!/usr/bin/env bash
# Sets up the machine, builds the game twice (normally, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test in both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
source scripts/build-config.sh

jobs=${VANTREL_JOBS:-$(nproc)}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/sanitizer-leaks.supp:print_suppressions=0

for variant in normal sanitize; do
  dir=build/$variant
  vantrel_build_flags "$variant"
  echo "== $variant build"
  cmake -S . -B "$dir" "${build_flags[@]}" > /dev/null
  cmake --build "$dir" -j "$jobs"
  echo "== $variant tests"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
done

# The game builds for 64-bit ARM too: its platform and state libraries compiled there, to objects.
echo "== arm64 compile check"
vantrel_build_flags arm64
cmake -S . -B build/arm64 "${build_flags[@]}" > /dev/null
cmake --build build/arm64 -j "$jobs" --target vantrel_platform vantrel_state
