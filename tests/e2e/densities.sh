#!/usr/bin/env bash
# Densities no screen has. A desktop's Xft.dpi of 0, 1, 5, 100000 or a word is a slip of its
# settings: the program neither crashes nor hangs, treats a density below 48 or above 480 as
# the nearest of those, and ignores one that is no number, as Qt does. A sound density too
# high for the screen (192 or 480 dots per inch on a 1024x768 screen) gives windows drawn
# smaller until they fit the work area, frame included, so that every control can be seen.
# Each case starts the program, previews a message with eight buttons and ends with Alt+C.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# A healthy start shows its window within a fraction of a second; the old fault took 24 s.
E2E_WAIT=10
read -r work_x work_y work_w work_h < <(xprop -root -notype _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4)

# Fails unless the frame of window $1 lies wholly on the work area.
assert_fits() {
    local id=$1 what=$2 x y w h
    read -r x y w h < <(frame_geometry "$id")
    [ "$x" -ge "$work_x" ] && [ "$y" -ge "$work_y" ] && [ $((x + w)) -le $((work_x + work_w)) ] &&
        [ $((y + h)) -le $((work_y + work_h)) ] ||
        fail "$what: its ${w}x$h frame at $x,$y does not lie on the ${work_w}x$work_h work area"
}

# xrdb's value  what the windows are to look like (as a client area at most this wide)
while read -r dpi what; do
    echo "Xft.dpi: $dpi" | xrdb -merge
    q_start
    win=$(wait_window "Quorvel PRO")
    assert_fits "$win" "at Xft.dpi $dpi the composition window"
    read -r _ _ w h < <(client_geometry "$win")
    case "$what" in
        design) [ "$w" -eq 467 ] && [ "$h" -eq 432 ] || fail "at Xft.dpi $dpi (no number) the composition window is ${w}x$h, not as designed" ;;
        least) [ "$w" -lt 467 ] && [ "$w" -gt 150 ] || fail "at Xft.dpi $dpi (read as 48) the composition window is ${w}x$h" ;;
        fitted) [ "$w" -gt 467 ] || fail "at Xft.dpi $dpi the composition window is ${w}x$h, no larger than at 96" ;;
    esac
    assert_focused "$win" "at Xft.dpi $dpi the composition window"
    press alt+y alt+n alt+k alt+h alt+l alt+r alt+t alt+i alt+p
    dlg=$(wait_window Error)
    assert_fits "$dlg" "at Xft.dpi $dpi the preview with eight buttons"
    screenshot "$E2E_DIR/preview-$dpi.png" >/dev/null
    press Escape
    wait_window_gone "$dlg" "at Xft.dpi $dpi the preview after Esc"
    press alt+c
    q_wait_exit "the program to end on Alt+C at Xft.dpi $dpi"
    [ "$Q_STATUS" -eq 0 ] || fail "at Xft.dpi $dpi the program ended with exit code $Q_STATUS"
    note "Xft.dpi $dpi: composition window ${w}x$h, every window on the work area, exit code 0"
done <<'EOF'
0 design
garbage design
1 least
5 least
192 fitted
480 fitted
100000 fitted
EOF
