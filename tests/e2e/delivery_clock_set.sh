#!/usr/bin/env bash
# A minute is a minute: a delay counts the time that passes after OK, whatever is done to
# the wall clock meanwhile (set back or forward two hours, or past midnight), while a
# clock time follows the wall clock (set forward past it, the message comes at once).
#
# Four programs wait at once on one display, each on a wall clock of its own (libfaketime
# with a file the test rewrites during the wait); the clocks that measure elapsed time stay
# real, so the three delays take a real minute. (A real clock set, and the kernel's notice of
# it, would be the whole machine's.)
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

need_faketime

declare -A pid ok_at clock_file
clock_end() {
    local status=$? name
    for name in "${!pid[@]}"; do kill "${pid[$name]}" 2>/dev/null || true; done
    if [ "$status" -eq 0 ]; then e2e_end; else (exit "$status") || e2e_end; fi
}
trap clock_end EXIT

real_now() { date +%s.%N; }
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }
minus() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f\n", a - b }'; }

# Starts program $1 with its wall clock offset by $2 (libfaketime's "+N"/"-N" seconds or
# "+2h"), sets it up with the keys $3..., and presses OK, noting the real moment.
start_waiting() {
    local name=$1 offset=$2
    shift 2
    clock_file[$name]="$E2E_DIR/clock-$name"
    echo "$offset" >"${clock_file[$name]}"
    FAKETIME_TIMESTAMP_FILE=${clock_file[$name]} FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 q_start_faked
    pid[$name]=$Q_PID
    local win
    win=$(wait_window "Quorvel PRO")
    assert_focused "$win" "the composition window of $name"
    press "$@"
    ok_at[$name]=$(real_now)
    press Return
    wait_window_gone "$win" "the composition window of $name after OK"
}

# Waits for program $1's message titled $2 and closes it; the program must end with 0.
dismiss() {
    local name=$1 title=$2 dlg
    dlg=$(wait_window "$title")
    # Closed by its own window, not by a key: the other messages, due in the same second,
    # come up around it and may hold the keyboard.
    request_close "$dlg"
    wait_window_gone "$dlg" "the message of $name"
    Q_PID=${pid[$name]}
    q_wait_exit "$name to end after its message"
    [ "$Q_STATUS" -eq 0 ] || fail "$name ended with exit code $Q_STATUS, not 0"
    unset "pid[$name]"
}

to_slider=(Tab Tab Tab Tab)   # from the check box, where the focus starts
to_picker=(Tab Tab Tab Down Tab)
midnight_offset=$(( $(date -d '2026-12-18 23:59:40' +%s) - $(date +%s) ))

start_waiting back +0 "${to_slider[@]}" Right alt+w                     # a warning in 1 minute
start_waiting forward +0 "${to_slider[@]}" Right alt+m                  # information in 1 minute
start_waiting midnight "+$midnight_offset" "${to_slider[@]}" Right alt+f   # a question over midnight
start_waiting clock +0 "${to_picker[@]}" Up                             # an error an hour ahead
echo -7200 >"${clock_file[back]}"
echo +7200 >"${clock_file[forward]}"
echo +7200 >"${clock_file[clock]}"
clock_was_set
note "wall clocks set: back 2 h, forward 2 h; one started at 23:59:40; one waits for a time an hour ahead"

# The clock time is passed at once; the delays are far from over.
err=$(wait_window Error)
for title in Warning Information Confirm; do
    [ -z "$(windows_titled "$title")" ] ||
        fail "the message \"$title\" came up as soon as its wall clock was set; its delay of a minute is not over"
done
note "clock time an hour ahead, wall clock set 2 h forward: the message came at once"
dismiss clock Error

for entry in back:Warning forward:Information midnight:Confirm; do
    name=${entry%%:*}
    title=${entry#*:}
    Q_PID=${pid[$name]}
    # A minute from OK, and the usual allowance on top.
    dlg=$(E2E_WAIT=$((60 + E2E_WAIT)) wait_window "$title")
    seen=$(real_now)
    due=$(awk -v a="${ok_at[$name]}" 'BEGIN { printf "%.6f\n", a + 60 }')
    at_least "$seen" "$due" ||
        fail "$name: the message came $(minus "$due" "$seen") s before its minute after OK was over"
    note "$name: delivered $(minus "$seen" "$due") s after the minute since OK (the test looks every 20 ms)"
    dismiss "$name" "$title"
done
