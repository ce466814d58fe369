#!/usr/bin/env bash
# Redraws the pictures under docs/ from a built tree (FB_BUILD_DIR, default build/): the demo
# arena and the UI sample screen, then frames of a watched match as the window draws them.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${FB_BUILD_DIR:-build}"
out="${1:-docs}"
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER=dummy
"$build/tools/docs_screenshots" "$out"
shot() { # FILE SIZE: the seeded watched match 26 s in, HUD included
    "$build/fastbreak" --watch --seed 7 --at 26 --size "$2" --screenshot "$out/$1" --data-dir "$data" --mute
}
shot match-watch-800x480.png 800x480
shot hud.png 1280x720
