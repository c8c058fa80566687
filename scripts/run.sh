#!/usr/bin/env bash
# Sets up the machine, builds and starts Quorble.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" "$root/build"
exec "$root/build/quorble" "$@"
