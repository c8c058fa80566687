#!/bin/bash
# Checks the benchmark scripts' own logic without measuring anything: the figures they compute and
# their refusal of a busy machine (given a load average from a file of our own).
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
busy_ok=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=bench/bench-lib.sh
. "$here/bench-lib.sh"

failed=0
passed=0
check() { # NAME EXPECTED ACTUAL
    if [ "$2" = "$3" ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL $1: expected [$2], got [$3]"
    fi
}
contains() { # NAME NEEDLE HAYSTACK
    case "$3" in
        *"$2"*) passed=$((passed + 1)) ;;
        *) failed=$((failed + 1)); echo "FAIL $1: [$2] not in [$3]" ;;
    esac
}

# Figures: median, quartiles (interpolated between ranks), extremes; the input order must not matter.
check "odd count, shuffled" "5 3 7 1 9" "$(printf '%s\n' 9 2 7 1 5 3 8 4 6 | bench_quantiles)"
check "even count" "2.5 1.75 3.25 1 4" "$(printf '%s\n' 4 1 3 2 | bench_quantiles)"
check "one value" "7 7 7 7 7" "$(echo 7 | bench_quantiles)"
check "numeric, not text order" "100 55 550 10 1000" "$(printf '%s\n' 1000 10 100 | bench_quantiles | awk '{ print $1, $2 + 0, $3 + 0, $4, $5 }')"
check "negative differences" "-1 -2 0.5 -3 2" "$(printf '%s\n' -3 -2 -1 0.5 2 | bench_quantiles | awk '{ $2 = $2 + 0; print }')"
check "cell in milliseconds" "50.0 (49.0..51.0 / 48.0..52.0)" "$(printf '%s\n' 48000 49000 50000 51000 52000 | bench_cell 1000)"

# Busy machine: rows are marked with the highest load seen.
busy=0 busy_load=
bench_note_busy 1.20; bench_note_busy 2.50; bench_note_busy 1.70
check "busy mark" " BUSY MACHINE (load 2.50): not a result |" "$(bench_row_mark)"
busy=0 busy_load=
check "quiet: no mark" "" "$(bench_row_mark)"

# The scripts refuse a load of 1.0 or more, and too few runs, before they need any program.
echo "1.00 0.80 0.70 1/100 1" >"$work/busy"
echo "0.99 0.80 0.70 1/100 1" >"$work/quiet"
echo "2.50 0.80 0.70 1/100 1" >"$work/verybusy"
for script in run-benchmarks.sh cost-table.sh; do
    out=$(QUORBLE_BENCH_LOADAVG=$work/busy "$here/$script" --quorble /nonexistent 2>&1); rc=$?
    check "$script: busy refused" 3 "$rc"
    contains "$script: names the load" "load average is 1.00" "$out"
    out=$(QUORBLE_BENCH_LOADAVG=$work/quiet "$here/$script" --quorble /nonexistent 2>&1); rc=$?
    check "$script: quiet passes the load check" 1 "$rc"
    contains "$script: then misses the program" "missing program: /nonexistent" "$out"
    out=$(QUORBLE_BENCH_LOADAVG=$work/verybusy "$here/$script" --busy-ok --runs 3 --quorble /nonexistent 2>&1); rc=$?
    check "$script: --busy-ok measures anyway" 1 "$rc"
    contains "$script: --busy-ok warns" "BUSY MACHINE: 1-minute load average 2.50" "$out"
    out=$(QUORBLE_BENCH_LOADAVG=$work/quiet "$here/$script" --runs 8 --quorble /nonexistent 2>&1); rc=$?
    check "$script: fewer than 9 runs refused" 2 "$rc"
    contains "$script: says why" "at least 9" "$out"
done

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
