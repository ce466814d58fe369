#!/usr/bin/env bash
# The speed figures of two builds on this machine, for a before/after table:
#   bench/compare.sh BEFORE_BUILD AFTER_BUILD [CORE]
# Each build folder needs fastbreak and the benchmarks built (match_bench, process_bench,
# match_frame_bench). The two builds take turns within each figure, so that a change in the
# machine's load falls on both. Whole-process match times are pinned to CORE (taskset) and given
# as medians of five seeds; instruction counts (callgrind, steadier than time on a shared
# machine) are of seed 1. Process figures run each build's own program (FB_BINARY), the window
# ones with a warm and with a cold (disabled) shader cache. FB_WATCH_SECONDS shortens the watched
# match (60 by default).
set -euo pipefail
before=$1
after=$2
core=${3:-2}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
data=$(mktemp -d)

echo "### one 4 x 120 s match, whole process, CPU seconds on core $core (median of seeds 1-5)"
for build in "$before" "$after"; do
    for seed in 1 2 3 4 5; do
        /usr/bin/time -f "%U %S" taskset -c "$core" "$build/fastbreak" --data-dir "$data" --simulate \
            --quarter 120 --seed "$seed" 2>&1 >/dev/null | tail -1 | awk '{print $1 + $2}'
    done | median | sed "s|^|$build: |"
done

echo "### in process, pinned"
for build in "$before" "$after"; do
    echo "--- $build"
    taskset -c "$core" "$build/bench/match_bench" 2>/dev/null | grep -E 'median|Benchmark' || true
done

if command -v valgrind >/dev/null; then
    echo "### instructions of seed 1 (callgrind): the whole process, and a fixed step's share"
    for build in "$before" "$after"; do
        out=$(mktemp)
        valgrind --tool=callgrind --callgrind-out-file="$out" "$build/fastbreak" --data-dir "$data" \
            --simulate --quarter 120 --seed 1 >/dev/null 2>&1 || true
        callgrind_annotate --inclusive=yes --tree=calling "$out" >"$out.txt" 2>/dev/null || true
        total=$(awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1; exit}' "$out.txt")
        tick=$(awk '/\* .*Engine::tick\(float\) \[/ {gsub(",", "", $1); print $1; exit}' "$out.txt")
        scene=$(awk '/\* .*buildMatchScene\(\) \[/ {gsub(",", "", $1); print $1; exit}' "$out.txt")
        steps=$(grep -o 'Scene::runFixedUpdate(float) ([0-9,]*x)' "$out.txt" | head -1 | tr -dc '0-9')
        echo "$build: total $total; ticks $tick, of which the scene's build $scene; fixed steps $steps"
        if [ -n "$steps" ] && [ -n "$tick" ] && [ -n "$scene" ]; then
            echo "$build: per step $(((tick - scene) / steps))"
        fi
        rm -f "$out" "$out.txt"
    done
fi

echo "### fresh processes"
for build in "$before" "$after"; do
    echo "--- $build"
    FB_BINARY="$build/fastbreak" "$build/bench/process_bench" 2>/dev/null |
        grep -E 'median|/iterations:1/|Benchmark' || true
done
echo "### a window's first frames on a cold shader cache"
for build in "$before" "$after"; do
    echo "--- $build"
    MESA_SHADER_CACHE_DISABLE=true FB_BINARY="$build/fastbreak" "$build/bench/process_bench" \
        --benchmark_filter=WindowFirstFrame 2>/dev/null | grep -E 'median' || true
done

echo "### a live match frame (4 rasteriser threads)"
for build in "$before" "$after"; do
    echo "--- $build"
    LP_NUM_THREADS=4 "$build/bench/match_frame_bench" --benchmark_repetitions=3 \
        --benchmark_report_aggregates_only=true 2>/dev/null | grep -E 'median' || true
done
