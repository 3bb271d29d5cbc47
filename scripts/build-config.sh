# Sourced by the scripts that build: the flags of each build folder, so that the play command and
# the test command configure build/normal alike and the game is compiled once for both.
#   normal    the game as it is played, its tests and benchmarks (optimised, with debug information)
#   sanitize  the game and its tests under AddressSanitizer and UndefinedBehaviorSanitizer
#   arm64     the platform and state libraries compiled for 64-bit ARM with Debian's cross compiler,
#             to objects only: nothing built there runs here
vantrel_build_flags() {
  build_flags=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
  if command -v ccache > /dev/null; then
    build_flags+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  if [ "$1" = sanitize ]; then
    build_flags+=(-DVANTREL_SANITIZE=ON -DVANTREL_BENCHMARKS=OFF)
  fi
  if [ "$1" = arm64 ]; then
    # The headers of SDL, X11, FreeType and libpng are the same on every architecture but SDL's
    # record of how it was built, which the compile takes from this machine's SDL (looked up after
    # the ARM headers, and only for that file); SDL_DISABLE_IMMINTRIN_H keeps SDL's headers from
    # the x86 intrinsics that record names. The libraries are looked up as this machine's, for a
    # link that never happens. Unoptimised: only whether it compiles counts.
    local sdl_record
    sdl_record=$(realpath -m build/arm64/sdl-record)
    mkdir -p "$sdl_record/SDL2"
    ln -sf "/usr/include/$(gcc -print-multiarch)/SDL2/_real_SDL_config.h" "$sdl_record/SDL2/_real_SDL_config.h"
    local libraries
    libraries=/usr/lib/$(gcc -print-multiarch)
    build_flags=(-G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=aarch64
                 -DCMAKE_CXX_COMPILER=aarch64-linux-gnu-g++ -DVANTREL_BENCHMARKS=OFF
                 "-DCMAKE_CXX_FLAGS=-DSDL_DISABLE_IMMINTRIN_H -idirafter /usr/include -idirafter $sdl_record"
                 "-DFREETYPE_LIBRARY=$libraries/libfreetype.so" "-DPNG_LIBRARY=$libraries/libpng.so"
                 "-DZLIB_LIBRARY=$libraries/libz.so" "-DGTest_DIR=$libraries/cmake/GTest")
    if command -v ccache > /dev/null; then
      build_flags+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
  fi
}
