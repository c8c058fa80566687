#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer + UBSan) and runs each for a bounded time.
# Usage: scripts/fuzz.sh [--seconds N] [--short] [--regress] [target ...]
#   --seconds N  time per target (default 60)
#   --short      10 seconds per target
#   --regress    only replay the committed corpus (no new inputs); fast, for CI
# New inputs that widen coverage go to build-fuzz/corpus/<target>; findings to build-fuzz/findings/.
# Exit status is non-zero when any target finds a crash or a broken property.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUORBLE_FUZZ_BUILD:-$root/build-fuzz}"
seconds=60
regress=0
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) seconds="$2"; shift 2 ;;
        --short) seconds=10; shift ;;
        --regress) regress=1; shift ;;
        -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
        *) targets+=("$1"); shift ;;
    esac
done
if [ "${#targets[@]}" -eq 0 ]; then
    targets=(wholenumber version welcome textfile datafile settings escape)
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQUORBLE_FUZZ=ON -DQUORBLE_BUILD_TESTS=OFF -DQUORBLE_WERROR=OFF >/dev/null
ninja -C "$build" -j2 quorble_fuzzers

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=0
printf '%-12s %12s %8s  %s\n' target executions seconds result
for t in "${targets[@]}"; do
    bin="$build/fuzz/fuzz_$t"
    seeds="$root/fuzz/corpus/$t"
    work="$build/corpus/$t"
    findings="$build/findings/$t"
    mkdir -p "$work" "$findings"
    log="$build/findings/$t.log"
    start=$(date +%s)
    if [ "$regress" -eq 1 ]; then
        args=(-runs=0 "$seeds")
    else
        args=(-max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048
              -artifact_prefix="$findings/" -print_final_stats=1 "$work" "$seeds")
    fi
    if "$bin" "${args[@]}" >"$log" 2>&1; then result=clean; else result="FINDING (see $log)"; failed=1; fi
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    [ -n "$execs" ] || execs=$(grep -o 'Executed [0-9]* inputs\|#[0-9]*' "$log" | tail -1 | tr -dc 0-9)
    printf '%-12s %12s %8s  %s\n' "$t" "${execs:-?}" "$(( $(date +%s) - start ))" "$result"
done
exit "$failed"
