#!/usr/bin/env bash
# Sets up, builds, and then starts the game (./build.sh start) or runs every test (./build.sh test).
# Safe to run again: it installs and rebuilds only what is missing or changed.
set -euo pipefail
cd "$(dirname "$0")"

ziel=${1:-start}
case "$ziel" in start | test) ;; *) echo "usage: $0 start|test" >&2; exit 2 ;; esac

pakete=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev libgl-dev libpulse-dev
        libgtest-dev libbenchmark-dev fonts-liberation
        xvfb openbox xdotool x11-utils imagemagick
        pulseaudio pulseaudio-utils desktop-file-utils appstream dpkg-dev)
fehlend=()
for p in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done
if [ ${#fehlend[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
    else
        echo "Missing packages. Please run:"
        echo "  sudo apt-get install -y ${fehlend[*]}"
        exit 1
    fi
fi

[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"

if [ "$ziel" = test ]; then
    exec ctest --test-dir build --output-on-failure -j "$(nproc)" --timeout 300
fi
exec build/Zelvor
