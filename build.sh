#!/usr/bin/env bash
# Sets up, builds, and then starts the game (./build.sh start) or runs every test (./build.sh test),
# the second time in a checked build (build-san).
# Safe to run again: it installs and rebuilds only what is missing or changed.
set -euo pipefail
cd "$(dirname "$0")"

ziel=${1:-start}
case "$ziel" in start | test) ;; *) echo "usage: $0 start|test" >&2; exit 2 ;; esac

pakete=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-wayland libgl-dev libpulse-dev
        libgtest-dev libbenchmark-dev libxcb1-dev libxcb-xtest0-dev libxcb-shape0-dev
        libxcb-shm0-dev libx11-dev
        fonts-liberation dpkg-dev lld)
# The tests also need the X server, the window managers and the compositor they run the
# program under, a private sound server, the validators and the package checker; the checked
# build (build-san) uses clang and its sanitizer runtimes.
[ "$ziel" = test ] && pakete+=(xvfb openbox xdotool x11-utils imagemagick
        xfwm4 dbus metacity icewm fluxbox weston xwayland
        pulseaudio pulseaudio-utils desktop-file-utils appstream lintian clang libclang-rt-dev)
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

# konfigurieren folder options...: sets a build folder up once; CI gives its options each time.
konfigurieren() {
    local ordner=$1
    shift
    if [ ! -f "$ordner/build.ninja" ] || [ "${CI:-}" = true ]; then
        cmake -S . -B "$ordner" -G Ninja "$@"
    fi
}
# Every core this process may run on (as taskset allows), whatever OpenMP's limits say: the
# builds and the tests use them all.
kerne=$(env -u OMP_NUM_THREADS -u OMP_THREAD_LIMIT nproc)
pruefen() {
    ctest --test-dir "$1" --output-on-failure -j "$kerne" --timeout 300 "${@:2}"
}

# CI builds from scratch, the sources in batches (ZELVOR_UNITY), which is quicker; elsewhere
# each file compiles on its own and the compile commands name every file, for the editor.
ci=()
[ "${CI:-}" = true ] && ci=(-DZELVOR_UNITY=ON)
normal=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "${ci[@]}")
# CI also compares the generator's output with the committed resources byte for byte.
[ "${CI:-}" = true ] && normal+=(-DZELVOR_GENERATOR_TEST=ON)
konfigurieren build "${normal[@]}"
cmake --build build -j "$kerne"
[ "$ziel" = test ] || exec build/Zelvor

pruefen build
# The same suites once more with AddressSanitizer, UBSan and the standard library's checks,
# in a folder of their own; tests that run the built program are left to the normal build.
konfigurieren build-san -DZELVOR_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++ "${ci[@]}"
cmake --build build-san -j "$kerne"
pruefen build-san -LE programm
