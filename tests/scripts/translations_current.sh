#!/usr/bin/env bash
# The translations hold exactly the program's texts: lupdate, run over the sources into a
# copy of each translation as the build's update_translations target runs it, leaves the
# copy as it is (no text new to translate, none gone, nothing moved).
#
#   tests/scripts/translations_current.sh path/to/lupdate path/to/source-tree
set -euo pipefail

lupdate=$1
source=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-translations.XXXXXX")
trap 'rm -rf "$work"' EXIT

mapfile -t sources < <(cd "$source" && find app forms platform -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) | sort)
failed=0
for ts in "$source"/translations/quorvel_*.ts; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    (cd "$source" && "$lupdate" -silent -no-obsolete -locations none "${sources[@]}" -ts "$copy") >"$work/lupdate.log" 2>&1 || {
        echo "FAIL (translations_current): lupdate failed on $(basename "$ts"): $(cat "$work/lupdate.log")" >&2
        failed=1
        continue
    }
    if ! cmp -s "$ts" "$copy"; then
        echo "FAIL (translations_current): $(basename "$ts") is not up to date with the sources;" \
            "run: cmake --build build --target update_translations, and translate what is new" >&2
        diff -u "$ts" "$copy" | head -n 40 >&2 || true
        failed=1
    fi
done
[ "$failed" -eq 0 ] || exit 1
echo "translations_current: passed"
