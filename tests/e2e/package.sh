#!/usr/bin/env bash
# The Debian package: built from this build, unpacked into a folder, it holds the program,
# its menu entry, icons and metainfo where a desktop looks for them, and the unpacked
# program starts. Neither the build's program nor the packaged one looks for libraries in
# the current directory.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

build=$(cd "$(dirname "$QUORVEL")" && pwd)
work="$E2E_DIR/package"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -n 5 "$work/cpack.log")"
deb="$work/quorvel_3.0.0_amd64.deb"
[ -f "$deb" ] || fail "no $deb; cpack made: $(ls "$work")"

[ "$(dpkg-deb -f "$deb" Version)" = 3.0.0 ] || fail "the package's version is $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libxcb1 fonts-dejavu-extra; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: Depends: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"

# The entries of the binary's RUNPATH and RPATH that are not absolute directories, quoted,
# one a line: an empty entry means the current directory, a relative one a place below it.
run_path_faults() {
    local value entry
    readelf -d "$1" | sed -n 's/^.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p' | while IFS= read -r value; do
        value="$value:"
        while [ -n "$value" ]; do
            entry=${value%%:*}
            value=${value#*:}
            [[ "$entry" == /* ]] || printf '"%s"\n' "$entry"
        done
    done
}
for binary in "$QUORVEL|the build's program" "$root/usr/bin/quorvel|the packaged program"; do
    file=${binary%%|*}
    what=${binary#*|}
    faults=$(run_path_faults "$file")
    [ -z "$faults" ] || soft fail "$what looks for libraries in places that are not absolute directories (\"\" is the current one):" \
        "$(printf '%s' "$faults" | sort | uniq -c | paste -sd ' ' -); its dynamic section:" \
        "$(readelf -d "$file" | grep -E '\((RUNPATH|RPATH)\)')"
done
for file in usr/bin/quorvel usr/share/applications/quorvel.desktop \
    usr/share/metainfo/com.example.tarnwick.quorvel.metainfo.xml; do
    [ -f "$root/$file" ] || fail "the package lacks /$file; it holds: $(cd "$root" && find . -type f | paste -sd ' ' -)"
done
for size in 32 48 128; do
    icon="$root/usr/share/icons/hicolor/${size}x$size/apps/quorvel.png"
    [ -f "$icon" ] || fail "the package lacks the ${size}x$size icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "$icon is $(identify -format '%wx%h' "$icon")"
done
desktop-file-validate "$root/usr/share/applications/quorvel.desktop" ||
    fail "the desktop entry does not validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.example.tarnwick.quorvel.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    fail "the metainfo does not validate: $(cat "$work/appstream.log")"
grep -qx 'Exec=quorvel' "$root/usr/share/applications/quorvel.desktop" || fail "the desktop entry does not start quorvel"

QUORVEL="$root/usr/bin/quorvel"
q_start
win=$(wait_window "Quorvel PRO")
assert_focused "$win" "the composition window of the unpacked program"
press alt+c
q_wait_exit "the unpacked program to end after Alt+C"
[ "$Q_STATUS" -eq 0 ] || fail "the unpacked program ended with exit code $Q_STATUS"
