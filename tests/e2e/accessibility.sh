#!/usr/bin/env bash
# What a screen reader gets: the composition window's controls and the message dialog's
# text and buttons reach AT-SPI under the captions the screen shows (no "&"), with the
# hints as descriptions; the dialog is an alert holding its text once (no description
# repeats it), and a button of it can be pressed from there.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_accessible "$@"
e2e_begin "$@"

# "&&" draws one "&", and markup shows as it is typed: the dialog's text reads
# "Tom & Jerry <b>now</b>", and so must its accessible name.
memo_text='Tom && Jerry <b>now</b>'
shown_text='Tom & Jerry <b>now</b>'

q_start
win=$(wait_window "Quorvel PRO")
assert_focused "$win" "the composition window at start-up"
a11y composition || fail "the composition window's controls are not exposed as they should be (see above)"

# The focus starts on the check box, and the memo is the next stop; Alt+letter works from
# the memo too.
press Tab
type_text "$memo_text"
press alt+y alt+n alt+p
dlg=$(wait_window Error)
assert_focused "$dlg" "the preview dialog"
a11y dialog Error "$shown_text" Yes No || fail "the preview's text and buttons are not exposed as they should be (see above)"

a11y press Error No || fail "the preview's No button could not be pressed through AT-SPI (see above)"
wait_window_gone "$dlg" "the preview, after its No button was pressed through AT-SPI,"
q_alive "after No was pressed in the preview; it should go back to composing"
window_mapped "$win" || fail "the composition window went away when the preview's No was pressed"
a11y closed Error || fail "AT-SPI does not show the program back at composing (see above)"

assert_focused "$win" "the composition window after the preview closed"
press alt+c
q_wait_exit "the program to end on Alt+C (Cancel)"
[ "$Q_STATUS" -eq 0 ] || fail "Alt+C ended the program with exit code $Q_STATUS, not 0"
