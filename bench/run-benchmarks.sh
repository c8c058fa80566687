#!/bin/bash
# Start-up and memory of Quorble against the bare reference window, side by side under Xvfb.
#
#   bench/run-benchmarks.sh [--runs N] [--settle SECONDS] [--quorble PATH] [--tools DIR]
#
# --quorble: a Quorble built with its maker's server on loopback, for example
#     cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORBLE_BUILD_TESTS=OFF \
#           -DQUORBLE_MAKER_URL=https://127.0.0.1:47391
#     ninja -C build-bench -j2 quorble
#   (default build-bench/quorble). The port is read from that build's CMakeCache.txt.
# --tools: the bench folder of a normal build (default build/bench): quorble_bare,
#   quorble_stallserver, bench_eventloop.
#
# For each server state (refused: nothing listens on the port; stalled: a server accepts and never
# answers) the two programs run alternately N times each, the order swapping every round. Time to
# window: from just before the process starts until xdotool sees a visible window of that process
# (polled every 5 ms, the same for both programs). Peak memory: maximum resident set size from
# /usr/bin/time -v, the process being terminated --settle seconds after its window appeared.
set -euo pipefail

runs=7
settle=2
quorble=build-bench/quorble
tools=build/bench
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs=$2; shift 2 ;;
        --settle) settle=$2; shift 2 ;;
        --quorble) quorble=$2; shift 2 ;;
        --tools) tools=$2; shift 2 ;;
        *) echo "unknown option: $1" >&2; exit 2 ;;
    esac
done

bare=$tools/quorble_bare
stallserver=$tools/quorble_stallserver
eventloop=$tools/bench_eventloop
for f in "$quorble" "$bare" "$stallserver" "$eventloop"; do
    [ -x "$f" ] || { echo "missing program: $f" >&2; exit 1; }
done
url=$(sed -n 's/^QUORBLE_MAKER_URL:STRING=//p' "$(dirname "$quorble")/CMakeCache.txt")
case "$url" in
    https://127.0.0.1:*) port=${url##*:} ;;
    *) echo "$quorble does not point at loopback (QUORBLE_MAKER_URL=$url)" >&2; exit 1 ;;
esac

work=$(mktemp -d)
xvfb_pid=
server_pid=
cleanup() {
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own.
display=
for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=:$n; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display QT_QPA_PLATFORM=xcb
for _ in $(seq 200); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
xdotool getdisplaygeometry >/dev/null

# Quorble keeps its files next to the executable; a copy in the scratch folder starts fresh each run.
mkdir -p "$work/quorble"
cp "$quorble" "$work/quorble/quorble"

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

# run_once PROGRAM -> prints "MS KB"
run_once() {
    local program=$1 t0 t1 pid child= kb
    rm -f "$work/quorble/quorble.ini" "$work/quorble/searchesdata.spbd"
    t0=$(date +%s%N)
    /usr/bin/time -v -o "$work/time.txt" "$program" >/dev/null 2>&1 &
    pid=$!
    while [ -z "$child" ]; do child=$(pgrep -P "$pid" || true); done
    until xdotool search --onlyvisible --pid "$child" >/dev/null 2>&1; do
        if ! kill -0 "$child" 2>/dev/null; then
            echo "$program ended before its window appeared:" >&2; cat "$work/time.txt" >&2; exit 1
        fi
        if (( ($(date +%s%N) - t0) > 30000000000 )); then echo "no window from $program" >&2; exit 1; fi
        # A short pause between polls: back-to-back X clients fill the server's connection queue,
        # and the program under test then fails to connect at all.
        sleep 0.005
    done
    t1=$(date +%s%N)
    sleep "$settle"
    kill "$child"
    wait "$pid" 2>/dev/null || true
    kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
    echo "$(( (t1 - t0) / 1000 )) $kb"
}

median() { sort -n | awk '{ a[NR] = $1 } END { if (NR % 2) print a[(NR + 1) / 2]; else print (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

# Warm the file cache once for each program.
run_once "$bare" >/dev/null
run_once "$work/quorble/quorble" >/dev/null

echo "# Quorble $quorble against $bare, $runs runs each, settle ${settle}s, display $display"
for state in refused stalled; do
    [ "$state" = stalled ] && start_stalled_server
    : >"$work/bare.$state"; : >"$work/quorble.$state"
    for round in $(seq "$runs"); do
        if (( round % 2 )); then order="bare quorble"; else order="quorble bare"; fi
        for which in $order; do
            if [ "$which" = bare ]; then program=$bare; else program=$work/quorble/quorble; fi
            run_once "$program" >>"$work/$which.$state"
        done
    done
    stop_server
    echo "raw $state bare (us kB):    $(tr '\n' ' ' <"$work/bare.$state")"
    echo "raw $state quorble (us kB): $(tr '\n' ' ' <"$work/quorble.$state")"
done

echo
echo "| Server | Bare: window (ms) | Quorble: window (ms) | Ratio | Bare: peak RSS (MiB) | Quorble: peak RSS (MiB) | Ratio |"
echo "|---|---|---|---|---|---|---|"
for state in refused stalled; do
    bt=$(cut -d' ' -f1 "$work/bare.$state" | median); qt=$(cut -d' ' -f1 "$work/quorble.$state" | median)
    bm=$(cut -d' ' -f2 "$work/bare.$state" | median); qm=$(cut -d' ' -f2 "$work/quorble.$state" | median)
    awk -v s="$state" -v bt="$bt" -v qt="$qt" -v bm="$bm" -v qm="$qm" 'BEGIN {
        printf "| %s | %.1f | %.1f | %.2f | %.1f | %.1f | %.2f |\n", s, bt / 1000, qt / 1000, qt / bt, bm / 1024, qm / 1024, qm / bm }'
done

echo
echo "# Event loop while the requests wait (10 ms ticks, 5 s, real windows on Xvfb)"
"$eventloop" --duration 5000
"$eventloop" --duration 5000 --first-client-timeout 1000
"$eventloop" --refused --duration 5000
