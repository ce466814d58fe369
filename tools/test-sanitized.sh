#!/usr/bin/env bash
# Builds a Debug build with AddressSanitizer and UndefinedBehaviorSanitizer in its own folder
# (FB_SANITIZE_BUILD_DIR, default build-sanitize) and runs every test there; the first fault stops
# its test. Leaks of the GL driver's own libraries are suppressed by tools/sanitizer/gl-driver-leaks.supp.
# intercept_tls_get_addr=0: the runtime of GCC 12 misreads some of the GL driver's thread-local blocks
# as an old glibc's and its leak checker then dies at exit ("Tracer caught signal 11") now and again,
# failing a test that did nothing wrong.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
build="${FB_SANITIZE_BUILD_DIR:-build-sanitize}"
jobs="${FB_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DFB_SANITIZE=ON -DFB_WERROR=ON -DFB_BUILD_BENCH=OFF "$@" >/dev/null
cmake --build "$build" -j "$jobs"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizer/gl-driver-leaks.supp:print_suppressions=0"
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600
