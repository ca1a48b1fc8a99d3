#!/usr/bin/env bash
# A user who has left keyboard and pointer alone for 200 s is not typing: a message that
# falls due then takes the keyboard even from another program's window, as it does when no
# window has it. Four real minutes: the idle time is the X server's own, which no fake
# clock moves.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

editor_pid=
idle_end() {
    local status=$?
    [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
    if [ "$status" -eq 0 ]; then e2e_end; else (exit "$status") || e2e_end; fi
}
trap idle_end EXIT

q_start
win=$(wait_window "Quorvel PRO")
assert_focused "$win" "the composition window"
# The slider to 4 minutes (Tab from the check box to it), Yes, then OK.
press Tab Tab Tab Tab Right Right Right Right alt+y Return
wait_window_gone "$win" "the composition window after OK"
# The user opens an editor, and then touches nothing.
/usr/bin/python3 "$(dirname "$0")/typing_target.py" "Editor" "$E2E_DIR/editor-presses" &
editor_pid=$!
editor=$(wait_window "Editor")
assert_focused "$editor" "the editor"
E2E_WAIT=270
dlg=$(wait_window "Error")
E2E_WAIT=30
assert_focused "$dlg" "the message that came after more than 200 s without input"
note "after 4 minutes without a key or a move, the message took the keyboard from the editor"
sleep 1.2
press Return
wait_window_gone "$dlg" "the message after Enter"
q_wait_exit "the program to end after its message"
[ "$Q_STATUS" -eq 0 ] || fail "after its message the program ended with exit code $Q_STATUS"
