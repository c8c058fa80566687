#!/usr/bin/env bash
# Sets up the machine, builds Quorble with warnings as errors and runs the whole test suite.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-test"

QUORBLE_CMAKE_ARGS="-DQUORBLE_WERROR=ON ${QUORBLE_CMAKE_ARGS:-}" "$root/scripts/setup.sh" "$build"

# The browser tests drive Debian's Chromium through playwright-core, installed from the lock file.
if [ -f "$root/tests/browser/package-lock.json" ]; then
    if [ ! -d "$root/tests/browser/node_modules/playwright-core" ] \
        || ! cmp -s "$root/tests/browser/package-lock.json" "$root/tests/browser/node_modules/.quorble-lock"; then
        (cd "$root/tests/browser" && npm ci --no-audit --no-fund \
            && cp package-lock.json node_modules/.quorble-lock)
    fi
fi

cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 600
