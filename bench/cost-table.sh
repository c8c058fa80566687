#!/bin/bash
# What each start-up ingredient costs: the full program against the same program with one ingredient
# left out, under Xvfb, on a quiet machine only. Prints a markdown table.
#
#   bench/cost-table.sh [--runs N] [--settle SECONDS] [--quorble PATH] [--stalled] [--returning]
#                       [--busy-ok]
#
# --quorble: a benchmark build, whose start-up honours QUORBLE_BENCH_OFF (default
#   build-bench-switches/quorble):
#     cmake -S . -B build-bench-switches -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORBLE_BUILD_TESTS=OFF \
#           -DQUORBLE_BENCH_SWITCHES=ON -DQUORBLE_MAKER_URL=https://127.0.0.1:47391
#     ninja -C build-bench-switches -j2 quorble
#   With a maker address on loopback the server state is "refused" (nothing listens there), or
#   "stalled" with --stalled (the stall server from --tools). With its real address the program runs
#   in a network namespace of its own with no interface up (the "default" state): nothing leaves the
#   machine.
# --tools: the bench folder of a normal build, for quorble_stallserver (default build/bench).
# --returning: every start finds a settings file and a data file, as a returning user's does; by
#   default every start is a first start (neither file there), as run-benchmarks.sh measures.
# --busy-ok: as in run-benchmarks.sh: measure on a busy machine, with every row marked as no result.
#
# Each round starts every variant once, in an order that rotates from round to round; the saving of
# an ingredient is taken round by round (full start minus the start without it), and the table gives
# the median of those differences with their interquartile range and extremes.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=bench/bench-lib.sh
. "$here/bench-lib.sh"

runs=9
settle=2
quorble=build-bench-switches/quorble
tools=build/bench
stalled=0
returning=0
busy_ok=0
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs=$2; shift 2 ;;
        --settle) settle=$2; shift 2 ;;
        --quorble) quorble=$2; shift 2 ;;
        --tools) tools=$2; shift 2 ;;
        --stalled) stalled=1; shift ;;
        --returning) returning=1; shift ;;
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

[ -x "$quorble" ] || { echo "missing program: $quorble" >&2; exit 1; }
if ! grep -q '^QUORBLE_BENCH_SWITCHES:BOOL=ON' "$(dirname "$quorble")/CMakeCache.txt" 2>/dev/null; then
    echo "$quorble is not a benchmark build (configure it with -DQUORBLE_BENCH_SWITCHES=ON)" >&2
    exit 1
fi
url=$(bench_maker_url "$quorble")
wrapper=()
case "$url" in
    https://127.0.0.1:*)
        port=${url##*:}
        if [ "$stalled" = 1 ]; then state=stalled; else state=refused; fi ;;
    *)
        [ "$stalled" = 1 ] && { echo "--stalled needs a build whose maker address is on loopback" >&2; exit 2; }
        isolation=$(bench_isolation) || {
            echo "$quorble has the real maker address ($url) and no network namespace can be made (unshare -n):" \
                "a run in the open would reach the internet, so none is made" >&2
            exit 1
        }
        state=default
        # shellcheck disable=SC2206 # the isolation command is two words
        wrapper=($isolation) ;;
esac
if [ "$state" = stalled ]; then
    stallserver=$tools/quorble_stallserver
    [ -x "$stallserver" ] || { echo "missing program: $stallserver" >&2; exit 1; }
fi

switchable="windows settings darkstyle fonts icons network"
variants="full $switchable all"
[ "$returning" = 1 ] || variants="full windows settings firststart darkstyle fonts icons network all"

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
dir=$work/quorble
mkdir -p "$dir"
cp "$quorble" "$dir/quorble"

if [ "$state" = stalled ]; then
    "$stallserver" "$port" >"$work/server.out" &
    server_pid=$!
    for _ in $(seq 200); do
        grep -q listening "$work/server.out" 2>/dev/null && break
        sleep 0.02
    done
    grep -q listening "$work/server.out" || { echo "stalled server did not start" >&2; exit 1; }
fi

# What a returning start finds: the data file the program itself writes on a first start, and a
# settings file with every setting.
rm -f "$dir/quorble.ini" "$dir/searchesdata.spbd" "$dir/quorble.lock"
bench_run_once "$dir/quorble" "${wrapper[@]}" >/dev/null # also warms the file cache
[ -s "$dir/searchesdata.spbd" ] || { echo "the first start wrote no data file" >&2; exit 1; }
cp "$dir/searchesdata.spbd" "$work/seed.spbd"
printf '[SETTINGS]\r\nActivationDelayEdit=3\r\nOnceCBX=0\r\nPulsateCBX=1\r\nPulseDelayEdit=1\r\nMessageEdit=(1) New message\r\nRedirectEdit=\r\nEnableSoundCBX=1\r\nVolumeCB=8\r\nSoundCB=0\r\nRepeatCB=3\r\nSoundDelayEdit=30\r\nCustomSoundEdit=\r\nWorkingDir=%s/\r\n' \
    "$dir" >"$work/seed.ini"

