#!/usr/bin/env bash
# Sets up the machine, builds the game and starts it in the player's own folder, where the save file
# and the help file live.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
bash "$repo/scripts/setup.sh"
bash "$repo/scripts/build-game.sh"

data=${XDG_DATA_HOME:-$HOME/.local/share}/vantrel
mkdir -p "$data"
cp "$repo/help/KORVA.HLP" "$data/KORVA.HLP"
cd "$data"
exec "$repo/build/normal/vantrel"
