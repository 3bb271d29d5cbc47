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
# line that is rewritten as the build goes.
progress() {
  local line
  while IFS= read -r line; do
    if [ -t 1 ] && [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
      printf '\rBuilding the game: %s/%s' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
    fi
  done
  if [ -t 1 ] && grep -q '^\[[0-9]*/[0-9]*\] ' "$log"; then printf '\n'; fi
}

if ! ninja -C "$dir" -j "$jobs" vantrel 2>&1 | tee "$log" | progress; then
  grep -v '^\[[0-9]*/[0-9]*\] ' "$log" >&2 || true
  echo "vantrel: the build failed (full log: $log)" >&2
  exit 1
fi
