#!/usr/bin/env bash
# Fails when a C++ file of the project is not in its format (.clang-format): every .cpp and .h under
# src/, tests/, bench/, fuzz/ and packaging/. To fix: clang-format -i on the files it names.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
mapfile -t files < <(find src tests bench fuzz packaging -path tests/browser/node_modules -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
clang-format --dry-run -Werror "${files[@]}"
echo "format-check: ${#files[@]} files in the project's format"
