#!/usr/bin/env bash
# The Debian package: built from this build, it passes lintian; unpacked into a folder, it
# holds the program, its menu entry, icons, metainfo, manual page, copyright and changelog
# where a desktop and Debian look for them, and the unpacked program starts. Neither the
# build's program nor the packaged one looks for libraries in the current directory.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

build=$(cd "$(dirname "$QUORVEL")" && pwd)
work="$E2E_DIR/package"
mkdir -p "$work"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
architecture=$(dpkg --print-architecture)
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -n 5 "$work/cpack.log")"
deb="$work/quorvel_${version}_$architecture.deb"
[ -f "$deb" ] || fail "no $deb; cpack made: $(ls "$work")"

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is $(dpkg-deb -f "$deb" Version), not $version"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$architecture" ] ||
    fail "the package is for $(dpkg-deb -f "$deb" Architecture), not $architecture"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libxcb1 fonts-dejavu-extra; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: Depends: $depends"
done

# Debian's own checks of a package: no error and no warning; what it only notes is shown.
# lintian leaves files of its own in the temporary directory; they go with the test's.
mkdir -p "$work/tmp"
TMPDIR="$work/tmp" lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 ||
    soft fail "lintian does not pass the package:$(printf '\n'; grep -v '^running with root' "$work/lintian.log")"
if grep -q '^[IP]:' "$work/lintian.log"; then
    note "lintian notes: $(grep '^[IP]:' "$work/lintian.log" | paste -sd ' ' -)"
fi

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
    usr/share/metainfo/com.example.tarnwick.quorvel.metainfo.xml usr/share/man/man1/quorvel.1.gz \
    usr/share/doc/quorvel/copyright usr/share/doc/quorvel/changelog.gz; do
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
changelog_version=$(zcat "$root/usr/share/doc/quorvel/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$changelog_version" = "$version" ] || soft fail "the changelog's last entry is for $changelog_version, not $version"
zcat "$root/usr/share/man/man1/quorvel.1.gz" | grep -q "^\.TH QUORVEL 1 .*\"Quorvel PRO $version\"" ||
    soft fail "the manual page does not name version $version: $(zcat "$root/usr/share/man/man1/quorvel.1.gz" | grep '^\.TH')"

QUORVEL="$root/usr/bin/quorvel"
q_start
win=$(wait_window "Quorvel PRO")
assert_focused "$win" "the composition window of the unpacked program"
press alt+c
q_wait_exit "the unpacked program to end after Alt+C"
[ "$Q_STATUS" -eq 0 ] || fail "the unpacked program ended with exit code $Q_STATUS"
