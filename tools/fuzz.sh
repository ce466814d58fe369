#!/usr/bin/env bash
# The fuzz targets of tests/fuzz, built with Clang and libFuzzer in their own folder
# (FB_FUZZ_BUILD_DIR, default build-fuzz).
#   tools/fuzz.sh --seeds             replay every seed corpus once (what CI runs: seconds)
#   tools/fuzz.sh [SECONDS] [TARGET]  fuzz each target (or one: tables, script, store) for SECONDS
#                                     (default 300) on FB_JOBS processes; new inputs grow
#                                     build-fuzz/corpus/<target>, a crash leaves its input in
#                                     build-fuzz/findings/
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
# Clang and its libFuzzer only for this tool: CI replays the seeds with the ordinary build.
if ! command -v clang++ >/dev/null || ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer -o /dev/null - 2>/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get install -y -qq --no-install-recommends clang libclang-rt-dev
fi
build="${FB_FUZZ_BUILD_DIR:-build-fuzz}"
jobs="${FB_JOBS:-$(nproc 2>/dev/null || echo 2)}"
targets=(tables script store)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DFB_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    ${FB_FUZZ_CMAKE_ARGS:-} >/dev/null
[ $# -ge 2 ] && targets=("$2")
for t in "${targets[@]}"; do
    case "$t" in
    tables | script | store) ;;
    *) echo "fuzz.sh: no target '$t' (tables, script, store)" >&2; exit 2 ;;
    esac
done
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

if [ "${1:-}" = "--seeds" ]; then
    only=$(IFS="|"; echo "${targets[*]}")
    ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300 -R "^fuzz\.fuzz_($only)\."
    exit 0
fi

seconds="${1:-300}"
mkdir -p "$build/findings"
for t in "${targets[@]}"; do
    case "$t" in
    tables) seeds=(assets/data tests/fuzz/corpus/tables) ;;
    script) seeds=(tests/fuzz/corpus/script) ;;
    store) seeds=(tests/fuzz/corpus/store) ;;
    esac
    mkdir -p "$build/corpus/$t"
    echo "fuzzing $t for ${seconds}s on $jobs processes"
    "$build/tests/fuzz/fuzz_$t" -fork="$jobs" -max_total_time="$seconds" -max_len=70000 -timeout=20 -rss_limit_mb=2048 \
        -artifact_prefix="$build/findings/$t-" "$build/corpus/$t" "${seeds[@]}"
done
