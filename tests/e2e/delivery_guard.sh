#!/usr/bin/env bash
# The delivered message is seen: a user typing in another window when it comes up does not
# dismiss it with a stray Space or letter, nor does an Enter held a little too long on OK;
# once the user pauses, its keys work. Ctrl+C copies it to the clipboard, and a message
# window destroyed from outside ends the program with exit code 0.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

need_faketime
command -v xclip >/dev/null || { echo "$0: xclip is missing; run scripts/install-deps.sh test" >&2; exit 2; }

editor_pid=
typing_pid=
guard_end() {
    local status=$?
    [ -n "$typing_pid" ] && kill "$typing_pid" 2>/dev/null || true
    [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
    if [ "$status" -eq 0 ]; then e2e_end; else (exit "$status") || e2e_end; fi
}
trap guard_end EXIT

_message_up() { window_mapped "$dlg"; }
_ended() { ! kill -0 "$Q_PID" 2>/dev/null; }

# Dismisses the message with the keys $1 after a pause long enough for its guard, and checks
# that the program then ends with 0.
dismiss_after_pause() {
    local keys=$1 what=$2
    sleep 1.2
    press "$keys"
    wait_window_gone "$dlg" "the message after $what"
    q_wait_exit "the program to end after $what"
    [ "$Q_STATUS" -eq 0 ] || fail "after $what the program ended with exit code $Q_STATUS, not 0"
}

# --- typing in another window while the message comes due ---------------------------------

# The clock runs 600 times too fast, so "Display Message at:" an hour ahead falls due six
# seconds after OK; meanwhile the user has gone back to the editor and types on.
editor_count="$E2E_DIR/editor-presses"
/usr/bin/python3 "$(dirname "$0")/typing_target.py" "Editor" "$editor_count" &
editor_pid=$!
editor=$(wait_window "Editor")

FAKETIME='@2026-12-18 10:15:00 x600' FAKETIME_DONT_FAKE_MONOTONIC=1 q_start_faked
win=$(wait_window "Quorvel PRO")
press Tab
type_text "Stand up and stretch"
press Tab Tab Down   # from the memo to the delay group: "Display Message at:"
press Tab Up         # the picker, an hour ahead
press alt+y alt+n            # Yes and No: Space or a letter would press one
press Return
wait_window_gone "$win" "the composition window after OK"

[ -z "$(windows_titled Error)" ] || fail "the message came up at once; it was set for an hour ahead"
xdotool windowactivate --sync "$editor"
assert_focused "$editor" "the editor the user went back to"
# Typing as a person types, spaces and all, for as long as the test lets it; each word is
# typed whole, so that no key is left held down when the typing stops.
typing="$E2E_DIR/typing"
touch "$typing"
( while [ -e "$typing" ]; do xdotool type --delay 60 "and so on "; done ) &
typing_pid=$!
dlg=$(wait_window "Error")
sleep 6
rm -f "$typing"
wait "$typing_pid" 2>/dev/null || true
typing_pid=
q_alive "while the user typed on after the message came up; a key dismissed it"
_message_up || fail "the message is gone after 6 s of typing that went on as it came up"
[ "$(cat "$editor_count")" -gt 0 ] || fail "the editor received no key: the typing never reached it"
note "typing went on 6 s after the message came up: still on the screen ($(cat "$editor_count") keys reached the editor before it)"
soft assert_focused "$dlg" "the message that came up while the user typed"
note "the message after the typing: $(screenshot "$E2E_DIR/after-typing.png" "$dlg")"
dismiss_after_pause Return "Enter after a pause in the typing"
note "Enter after a pause: the message closed, exit code 0"
kill "$editor_pid" 2>/dev/null || true
editor_pid=

# --- an Enter held a little too long on OK ---------------------------------------------------

# With the slider at 0, OK delivers at once; the key's auto-repeat then reaches the message.
q_start
win=$(wait_window "Quorvel PRO")
assert_focused "$win" "the composition window"
press alt+y
xdotool keydown Return
dlg=$(wait_window "Error")
sleep 1.5
xdotool keyup Return
holds 1 _message_up || fail "the message delivered by a held Enter was dismissed by its auto-repeat"
note "Enter held 1.5 s past the delivery: the message stayed"

# --- Ctrl+C copies the message --------------------------------------------------------------

sleep 1
xclip -selection clipboard -i /dev/null
press ctrl+c
rule=---------------------------
expected=$(printf '%s\n' "$rule" Error "$rule" "" "$rule" "Yes   " "$rule")
copied=
_copied() { copied=$(xclip -o -selection clipboard 2>/dev/null) && [ "$copied" = "$expected" ]; }
poll "$E2E_SETTLE" _copied || fail "Ctrl+C on the delivered message put [$copied] on the clipboard, not [$expected]"
_message_up || fail "Ctrl+C closed the message; it should only copy it"
note "Ctrl+C: the clipboard holds the message"
dismiss_after_pause Return "Enter on the message after Ctrl+C"

# --- the message window destroyed from outside ---------------------------------------------

q_start
win=$(wait_window "Quorvel PRO")
press Return
dlg=$(wait_window "Error")
xdotool windowclose "$dlg"
q_wait_exit "the program to end once its message window was destroyed"
[ "$Q_STATUS" -eq 0 ] || fail "with its message window destroyed the program ended with exit code $Q_STATUS, not 0"
note "message window destroyed from outside: ended with 0"
