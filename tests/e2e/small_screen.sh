#!/usr/bin/env bash
# A screen too small for the windows: at 144 pixels per inch on a 640x480 screen with a
# panel along its top, the composition window would be larger than the work area (the
# screen less the panel). It is drawn smaller then, text and all, until it fits with its
# frame, so that every control can be seen, and so is the About window. Each window is
# centred on the screen as ever, moved just clear of the panel if it would reach under it;
# one larger than the work area would lie with its title bar on it.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

panel_height=32
/usr/bin/python3 "$E2E_SOURCE_DIR/tests/e2e/panel.py" "$panel_height" >"$E2E_DIR/panel.log" 2>&1 &
panel_pid=$!
poll "$E2E_WAIT" grep -qx ready "$E2E_DIR/panel.log" || fail "the panel did not take its strip: $(cat "$E2E_DIR/panel.log")"
read -r work_x work_y work_w work_h < <(xprop -root -notype _NET_WORKAREA | sed 's/.*= //; s/,//g' | cut -d' ' -f1-4)
note "screen ${SCREEN_W}x$SCREEN_H, work area ${work_w}x$work_h at $work_x,$work_y"

# Where the frame of window $1 belongs: centred on the screen, then as far inside the work
# area as it goes, its top-left corner on it.
assert_placed() {
    local id=$1 what=$2 w h x y
    poll "$E2E_SETTLE" _mapped_in_log "$id" || fail "$what: the placement watcher saw no map of it"
    read -r _ _ _ w h < <(_placements "$id" | head -n1)
    x=$((SCREEN_W / 2 - w / 2))
    y=$((SCREEN_H / 2 - h / 2))
    if [ "$w" -gt "$work_w" ] && [ "$h" -gt "$work_h" ]; then
        if wm_state "$id" | grep -q '^_NET_WM_STATE_MAXIMIZED_'; then
            # A manager may maximise a window as large as the work area of its own accord
            # (xfwm4 does, and takes off its borders): it then keeps the window where it
            # is, which must still have the frame's top-left corner on the work area.
            read -r _ x y w h < <(_placements "$id" | head -n1)
            [ "$x" -ge "$work_x" ] && [ "$y" -ge "$work_y" ] && [ "$x" -lt $((work_x + work_w)) ] &&
                [ "$y" -lt $((work_y + work_h)) ] ||
                fail "$what, maximised by the window manager, has its ${w}x$h frame at $x,$y, off the work area"
            note "$what: frame ${w}x$h at $x,$y, maximised by the window manager"
            return 0
        fi
    fi
    x=$((x < work_x + work_w - w ? x : work_x + work_w - w))
    x=$((x > work_x ? x : work_x))
    y=$((y < work_y + work_h - h ? y : work_y + work_h - h))
    y=$((y > work_y ? y : work_y))
    assert_appeared_at "$id" "$x" "$y" "$what (frame ${w}x$h)"
    note "$what: frame ${w}x$h at $x,$y"
}

watch_placement
q_start
win=$(wait_window "Quorvel PRO")
# Fails unless the frame of window $1 lies wholly on the work area.
assert_fits() {
    local id=$1 what=$2 x y w h
    read -r x y w h < <(frame_geometry "$id")
    [ "$x" -ge "$work_x" ] && [ "$y" -ge "$work_y" ] && [ $((x + w)) -le $((work_x + work_w)) ] &&
        [ $((y + h)) -le $((work_y + work_h)) ] ||
        fail "$what: its ${w}x$h frame at $x,$y does not lie on the ${work_w}x$work_h work area at $work_x,$work_y"
}

read -r _ _ w h < <(client_geometry "$win")
# At 144 dpi the definition's 467x432 would be drawn 701x648.
[ "$h" -lt 648 ] || fail "the composition window is ${w}x$h at 144 dpi on a ${work_w}x$work_h work area: it was not drawn smaller"
soft assert_fits "$win" "the composition window"
soft assert_placed "$win" "the composition window"
assert_focused "$win" "the composition window"
note "composition window: $(screenshot "$E2E_DIR/composition-window.png")"

press alt+a
about=$(wait_window "About Quorvel PRO")
soft assert_fits "$about" "the About window"
soft assert_placed "$about" "the About window"
assert_focused "$about" "the About window"
note "About window: $(screenshot "$E2E_DIR/about-window.png")"
press Return
wait_window_gone "$about" "the About window after Enter"

# A message as wide as the buttons make it.
press alt+n alt+y alt+o alt+p
dlg=$(wait_window Error)
soft assert_fits "$dlg" "the preview with four buttons"
soft assert_placed "$dlg" "the preview with four buttons"
assert_focused "$dlg" "the preview with four buttons"
press Escape
wait_window_gone "$dlg" "the preview after Esc"
kill "$panel_pid"
