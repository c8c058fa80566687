#!/bin/bash
# Start-up and memory of Quorble against two floors, side by side under Xvfb, on a quiet machine
# only: the bare reference window, and the same window making one HTTPS GET through Qt to the maker's
# version address (bare_fetch), the least a program that must fetch at start can cost.
#
#   bench/run-benchmarks.sh [--runs N] [--settle SECONDS] [--quorble PATH] [--quorble-default PATH]
#                           [--tools DIR] [--busy-ok]
#
# --quorble: a Quorble built with its maker's server on loopback, for the refused and stalled states:
#     cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORBLE_BUILD_TESTS=OFF \
#           -DQUORBLE_MAKER_URL=https://127.0.0.1:47391
#     ninja -C build-bench -j2 quorble
#   (default build-bench/quorble). The port is read from that build's CMakeCache.txt.
# --quorble-default: a Quorble built with its real maker address (default build/quorble), for the
#   default state. It runs in a network namespace of its own with no interface up, so its requests
#   fail at once and nothing leaves the machine; the bare window runs the same way. Without
#   namespaces (unshare -n) that state is skipped, never run in the open.
# --tools: the bench folder of a normal build (default build/bench): quorble_bare,
#   quorble_bare_fetch, quorble_stallserver, bench_eventloop.
# --busy-ok: measure even when the 1-minute load average is 1.0 or more; every row is then marked as
#   no result. Without it the script refuses a busy machine (exit 3), checked before each state.
#
# States: refused (nothing listens on the maker's loopback port), stalled (a server accepts and never
# answers), default (the real address, no network). In each the three programs run in turn N times
# (at least 9), the order rotating every round. Time to window: from just before the process starts
# until xdotool sees a visible window of that process (polled every 5 ms, the same for both programs).
# Peak memory: maximum resident set size from /usr/bin/time -v, the process being terminated
# --settle seconds after its window appeared. Quorble starts as on a first start every time: a scratch
# copy with no settings file, no data file and no lock left by the previous run.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=bench/bench-lib.sh
. "$here/bench-lib.sh"

runs=9
settle=2
quorble=build-bench/quorble
quorble_default=build/quorble
tools=build/bench
busy_ok=0
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs=$2; shift 2 ;;
        --settle) settle=$2; shift 2 ;;
        --quorble) quorble=$2; shift 2 ;;
        --quorble-default) quorble_default=$2; shift 2 ;;
        --tools) tools=$2; shift 2 ;;
        --busy-ok) busy_ok=1; shift ;;
        *) echo "unknown option: $1" >&2; exit 2 ;;
    esac
done
if (( runs < 9 )) && [ "$busy_ok" != 1 ]; then
    echo "refusing $runs runs: at least 9 are needed for a median and quartiles that mean something" \
        "(fewer only with --busy-ok, to try the tools out)" >&2
    exit 2
fi
load_start=$(bench_load)
bench_check_load "at the start"

bare=$tools/quorble_bare
barefetch=$tools/quorble_bare_fetch
stallserver=$tools/quorble_stallserver
eventloop=$tools/bench_eventloop
for f in "$quorble" "$bare" "$barefetch" "$stallserver" "$eventloop"; do
    [ -x "$f" ] || { echo "missing program: $f" >&2; exit 1; }
done
url=$(bench_maker_url "$quorble")
case "$url" in
    https://127.0.0.1:*) port=${url##*:} ;;
    *) echo "$quorble does not point at loopback (QUORBLE_MAKER_URL=$url)" >&2; exit 1 ;;
esac

states="refused stalled"
default_note=
if ! isolation=$(bench_isolation); then
    default_note="default address skipped: no network namespace could be made (unshare -n), and a run in the open would reach the internet"
elif [ ! -x "$quorble_default" ]; then
    default_note="default address skipped: no program at $quorble_default"
else
    default_url=$(bench_maker_url "$quorble_default")
    case "$default_url" in
        https://127.0.0.1:*) default_note="default address skipped: $quorble_default points at loopback ($default_url)" ;;
        *) states="$states default" ;;
    esac
fi

work=$(mktemp -d)
xvfb_pid=
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

[ "$busy" = 1 ] && bench_busy_banner
bench_start_display

# Quorble keeps its files next to the executable; a copy in the scratch folder starts fresh each run.
mkdir -p "$work/quorble" "$work/quorble-default"
cp "$quorble" "$work/quorble/quorble"
[[ " $states " == *" default "* ]] && cp "$quorble_default" "$work/quorble-default/quorble"

start_stalled_server() {
    "$stallserver" "$port" >"$work/server.out" &
    server_pid=$!
    for _ in $(seq 200); do
        grep -q listening "$work/server.out" 2>/dev/null && return
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.02
    done
    echo "stalled server did not start" >&2; exit 1
}
stop_server() {
    if [ -n "$server_pid" ]; then kill "$server_pid"; wait "$server_pid" 2>/dev/null || true; server_pid=; fi
}

