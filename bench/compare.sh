#!/usr/bin/env bash
# The speed figures of two builds, one after the other on this machine, for a before/after table:
#   bench/compare.sh BEFORE_BUILD AFTER_BUILD [CORE]
# Each build folder needs fastbreak and the benchmarks built (match_bench, process_bench,
# match_frame_bench). Whole-process match times are pinned to CORE (taskset) and given as
# medians of five seeds; instruction counts (callgrind, steadier than time on a shared machine)
# are of seed 1. FB_WATCH_SECONDS shortens the watched match (60 by default).
set -euo pipefail
before=$1
after=$2
core=${3:-2}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

for build in "$before" "$after"; do
    echo "=== $build"
    data=$(mktemp -d)
    echo "--- one 4 x 120 s match, whole process, CPU seconds on core $core (median of seeds 1-5)"
    for seed in 1 2 3 4 5; do
        /usr/bin/time -f "%U %S" taskset -c "$core" "$build/fastbreak" --data-dir "$data" --simulate \
            --quarter 120 --seed "$seed" 2>&1 >/dev/null | tail -1 | awk '{print $1 + $2}'
    done | median
    echo "--- in process, pinned"
    taskset -c "$core" "$build/bench/match_bench" 2>/dev/null | grep -E 'median|Benchmark' || true
    if command -v valgrind >/dev/null; then
        echo "--- instructions of seed 1 (callgrind): the whole process, and a fixed step's share"
        out=$(mktemp)
        valgrind --tool=callgrind --callgrind-out-file="$out" "$build/fastbreak" --data-dir "$data" \
            --simulate --quarter 120 --seed 1 >/dev/null 2>&1 || true
        callgrind_annotate --inclusive=yes --tree=calling "$out" >"$out.txt" 2>/dev/null || true
        total=$(awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1; exit}' "$out.txt")
        tick=$(awk '/\* .*Engine::tick\(float\) \[/ {gsub(",", "", $1); print $1; exit}' "$out.txt")
        scene=$(awk '/\* .*buildMatchScene\(\) \[/ {gsub(",", "", $1); print $1; exit}' "$out.txt")
        steps=$(grep -o 'Scene::runFixedUpdate(float) ([0-9,]*x)' "$out.txt" | head -1 | tr -dc '0-9')
        echo "total $total; ticks $tick, of which the scene's build $scene; fixed steps $steps"
        if [ -n "$steps" ] && [ -n "$tick" ] && [ -n "$scene" ]; then
            echo "per step $(((tick - scene) / steps))"
        fi
        rm -f "$out" "$out.txt"
    fi
    echo "--- fresh processes"
    "$build/bench/process_bench" 2>/dev/null | grep -E 'median|/iterations:1/|Benchmark' || true
    echo "--- a live match frame (4 rasteriser threads)"
    LP_NUM_THREADS=4 "$build/bench/match_frame_bench" 2>/dev/null | grep -E 'BM_|Benchmark' || true
done
