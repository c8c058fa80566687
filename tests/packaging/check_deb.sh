#!/usr/bin/env bash
# Builds the .deb with cpack from an existing build tree into a scratch folder, prints its control
# fields and contents, and checks that it installs the program, the launcher entry, the icons,
# the AppStream file and the manual page, and depends on the run-time packages the program loads.
# Usage: check_deb.sh CPackConfig.cmake SCRATCH_DIR APP_ID
set -euo pipefail
config="$1"
scratch="$2"
app_id="$3"

rm -rf "$scratch"
mkdir -p "$scratch"
cpack -G DEB --config "$config" -B "$scratch" >"$scratch/cpack.log" 2>&1 || {
    cat "$scratch/cpack.log"
    echo "cpack failed"
    exit 1
}
debs=("$scratch"/quorble_*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "expected one quorble_*.deb in $scratch"
    ls -l "$scratch"
    exit 1
fi
deb="${debs[0]}"
echo "== $(basename "$deb")"
dpkg-deb -f "$deb"
echo "== contents"
dpkg-deb -c "$deb" | tee "$scratch/contents.txt"
paths="$(awk '{print $NF}' "$scratch/contents.txt")"

failed=0
expect_path() {
    if ! grep -qxF "$1" <<<"$paths"; then
        echo "missing from the package: $1"
        failed=1
    fi
}
expect_path ./usr/bin/quorble
expect_path ./usr/lib/quorble/libquorble_sound.so
expect_path "./usr/share/applications/$app_id.desktop"
expect_path "./usr/share/metainfo/$app_id.metainfo.xml"
expect_path "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
expect_path ./usr/share/man/man1/quorble.1.gz
for size in 16 32 48 64 128 256; do
    expect_path "./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
done
# Nothing of the build or test tree may slip in.
allowed='^\./(usr/((bin|share|lib)/)?)?$|^\./usr/bin/quorble$|^\./usr/lib/quorble/(libquorble_sound\.so)?$|^\./usr/share/(applications|metainfo|icons|doc|man)/'
unexpected="$(grep -vE "$allowed" <<<"$paths" || true)"
if [ -n "$unexpected" ]; then
    echo "unexpected files in the package:"
    echo "$unexpected"
    failed=1
fi

# The executable is really an executable, and the package says what it needs at run time.
mode="$(awk '$NF == "./usr/bin/quorble" {print $1}' "$scratch/contents.txt")"
[[ "$mode" == -rwxr-xr-x ]] || { echo "./usr/bin/quorble has mode $mode"; failed=1; }
depends="$(dpkg-deb -f "$deb" Depends)"
for pkg in libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libqt6multimedia6 libqt6svg6 \
    qt6-qpa-plugins qt6-image-formats-plugins libssl3 gstreamer1.0-plugins-good fonts-dejavu-core \
    qt6-translations-l10n; do
    if ! grep -qE "(^|, )$pkg( |,|$)" <<<"$depends"; then
        echo "Depends lacks $pkg"
        failed=1
    fi
done
# Every web request goes through Qt: the package needs no curl.
if grep -q curl <<<"$depends"; then
    echo "Depends names curl: $depends"
    failed=1
fi
[ "$(dpkg-deb -f "$deb" Package)" = quorble ] || { echo "package name is not quorble"; failed=1; }

# The launcher entry inside the package is the one that validates.
mkdir -p "$scratch/root"
dpkg-deb -x "$deb" "$scratch/root"
desktop-file-validate "$scratch/root/usr/share/applications/$app_id.desktop" || failed=1
grep -qx "Icon=$app_id" "$scratch/root/usr/share/applications/$app_id.desktop" || {
    echo "the launcher entry does not name the installed icon"
    failed=1
}
exit "$failed"
