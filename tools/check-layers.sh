#!/usr/bin/env bash
# Fails on an include that runs against the layers: app -> game -> content -> engine.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
# forbid FOLDER PATTERN WHY: every quoted include under FOLDER that matches PATTERN is an error.
forbid() {
    local hits
    hits=$(git grep -n -E "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($2)" -- "$1" || true)
    if [ -n "$hits" ]; then
        printf '%s\n' "$hits" | sed "s|\$|   <- $3|" >&2
        status=1
    fi
}

forbid src/engine 'game/|app/|content/' "the engine knows nothing of the game"
forbid src/content 'game/|app/' "generated content sits below the game"
forbid src/game 'app/' "the game sits below the program"

# The rules say what happened; the view and the HUD show it. A camera is the one thing of the
# renderer the rules hold (the camera actor moves it and reads its lens).
for rules in court ball referee camera player team data; do
    hits=$(git grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(engine/render/|engine/ui/|game/ui/|game/view/|game/menu/|game/scene/)' -- "src/game/$rules" | grep -v '"engine/render/Camera.h"' || true)
    if [ -n "$hits" ]; then
        printf '%s\n' "$hits" | sed 's|$|   <- the rules include neither drawing nor the HUD|' >&2
        status=1
    fi
done

# The program draws through the engine's render layer, never with GL calls of its own.
gl=$(git grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(GLES|EGL|GL)' -- src/app || true)
if [ -n "$gl" ]; then
    printf '%s\n' "$gl" | sed 's|$|   <- the program draws through engine/render|' >&2
    status=1
fi

# One pi, in engine/core/MathConstants.h: hand-typed ones drift apart.
pi=$(git grep -n -E '3\.14159|6\.28318|M_PI\b' -- src tests bench tools ':!src/engine/core/MathConstants.h' ':!tools/check-layers.sh' || true)
if [ -n "$pi" ]; then
    printf '%s\n' "$pi" | sed 's|$|   <- use engine::kPi or engine::kTwoPi|' >&2
    status=1
fi

[ $status -eq 0 ] && echo "check-layers: every include runs down"
exit $status
