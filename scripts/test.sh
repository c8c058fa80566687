#!/usr/bin/env bash
# Sets up the machine, builds Quorble with warnings as errors and runs the whole test suite.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-test"

QUORBLE_CMAKE_ARGS="-DQUORBLE_WERROR=ON ${QUORBLE_CMAKE_ARGS:-}" "$root/scripts/setup.sh" test "$build"

# The browser tests drive Debian's Chromium, Firefox ESR and WebKitGTK through the npm packages of
# the lock file. node_modules keeps a copy of the lock it was installed from, written only after a
# complete install: whenever the lock differs from it (or it is missing), install afresh.
if [ -f "$root/tests/browser/package-lock.json" ]; then
    if ! cmp -s "$root/tests/browser/package-lock.json" "$root/tests/browser/node_modules/.quorble-lock"; then
        (cd "$root/tests/browser" && npm ci --no-audit --no-fund \
            && cp package-lock.json node_modules/.quorble-lock)
    fi
fi

# The code as the build keeps it: every file in the project's format, clang-tidy's checks clean.
"$root/scripts/format-check.sh"

cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 600

"$root/scripts/tidy-check.sh" "$build"

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer, in a tree of its own. Tests
# labelled "nosanitize" (a browser driven from outside the process) do not apply there.
if [ "${QUORBLE_SKIP_SANITIZE:-0}" != 1 ]; then
    asan="$root/build-asan"
    cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORBLE_SANITIZE=ON -DQUORBLE_WERROR=ON
    ninja -C "$asan" -j2

    # The committed fuzz inputs, replayed once each (new fuzzing is scripts/fuzz.sh's job).
    if command -v clang++ >/dev/null 2>&1; then
        "$root/scripts/fuzz.sh" --regress
    fi

    cd "$asan"
    ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2 --timeout 900 -LE nosanitize
fi
