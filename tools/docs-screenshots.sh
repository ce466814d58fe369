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
# The menus on a fresh data folder at both window sizes: the loading scene with its line part way,
# the main menu under the currency bar, and the main menu's exit dialog.
menus() { # SIZE
    local dir script
    dir=$(mktemp -d)
    script="$dir/menus.script"
    cat >"$script" <<SCRIPT
wait_until scene 0 10
wait_until wider spriteLine 300 5
screenshot $out/menu-loading-$1.png
wait_until scene 1 10
wait 1
screenshot $out/menu-main-$1.png
click BTN_UIMAINMENU_QUIT
wait 0.6
screenshot $out/menu-dialog-$1.png
quit
SCRIPT
    "$build/fastbreak" --size "$1" --frame-time 0.0166667 --data-dir "$dir" --mute --script "$script"
    rm -rf "$dir"
}
menus 800x480
menus 1280x720
# A match played through the window's events at every window shape the HUD must fit: the HUD in
# play and the quarter-end card.
played() { # SIZE
    local dir script
    dir=$(mktemp -d)
    script="$dir/played.script"
    cat >"$script" <<SCRIPT
wait_until scene 1 20
click BTN_UIMAINMENU_QUICKPLAY
wait_until court_state Opening 20
tap 0 0
wait_until court_state Playing 20
drag joystick 60 20 1.2
click BTN_UIGAME_PASS
wait 3
screenshot $out/play-$1.png
wait_until hud_screen quarterend 200
wait 2.5
screenshot $out/quarter-end-$1.png
quit
SCRIPT
    "$build/fastbreak" --size "$1" --seed 3 --frame-time 0.05 --data-dir "$dir" --mute --script "$script"
    rm -rf "$dir"
}
for size in 800x480 1280x720 1600x600 1000x1000; do
    played "$size"
done

