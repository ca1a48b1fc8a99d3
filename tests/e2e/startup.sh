#!/usr/bin/env bash
# Start-up: the composition window comes up in the middle of the screen at its designed
# size, which stays fixed, with a close box only, takes the keyboard at once, and the
# program has no taskbar entry while it waits for the user.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

_size_is() { [ "$(client_geometry "$1" | cut -d' ' -f3-)" = "$2 $3" ]; }

watch_placement
q_start
win=$(wait_window "Quorvel PRO")

soft assert_client_size "$win" 467 432 "the composition window at 96 dpi"
# In its place from the moment it is seen, with the frame the window manager gives it.
soft assert_appeared_centred "$win" "the composition window"
soft assert_centred "$win" "the composition window"
# Typing must reach the window without a click first.
soft assert_focused "$win" "the composition window"
soft assert_skips_taskbar "$win" "the composition window"
# The application window is shown and hidden by posted events, so a taskbar entry could
# flash up just after the window is mapped; watch for one for a while.
soft assert_taskbar_stays "" "while the composition window waits for the user" 1

# A dialog's border: a fixed size that a resize request does not change, a close box and no
# minimise or maximise box, and nothing the window manager offers to resize or maximise it.
hints=$(xprop -id "$win" WM_NORMAL_HINTS)
grep -q 'minimum size: 467 by 432' <<<"$hints" && grep -q 'maximum size: 467 by 432' <<<"$hints" ||
    soft fail "the composition window is not of one fixed size: $(printf '%s' "$hints" | paste -sd ' ' -)"
read -r flags functions decorations _ < <(xprop -id "$win" -notype _MOTIF_WM_HINTS | sed 's/^.* = //; s/,//g')
# functions: minimise 0x8, maximise 0x10, close 0x20; decorations: minimise 0x20, maximise 0x40
[ $((flags & 3)) -eq 3 ] && [ $((functions & 0x18)) -eq 0 ] && [ $((functions & 0x20)) -ne 0 ] &&
    [ $((decorations & 0x60)) -eq 0 ] ||
    soft fail "the composition window asks for more or less than a close box: _MOTIF_WM_HINTS $flags $functions $decorations"
allowed=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
! grep -qE '_NET_WM_ACTION_(RESIZE|MAXIMIZE_HORZ|MAXIMIZE_VERT)' <<<"$allowed" ||
    soft fail "the window manager offers to resize or maximise the composition window: $allowed"
# i3 and fluxbox grant another program's resize request whatever the size hints say (the
# hints are checked above); the others keep the window to them.
case "$(manager_name)" in
    i3 | Fluxbox) ;;
    *)
        xdotool windowsize "$win" 800 700
        holds 1 _size_is "$win" 467 432 ||
            soft fail "a resize request made the composition window $(client_geometry "$win" | cut -d' ' -f3-)"
        ;;
esac

shot=$(screenshot "$E2E_DIR/composition-window.png" "$win")
note "composition window: $shot"

q_alive "by itself at start-up"
q_stop

# The program takes nothing from its command line, not even the options Qt knows.
q_start -platform offscreen -style Windows --help
win=$(wait_window "Quorvel PRO")
soft assert_client_size "$win" 467 432 "the composition window started with arguments"
q_alive "started with arguments"
