#!/usr/bin/env bash
# Ending without a message: every way of cancelling the composition ends the program at
# once with exit code 0 and shows nothing.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

# Each way runs against a fresh start, with the focus where it starts: the check box.
ways=(
    "alt+c|the Cancel button's accelerator Alt+C"
    "click-cancel|a click on the Cancel button"
    "Escape|Esc with the focus on the check box"
    "alt+F4|the window manager's Close (Alt+F4, as the close box)"
)

_ended_quietly() {
    local title
    while IFS= read -r title; do
        [ "$title" = "Quorvel PRO" ] || [ -z "$title" ] || {
            extra_window=$title
            return 0
        }
    done < <(visible_titles)
    ! kill -0 "$Q_PID" 2>/dev/null
}

for entry in "${ways[@]}"; do
    way=${entry%%|*}
    what=${entry#*|}
    q_start
    win=$(wait_window "Quorvel PRO")
    assert_focused "$win" "the composition window before $what"
    case "$way" in
        # At 96 dpi the Cancel button is 75x25 at 384,46.
        click-cancel) click_in "$win" $((384 + 37)) $((46 + 12)) ;;
        *) press "$way" ;;
    esac
    extra_window=
    poll "$E2E_WAIT" _ended_quietly || fail "after $what the program is still running ${E2E_WAIT}s later"
    [ -z "$extra_window" ] || fail "after $what a window \"$extra_window\" came up; the program should just end"
    q_wait_exit "the program to end after $what"
    [ "$Q_STATUS" -eq 0 ] || fail "after $what the program ended with exit code $Q_STATUS, not 0"
    note "$what: ended with 0"
done
