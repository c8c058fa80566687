#!/usr/bin/env bash
# Refreshes every translations/quorble_<language>.ts from the texts under src/: texts that are new or
# changed come in unfinished, texts no longer in the sources go. Run it after changing or merging
# texts, translate what is unfinished (linguist translations/quorble_de.ts), and commit the .ts files;
# tst_translationfiles names every message still unfinished.
# Usage: scripts/update-translations.sh [--into DIR]
#   --into DIR   refresh copies of the .ts files in DIR and leave translations/ alone
# LUPDATE names the lupdate to run (default: Qt 6's, as qtpaths6 finds it).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

into=""
case "${1:-}" in
    "") ;;
    --into) [ -n "${2:-}" ] || { echo "usage: $0 [--into DIR]" >&2; exit 2; }; into="$2" ;;
    *) echo "usage: $0 [--into DIR]" >&2; exit 2 ;;
esac

lupdate="${LUPDATE:-}"
if [ -z "$lupdate" ]; then
    bins="$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)"
    lupdate="$bins/lupdate"
fi
[ -x "$lupdate" ] || { echo "$0: no lupdate at $lupdate (Debian package qt6-l10n-tools)" >&2; exit 1; }

mapfile -t files < <(find "$root/translations" -maxdepth 1 -name 'quorble_*.ts' | sort)
[ "${#files[@]}" -gt 0 ] || { echo "$0: no translations/quorble_*.ts" >&2; exit 1; }
if [ -n "$into" ]; then
    mkdir -p "$into"
    cp "${files[@]}" "$into/"
    files=("${files[@]/#$root\/translations/$into}")
fi

# English is the language of the sources. Locations are kept relative, so a moved line changes one
# number in the file and not its path.
cd "$root"
"$lupdate" -no-obsolete -locations relative -source-language en src -ts "${files[@]}"

for f in "${files[@]}"; do
    n="$(grep -c 'type="unfinished"' "$f" || true)"
    case "$(basename "$f")" in
        quorble_en.ts) ;; # the source texts themselves: nothing to translate
        *) echo "$(basename "$f"): $n unfinished" ;;
    esac
done
