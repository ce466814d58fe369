#!/usr/bin/env bash
# Fails when a tracked C++ source differs from the root .clang-format, naming each file.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed" >&2; exit 1; }
count=$(git ls-files -- '*.cpp' '*.h' | wc -l)
report=$(git ls-files -z -- '*.cpp' '*.h' | xargs -0 -n 50 -P 4 clang-format --dry-run --Werror 2>&1 || true)
bad=$(printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u)
if [ -n "$bad" ]; then
    echo "check-format: not formatted (run clang-format -i on them):" >&2
    printf '    %s\n' $bad >&2
    exit 1
fi
echo "check-format: $count files formatted"
