#!/usr/bin/env bash
# Builds the game alone (the `vantrel` target and what it needs) in build/normal, the folder the
# tests build in too, showing one progress line instead of the build log; the log is printed only
# when the build fails. The play command uses it, and CI runs it too.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
dir="$repo/build/normal"
source "$repo/scripts/build-config.sh"
log="$dir/build.log"

if [ ! -f "$dir/build.ninja" ]; then
  vantrel_build_flags normal
  mkdir -p "$dir"
  if ! cmake -S "$repo" -B "$dir" "${build_flags[@]}" > "$dir/configure.log" 2>&1; then
    cat "$dir/configure.log" >&2
    echo "vantrel: configuring the build failed (log above)" >&2
    exit 1
  fi
fi

jobs=${VANTREL_JOBS:-$(nproc)}

# Ninja writes "[done/total] ..." before each step; on a terminal only the counts are shown, on one
# line that is rewritten as the build goes. Its first steps only check that the build file is up to
# date ("Re-checking globbed directories...", "Re-running CMake..."), counted apart from the build:
# they are not the game's count and are not shown.
build_step='^\[([0-9]+)/([0-9]+)\] '
manifest_step='^\[[0-9]+/[0-9]+\] Re-(checking globbed directories|running CMake)'
progress() {
  local line shown=0
  while IFS= read -r line; do
    # The build step's test comes last: its match is the one BASH_REMATCH keeps.
    if [ -t 1 ] && ! [[ $line =~ $manifest_step ]] && [[ $line =~ $build_step ]]; then
      printf '\rBuilding the game: %s/%s' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
      shown=1
    fi
  done
  if [ "$shown" = 1 ]; then printf '\n'; fi
}

if ! ninja -C "$dir" -j "$jobs" vantrel 2>&1 | tee "$log" | progress; then
  grep -v '^\[[0-9]*/[0-9]*\] ' "$log" >&2 || true
  echo "vantrel: the build failed (full log: $log)" >&2
  exit 1
fi
