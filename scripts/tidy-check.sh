#!/usr/bin/env bash
# Runs clang-tidy with the project's checks (.clang-tidy) over every source file under src/, using the
# compile commands of a build folder (default build-test). Any finding fails it.
#   scripts/tidy-check.sh [build-dir]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build-test}"
[ -f "$build/compile_commands.json" ] || { echo "no compile_commands.json in $build" >&2; exit 1; }
runner=$(command -v run-clang-tidy-14 || command -v run-clang-tidy)
# Generated files (moc, resources) are not ours to tidy.
"$runner" -p "$build" -j 2 -quiet "$root/src/.*\.cpp$" > "$build/tidy.log" 2>&1 || {
    grep -E "(warning|error):" "$build/tidy.log" | sort -u
    echo "tidy-check: findings above (whole log: $build/tidy.log)" >&2
    exit 1
}
echo "tidy-check: clean"
