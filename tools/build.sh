#!/usr/bin/env bash
# Configures and builds into build/ (FB_BUILD_DIR to change). Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${FB_BUILD_DIR:-build}"
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j "$jobs"
