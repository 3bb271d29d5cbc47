# Sourced by the scripts that build: the flags of each build folder, so that the play command and
# the test command configure build/normal alike and the game is compiled once for both.
#   normal    the game as it is played, its tests and benchmarks (optimised, with debug information)
#   sanitize  the game and its tests under AddressSanitizer and UndefinedBehaviorSanitizer
vantrel_build_flags() {
  build_flags=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
  if command -v ccache > /dev/null; then
    build_flags+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  if [ "$1" = sanitize ]; then
    build_flags+=(-DVANTREL_SANITIZE=ON -DVANTREL_BENCHMARKS=OFF)
  fi
}
