#!/usr/bin/env bash
# Installs the Debian packages the game needs, skipping those already there.
# Uses sudo when not root. Set FB_SKIP_INSTALL=1 to skip entirely.
set -euo pipefail
[ "${FB_SKIP_INSTALL:-0}" = 1 ] && exit 0

packages=(build-essential cmake pkg-config
    libsdl2-dev libsdl2-mixer-dev libglm-dev libbullet-dev libsqlite3-dev libstb-dev
    fonts-dejavu-core libgles-dev libegl-dev libgl1-mesa-dri xvfb xauth
    libgtest-dev libgmock-dev googletest libbenchmark-dev clang-format)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
