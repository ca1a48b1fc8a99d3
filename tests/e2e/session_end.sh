#!/usr/bin/env bash
# The end of the desktop session: when the X server goes away under it, the program ends
# at once with exit code 0, as it does when the session sends it SIGTERM or SIGHUP.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

[ -n "${XVFB_PID:-}" ] || fail "no XVFB_PID: run this under scripts/with-display.sh"
q_start
win=$(wait_window "Quorvel PRO")
assert_focused "$win" "the composition window"
kill "$XVFB_PID"
q_wait_exit "the program to end after its X server went away"
[ "$Q_STATUS" -eq 0 ] || fail "after the X server went away the program ended with exit code $Q_STATUS, not 0"
