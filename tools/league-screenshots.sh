#!/usr/bin/env bash
# Draws the league screen's pictures under docs/ from a built tree (FB_BUILD_DIR, default build/)
# at 800x480 and 1280x720: the strip of the leagues, a junior bracket part way, the world cup's
# bracket part way and a won run's result. Each starts from a data folder whose progress is
# written beforehand with sqlite3, then goes there from the main menu as a player would.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${FB_BUILD_DIR:-build}"
first_start=$(cat tools/first-start.script)
out="${1:-docs}"
mkdir -p "$out"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# progress DIR KEY=VALUE...: a fresh store with these keys.
progress() {
    local dir=$1
    shift
    mkdir -p "$dir"
    local sql="CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
    for kv in "$@"; do
        sql+="INSERT OR REPLACE INTO kv VALUES ('${kv%%=*}', ${kv#*=});"
    done
    sqlite3 "$dir/progress.db" "$sql"
}
# array NAME V0 V1 ...: NAME0=V0 NAME1=V1 ...
array() {
    local name=$1 i=0
    shift
    for v in "$@"; do
        printf '%s%d=%s ' "$name" "$i" "$v"
        i=$((i + 1))
    done
}

# shot NAME SIZE DATA STEPS: the program on DATA, through the main menu to the leagues, then STEPS.
shot() {
    local script="$work/$1-$2.script"
    cat >"$script" <<SCRIPT
$first_start
click BTN_UIMAINMENU_CHAMPIONSHIP
wait_until scene 5 20
wait 1
$4
wait 1
screenshot $out/$1-$2.png
quit
SCRIPT
    "$build/fastbreak" --data-dir "$3" --size "$2" --mute --frame-time 0.05 --script "$script" >/dev/null
}

common="IsFirstEnterLeague=0"
# shellcheck disable=SC2046
{
    progress "$work/strip" $common IsUnLockMode1=1 IsUnLockMode2=1 Achieve_WinLeagueCup0=2 Achieve_WinLeagueCup1=1
    progress "$work/junior" $common IsModeChooseTeam6=1 UserIndexInPlayOffs_KnockJ=2 \
        $(array PlayOffsTeam_KnockJ 3 12 0 21 7 15 9 28) $(array PlayOffsResult_KnockJ 1 0 1 0 0 1 1 0) \
        $(array PlayOffsLevel_KnockJ 2 4 1 3 5 2 4 3)
    progress "$work/world" $common IsUnLockMode5=1 IsModeChooseTeam5=1 UserIndexInWorldCup=5 \
        $(array WorldCupTeam 32 33 34 35 36 7 37 38) $(array WorldCupResult 4 1 0 3 2 4 1 4) \
        $(array WorldCupLevel 9 10 9 10 9 6 10 9)
    progress "$work/result" $common IsModeChooseTeam6=1 UserIndexInPlayOffs_KnockJ=2 \
        $(array PlayOffsTeam_KnockJ 3 12 0 21 7 15 9 28) $(array PlayOffsResult_KnockJ 1 0 3 0 2 0 1 0) \
        $(array PlayOffsLevel_KnockJ 2 4 1 3 5 2 4 3)
}
for size in 800x480 1280x720; do
    for d in strip junior world result; do
        rm -rf "$work/$d-$size" && cp -r "$work/$d" "$work/$d-$size"
    done
    shot league-strip "$size" "$work/strip-$size" ""
    shot league-bracket "$size" "$work/junior-$size" "click BTN_UICHOOSEMODE_SHORT_COST"
    shot league-worldcup "$size" "$work/world-$size" \
        "$(printf 'key_down Right\nwait 0.2\nkey_up Right\nwait 0.2\n%.0s' 1 2 3 4 5)
key_down Return
key_up Return"
    shot league-result "$size" "$work/result-$size" "click BTN_UICHOOSEMODE_SHORT_COST"
done