# run_state_once STATE WHICH -> "MICROSECONDS KB"
run_state_once() {
    local dir=$work/quorble wrapper=()
    # shellcheck disable=SC2206 # the isolation command is two words
    if [ "$1" = default ]; then dir=$work/quorble-default; wrapper=($isolation); fi
    if [ "$2" = bare ]; then
        bench_run_once "$bare" "${wrapper[@]}"
    elif [ "$2" = barefetch ]; then
        local fetch_url="https://127.0.0.1:$port/apps/quorble/version.php"
        [ "$1" = default ] && fetch_url="$default_url/apps/quorble/version.php"
        bench_run_once "$barefetch" "${wrapper[@]}" env "QUORBLE_BENCH_FETCH_URL=$fetch_url"
    else
        rm -f "$dir/quorble.ini" "$dir/searchesdata.spbd" "$dir/quorble.lock"
        bench_run_once "$dir/quorble" "${wrapper[@]}"
    fi
}

echo "# Quorble $quorble (default address: $quorble_default) against $bare and $barefetch"
echo "# $runs runs each, settle ${settle}s, display $display, 1-minute load average at the start $load_start"
[ -n "$default_note" ] && echo "# $default_note"
for state in $states; do
    bench_check_load "before the $state state"
    [ "$state" = stalled ] && start_stalled_server
    # Warm the file cache once for each program, the way this state runs it.
    run_state_once "$state" bare >/dev/null
    run_state_once "$state" barefetch >/dev/null
    run_state_once "$state" quorble >/dev/null
    : >"$work/bare.$state"; : >"$work/barefetch.$state"; : >"$work/quorble.$state"
    for round in $(seq "$runs"); do
        case $((round % 3)) in
            1) order="bare barefetch quorble" ;;
            2) order="barefetch quorble bare" ;;
            *) order="quorble bare barefetch" ;;
        esac
        for which in $order; do
            run_state_once "$state" "$which" >>"$work/$which.$state"
        done
    done
    stop_server
    echo "raw $state bare (us kB):    $(tr '\n' ' ' <"$work/bare.$state")"
    echo "raw $state bare_fetch (us kB): $(tr '\n' ' ' <"$work/barefetch.$state")"
    echo "raw $state quorble (us kB): $(tr '\n' ' ' <"$work/quorble.$state")"
done
load_end=$(bench_load)
bench_is_busy "$load_end" && bench_note_busy "$load_end"

echo
echo "1-minute load average: $load_start at the start, $load_end at the end."
echo "Each cell: median (interquartile range q1..q3 / min..max); ratios are of the medians."
echo
mark_header='' mark_rule=''
[ "$busy" = 1 ] && { mark_header=" Note |"; mark_rule="---|"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "Ratios: Quorble to the bare window / Quorble to bare_fetch."
echo
echo "| Server | Bare: window (ms) | bare_fetch: window (ms) | Quorble: window (ms) | Ratios | Bare: peak RSS (MiB) | bare_fetch: peak RSS (MiB) | Quorble: peak RSS (MiB) | Ratios |$mark_header"
echo "|---|---|---|---|---|---|---|---|---|$mark_rule"
for state in $states; do
    bt=$(cut -d' ' -f1 "$work/bare.$state" | bench_median); ft=$(cut -d' ' -f1 "$work/barefetch.$state" | bench_median)
    qt=$(cut -d' ' -f1 "$work/quorble.$state" | bench_median)
    bm=$(cut -d' ' -f2 "$work/bare.$state" | bench_median); fm=$(cut -d' ' -f2 "$work/barefetch.$state" | bench_median)
    qm=$(cut -d' ' -f2 "$work/quorble.$state" | bench_median)
    printf '| %s | %s | %s | %s | %s / %s | %s | %s | %s | %s / %s |%s\n' "$state" \
        "$(cut -d' ' -f1 "$work/bare.$state" | bench_cell 1000)" \
        "$(cut -d' ' -f1 "$work/barefetch.$state" | bench_cell 1000)" \
        "$(cut -d' ' -f1 "$work/quorble.$state" | bench_cell 1000)" \
        "$(ratio "$qt" "$bt")" "$(ratio "$qt" "$ft")" \
        "$(cut -d' ' -f2 "$work/bare.$state" | bench_cell 1024)" \
        "$(cut -d' ' -f2 "$work/barefetch.$state" | bench_cell 1024)" \
        "$(cut -d' ' -f2 "$work/quorble.$state" | bench_cell 1024)" \
        "$(ratio "$qm" "$bm")" "$(ratio "$qm" "$fm")" \
        "$(bench_row_mark)"
done
[ -n "$default_note" ] && echo "($default_note)"

echo
echo "# Event loop while the requests wait (10 ms ticks, 5 s, real windows on Xvfb)"
bench_check_load "before the event-loop runs"
"$eventloop" --duration 5000
"$eventloop" --duration 5000 --first-client-timeout 1000
"$eventloop" --refused --duration 5000
load_after=$(bench_load)
echo "1-minute load average after the event-loop runs: $load_after"
bench_is_busy "$load_after" && bench_note_busy "$load_after"
[ "$busy" = 1 ] && bench_busy_banner
exit 0
