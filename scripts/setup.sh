#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine and builds Quorble.
# Usage: scripts/setup.sh run|test [build-dir]    (default build dir: build)
#   run   what building and running the program needs; builds the program and its sound plug-in
#   test  also the test, browser and fuzzing tools; builds everything
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
mode="${1:-}"
case "$mode" in
    run | test) ;;
    *) echo "usage: $0 run|test [build-dir]" >&2; exit 2 ;;
esac
build="${2:-$root/build}"

# Building and running: compiler and build tools, Qt with its TLS, image and sound back-ends, Qt's
# own translations (its standard buttons and dialogs in the user's language), and the font the
# windows are laid out for.
run_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev qt6-l10n-tools qt6-tools-dev
    qt6-image-formats-plugins qt6-qpa-plugins libqt6svg6 libgl-dev qt6-translations-l10n
    libssl-dev openssl
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
    fonts-dejavu-core
)

# Testing: a virtual screen and its tools, the accessibility bus, the desktop-file validators, clang for the fuzzers and
# the sanitizers' runtime, clang-format and clang-tidy for the code checks, and the browsers the
# generated script is tested in.
test_packages=(
    xvfb xauth xdotool imagemagick desktop-file-utils appstream
    # scripts/accessibility-walk.sh: the accessibility bus and its Python client.
    at-spi2-core gir1.2-atspi-2.0 python3-gi dbus
    clang libclang-rt-14-dev clang-format clang-tidy
    nodejs npm chromium
    # The browser tests' other engines: Firefox ESR, and WebKitGTK's WebDriver with the MiniBrowser
    # that libwebkit2gtk-4.1-0 ships in /usr/lib/x86_64-linux-gnu/webkit2gtk-4.1.
    firefox-esr webkit2gtk-driver libwebkit2gtk-4.1-0
)

packages=("${run_packages[@]}")
[ "$mode" = test ] && packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
    # npm ships with the nodejs build some machines carry; do not fight it.
    if [ "$p" = npm ] && command -v npm >/dev/null 2>&1; then continue; fi
    if [ "$p" = nodejs ] && command -v node >/dev/null 2>&1; then continue; fi
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if [ "$mode" = run ]; then
    # No tests or benchmarks: the window is what the user is waiting for.
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORBLE_BUILD_TESTS=OFF ${QUORBLE_CMAKE_ARGS:-}
    ninja -C "$build" -j2 quorble quorble_sound
else
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release ${QUORBLE_CMAKE_ARGS:-}
    ninja -C "$build" -j2
fi