off_list() { # VARIANT -> the value of QUORBLE_BENCH_OFF
    case "$1" in
        full | firststart) echo "" ;;
        all) echo "${switchable// /,}" ;;
        *) echo "$1" ;;
    esac
}

run_variant() { # VARIANT -> "MICROSECONDS KB"
    rm -f "$dir/quorble.ini" "$dir/searchesdata.spbd" "$dir/quorble.lock"
    if [ "$returning" = 1 ]; then
        cp "$work/seed.ini" "$dir/quorble.ini"
        cp "$work/seed.spbd" "$dir/searchesdata.spbd"
    elif [ "$1" = firststart ]; then
        # The first-start file is already there: the start reads it back instead of writing it.
        cp "$work/seed.spbd" "$dir/searchesdata.spbd"
    fi
    bench_run_once "$dir/quorble" "${wrapper[@]}" env "QUORBLE_BENCH_OFF=$(off_list "$1")"
}

read -r -a order <<<"$variants"
count=${#order[@]}
echo "# $quorble, state $state ($url), $( [ "$returning" = 1 ] && echo "returning start" || echo "first start" )"
echo "# $runs rounds of $count variants, settle ${settle}s, display $display, 1-minute load average at the start $load_start"
bench_check_load "before the first round"
for v in $variants; do : >"$work/$v.txt"; done
for round in $(seq "$runs"); do
    # Each round begins one variant later, so every variant takes every place in turn.
    for i in $(seq 0 $((count - 1))); do
        v=${order[$(( (i + round) % count ))]}
        run_variant "$v" >>"$work/$v.txt"
    done
done
for v in $variants; do echo "raw $v (us kB): $(tr '\n' ' ' <"$work/$v.txt")"; done
load_end=$(bench_load)
bench_is_busy "$load_end" && bench_note_busy "$load_end"

note() {
    case "$1" in
        windows) echo "The dialogs are made on first use, so what is left of their start-up work is reading (or, on a first start, writing) the data file: that is left out." ;;
        settings)
            if [ "$returning" = 1 ]; then echo "The settings file is not read (the windows are told a path in an empty folder)."
            else echo "A first start has no settings file: only looking for it is saved. See --returning."; fi ;;
        firststart) echo "Cannot be left out at start-up (writing the defaults is part of reading the data file at start); measured instead as a start that finds the data file already there, so writing the defaults is replaced by reading them." ;;
        darkstyle) echo "No Fusion focus-ring style and no dark palette; the text face substitutions stay." ;;
        fonts) echo "The application's default font instead of Verdana's nearest match, and no substitutions." ;;
        icons) echo "No built-in icon or picture: the program's PNG files are unregistered before the windows are made, so every icon comes out empty." ;;
        network)
            case "$state" in
                refused) echo "No request at all; in this state that includes the second web client, which the first client's refusal starts." ;;
                stalled) echo "No request at all (the stalled server keeps the first client waiting past the settle time, so the second client never starts here)." ;;
                *) echo "No request at all; without a network the requests fail at once anyway." ;;
            esac ;;
        all) echo "Every ingredient above that can be switched off, together." ;;
    esac
}

echo
echo "1-minute load average: $load_start at the start, $load_end at the end."
echo "Saved: full start minus the start without the ingredient, round by round; median (interquartile range q1..q3 / min..max)."
echo
mark_header='' mark_rule=''
[ "$busy" = 1 ] && { mark_header=" Note |"; mark_rule="---|"; }
echo "| Ingredient left out | Window: ms saved | Peak RSS: MiB saved | What was left out |$mark_header"
echo "|---|---|---|---|$mark_rule"
printf '| (none: the full start) | %s ms to the window | %s MiB peak | |%s\n' \
    "$(cut -d' ' -f1 "$work/full.txt" | bench_cell 1000)" "$(cut -d' ' -f2 "$work/full.txt" | bench_cell 1024)" \
    "$(bench_row_mark)"
for v in $variants; do
    [ "$v" = full ] && continue
    printf '| %s | %s | %s | %s |%s\n' "$v" \
        "$(paste -d' ' "$work/full.txt" "$work/$v.txt" | awk '{ print $1 - $3 }' | bench_cell 1000)" \
        "$(paste -d' ' "$work/full.txt" "$work/$v.txt" | awk '{ print $2 - $4 }' | bench_cell 1024)" \
        "$(note "$v")" "$(bench_row_mark)"
done
[ "$returning" = 1 ] && printf '| firststart | n/a | n/a | A returning start writes no first-start file. |%s\n' "$(bench_row_mark)"
[ "$busy" = 1 ] && bench_busy_banner
exit 0
