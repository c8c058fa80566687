#!/usr/bin/env bash
# Installs what building and running Quorble needs, builds the program and its sound plug-in, starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh" run "$root/build"
exec "$root/build/quorble" "$@"
