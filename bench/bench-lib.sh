# shellcheck shell=bash
# Shared by run-benchmarks.sh and cost-table.sh (sourced, not run): the load check, a display of our
# own, one measured start, and the figures. The caller sets busy_ok (0 or 1), work (a scratch folder)
# and settle (seconds a program runs on after its window appeared).
# shellcheck disable=SC2154 # busy_ok, work and settle are the caller's

busy=0        # a load of 1.0 or more was seen: nothing measured in this run is a result
busy_load=    # the highest such load

# The 1-minute load average. QUORBLE_BENCH_LOADAVG names a file to read instead of /proc/loadavg
# (the scripts' own test gives it a busy or a quiet machine).
bench_load() {
    cut -d' ' -f1 "${QUORBLE_BENCH_LOADAVG:-/proc/loadavg}"
}

bench_is_busy() { # LOAD
    awk -v l="$1" 'BEGIN { exit !(l >= 1.0) }'
}

bench_note_busy() { # LOAD
    busy=1
    if [ -z "$busy_load" ] || awk -v l="$1" -v m="$busy_load" 'BEGIN { exit !(l > m) }'; then busy_load=$1; fi
}

bench_busy_banner() {
    echo "!!!!!! BUSY MACHINE (1-minute load average up to $busy_load): the figures below and above are NOT results !!!!!!"
}

# bench_check_load WHEN: before measuring. On a busy machine (load 1.0 or more) other work slows the
# programs unevenly, so this refuses (exit 3) unless busy_ok=1, which marks the run as busy instead.
bench_check_load() {
    local load
    load=$(bench_load)
    bench_is_busy "$load" || return 0
    if [ "$busy_ok" = 1 ]; then
        bench_note_busy "$load"
        echo "!!!!!! BUSY MACHINE: 1-minute load average $load $1; nothing measured now is a result !!!!!!"
        return 0
    fi
    echo "refusing to measure: the 1-minute load average is $load $1; it must be under 1.0, or other work" \
        "slows the programs unevenly. Wait for a quiet machine, or pass --busy-ok to try the tools out" \
        "(the figures are then marked as no result)." >&2
    exit 3
}

# What a table row says on a busy machine; empty otherwise.
bench_row_mark() {
    [ "$busy" = 1 ] && echo " BUSY MACHINE (load $busy_load): not a result |"
    return 0
}

# bench_quantiles: sorted numbers on standard input -> "median q1 q3 min max". Quartiles by linear
# interpolation between the nearest ranks (the usual spreadsheet rule).
bench_quantiles() {
    sort -g | awk '
        function q(p,   h, lo) { h = (NR - 1) * p + 1; lo = int(h); return lo >= NR ? a[NR] : a[lo] + (h - lo) * (a[lo + 1] - a[lo]) }
        { a[NR] = $1 }
        END { if (NR == 0) { print "nan nan nan nan nan"; exit } print q(0.5), q(0.25), q(0.75), a[1], a[NR] }'
}

# bench_cell DIVISOR: numbers on standard input -> "median (q1..q3 / min..max)", each divided by DIVISOR.
bench_cell() {
    bench_quantiles | awk -v d="$1" '{ printf "%.1f (%.1f..%.1f / %.1f..%.1f)", $1 / d, $2 / d, $3 / d, $4 / d, $5 / d }'
}

bench_median() {
    bench_quantiles | cut -d' ' -f1
}

# A display of our own; sets DISPLAY and xvfb_pid (the caller's clean-up ends it).
bench_start_display() {
    local n
    display=
    for n in $(seq 90 140); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=:$n; break; fi
    done
    [ -n "$display" ] || { echo "no free X display" >&2; exit 1; }
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    # shellcheck disable=SC2034 # the caller's clean-up ends it
    xvfb_pid=$!
    export DISPLAY=$display QT_QPA_PLATFORM=xcb
    for _ in $(seq 200); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
    xdotool getdisplaygeometry >/dev/null
}

# The command that starts a program in a network namespace of its own, where nothing it sends can
# leave the machine (no interface is up, not even loopback): root needs no user namespace, others do.
# Fails when neither can be made.
bench_isolation() {
    if unshare -n true 2>/dev/null; then
        echo "unshare -n"
    elif unshare -rn true 2>/dev/null; then
        echo "unshare -rn"
    else
        return 1
    fi
}

# bench_run_once PROGRAM [WRAPPER...] -> prints "MICROSECONDS KB". WRAPPER (for example `unshare -n`
# or `env NAME=VALUE`) must exec the program, so that it keeps the process id /usr/bin/time starts.
# Time to window: from just before the process starts until xdotool sees a visible window of that
# process (polled every 5 ms). Peak memory: maximum resident set size from /usr/bin/time -v, the
# process being terminated $settle seconds after its window appeared.
bench_run_once() {
    for _ in 1 2 3; do
        bench_try_once "$@" && return 0
        [ $? = 75 ] || exit 1
        # The display turned the program away (the X server's queue of new connections was full):
        # that start measured nothing, so it is made again, and said so.
        echo "$1 could not connect to the display; starting it again" >&2
        sleep 0.5
    done
    echo "$1 could not connect to the display three times" >&2
    exit 1
}

bench_try_once() {
    local program=$1 t0 t1 pid child='' kb
    shift
    t0=$(date +%s%N)
    /usr/bin/time -v -o "$work/time.txt" "$@" "$program" >"$work/program.out" 2>&1 &
    pid=$!
    while [ -z "$child" ]; do child=$(pgrep -P "$pid" || true); done
    until xdotool search --onlyvisible --pid "$child" >/dev/null 2>&1; do
        if ! kill -0 "$child" 2>/dev/null; then
            wait "$pid" 2>/dev/null || true
            grep -q "could not connect to display" "$work/program.out" && return 75
            echo "$program ended before its window appeared:" >&2
            cat "$work/program.out" "$work/time.txt" >&2
            exit 1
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

# The maker address a build was configured with (empty when its CMakeCache.txt is not beside it).
bench_maker_url() {
    sed -n 's/^QUORBLE_MAKER_URL:STRING=//p' "$(dirname "$1")/CMakeCache.txt" 2>/dev/null || true
}
