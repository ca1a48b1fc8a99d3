#!/usr/bin/env bash
# The program under valgrind's memcheck from start to a normal end, through a preview: no
# read of freed or uninitialised memory, also in what runs after main (the exit handlers),
# and in the libraries the sanitizer build cannot see into (libxcb).
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
command -v valgrind >/dev/null || { echo "$0: valgrind is missing; run scripts/install-deps.sh test" >&2; exit 2; }

report="$E2E_DIR/memcheck.txt"
real_program=$QUORVEL
QUORVEL=valgrind
# Slow to start under memcheck; the allowance grows with it.
E2E_WAIT=$((E2E_WAIT * 4))
q_start --quiet --error-exitcode=9 --leak-check=no --log-file="$report" \
    --suppressions="$(dirname "$0")/valgrind.supp" "$real_program"
win=$(wait_window "Quorvel PRO")
assert_focused "$win" "the composition window"
press alt+p
dlg=$(wait_window Error)
press alt+F4
wait_window_gone "$dlg" "the preview"
assert_focused "$win" "the composition window after the preview"
press Escape
q_wait_exit "the program to end on Esc"
[ "$Q_STATUS" -eq 0 ] || {
    sed 's/^/    /' "$report" | head -n 40 >&2
    fail "memcheck found errors (exit code $Q_STATUS); its report is above"
}
note "memcheck: no errors from start to end"
