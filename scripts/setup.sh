#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config lld g++-aarch64-linux-gnu
  libsdl2-dev libx11-dev libxext-dev libx11-xcb-dev libxcb-shm0-dev libfreetype-dev libpng-dev zlib1g-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  weston
  xfonts-shinonome fonts-ipafont-gothic fonts-ipafont-mincho
  xvfb openbox fluxbox icewm i3-wm xdotool wmctrl x11-utils gdb
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  # The package manager's own output goes to a log, shown only when the installation fails.
  log=$(mktemp "${TMPDIR:-/tmp}/vantrel-setup.XXXXXX")
  if ! { "${sudo_cmd[@]}" apt-get update -qq &&
         DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } > "$log" 2>&1; then
    cat "$log" >&2
    echo "vantrel: installing the packages failed (log above)" >&2
    rm -f "$log"
    exit 1
  fi
  rm -f "$log"
fi
