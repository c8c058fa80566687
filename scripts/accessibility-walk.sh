#!/usr/bin/env bash
# Walks the running program's windows as a screen reader sees them, on a virtual screen with its own
# session bus and accessibility bus. Usage: scripts/accessibility-walk.sh [path/to/quorble]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
program="${1:-$root/build/quorble}"
exec xvfb-run -a -s "-screen 0 1400x1000x24" dbus-run-session -- /usr/bin/python3 "$root/scripts/accessibility-walk.py" "$program"
