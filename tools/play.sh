#!/usr/bin/env bash
# Installs what is missing, builds, and plays. With no display it plays a headless demo match.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh
build="${FB_BUILD_DIR:-build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: playing a headless demo match."
    exec "$build/fastbreak" --headless --simulate "$@"
fi
exec "$build/fastbreak" "$@"
