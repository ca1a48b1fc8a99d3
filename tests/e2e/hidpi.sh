#!/usr/bin/env bash
# A screen of 144 pixels per inch: the windows scale by the program's own rule (the font
# by the density, then every position and size by its text height over 13), stay centred,
# and a preview comes up scaled too.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# Qt takes the density from the X resources, as a desktop sets it.
echo 'Xft.dpi: 144' | xrdb -merge

q_start
win=$(wait_window "Quorvel PRO")
read -r _ _ w h < <(client_geometry "$win")
# Both sides grow by the same factor (to a pixel of rounding), and by about the density's.
awk -v w="$w" -v h="$h" 'BEGIN {
    fw = w / 467; fh = h / 432
    exit !(fw > 1.3 && fw < 1.8 && (fw - fh) * 432 < 1.5 && (fh - fw) * 432 < 1.5)
}' || fail "at 144 dpi the composition window is ${w}x$h; scaled from 467x432 by one factor near 1.5 it would not be"
assert_centred "$win" "the composition window at 144 dpi"
assert_focused "$win" "the composition window at 144 dpi"
publish_screenshot "$(screenshot "$E2E_DIR/composition-window-144dpi.png" "$win")" composition-window-144dpi.png

press Tab
type_text "A message at 144 dpi"
press alt+n alt+y alt+p
dialog=$(wait_window "Error")
read -r _ _ dw dh < <(client_geometry "$dialog")
[ "$dh" -gt 120 ] || fail "the preview at 144 dpi is only ${dw}x$dh"
assert_centred "$dialog" "the preview at 144 dpi"
publish_screenshot "$(screenshot "$E2E_DIR/preview-144dpi.png" "$dialog")" preview-144dpi.png
press Escape
wait_window_gone "$dialog" "the preview after Esc"

press alt+c
q_wait_exit "the program to end after Alt+C"
[ "$Q_STATUS" -eq 0 ] || fail "the program ended with exit code $Q_STATUS"
