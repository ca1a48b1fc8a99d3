#!/usr/bin/env bash
# Scheduled delivery at a time of day: after OK the program leaves the screen and the
# taskbar, waits until its wall clock reaches the picker's time, then shows the message in
# the middle of the screen with a taskbar entry, and ends with exit code 0 once it is
# dismissed. The end of the session (SIGTERM, SIGHUP) ends a wait at once, quietly.
# (Delays in minutes, which count elapsed time, are delivery_clock_set.sh's.)
#
# Hours are too long to wait for, so the program runs on a fake wall clock (libfaketime)
# that starts at a chosen moment and runs many times too fast. The test reads that very
# clock, the program's, through a second process (see fake_now), and so checks the due
# moment in the program's own time, never in real seconds.
#
# Only the wall clock runs fast, and so does the timer the program sleeps on until the
# picker's time: libfaketime hands the kernel a timer on the wall clock at its own pace. Qt's
# timers and the elapsed-time clock keep real time, so that the program's own allowances (the
# second a delivered message holds back input, the time a window manager takes to frame a
# window) stay what they are on a desktop.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"


need_faketime

# --- the program's fake clock -----------------------------------------------------------
#
# Each process under libfaketime starts its "@start" clock anew when it is loaded, so a
# plain `date` under the same FAKETIME would tell its own time, not the program's. But the
# library keeps the real moment its clock started in shared memory named after the process
# that loaded it first (/dev/shm/faketime_shm_<pid>); a process handed those names in
# FAKETIME_SHARED with FAKETIME_DONT_RESET set takes that start over and so reads exactly
# the program's clock. The X server, the window manager and xdotool stay on the real one.

FT_SETTING= # the FAKETIME of the program running now
FT_PID=     # its process, whose shared memory holds the clock's start
FT_T0=      # the fake start as seconds since the epoch
FT_RATE=1   # how many fake seconds pass in a real one

_ft_shared() { printf '/faketime_sem_%s /faketime_shm_%s' "$FT_PID" "$FT_PID"; }

# The program's fake time now, as seconds since the epoch (with nanoseconds).
fake_now() {
    LD_PRELOAD=$FT_LIB FAKETIME=$FT_SETTING FAKETIME_DONT_RESET=1 FAKETIME_SHARED=$(_ft_shared) \
        date +%s.%N
}

real_now() { date +%s.%N; }
fake_text() { date -d "@${1%.*}" '+%Y-%m-%d %H:%M:%S'; }
# Succeeds if $1 >= $2 (decimal seconds).
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }
plus() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.6f\n", a + b }'; }

# The library removes its shared memory when the program ends normally; a killed one
# leaves it behind, so it goes here once the process is gone.
_ft_tidy() {
    [ -n "$FT_PID" ] || return 0
    local file
    for file in "/dev/shm/faketime_shm_$FT_PID" "/dev/shm/sem.faketime_sem_$FT_PID"; do
        [ ! -O "$file" ] || rm -f "$file"
    done
    FT_PID=
}

delivery_end() {
    local status=$?
    q_stop
    _ft_tidy
    # e2e_end takes the test's outcome from $?.
    if [ "$status" -eq 0 ]; then e2e_end; else (exit "$status") || e2e_end; fi
}
trap delivery_end EXIT

# Starts the program on the fake clock $1 (libfaketime's "@YYYY-MM-DD hh:mm:ss xN") and
# waits for its composition window, whose id goes to $win. Before the test relies on
# reading the program's clock, it makes sure that the reading is the program's.
start_faked() {
    FT_SETTING=$1
    FT_T0=$(date -d "$(printf '%s' "${FT_SETTING#@}" | sed 's/ x[0-9.]*$//')" +%s)
    case "$FT_SETTING" in *' x'*) FT_RATE=${FT_SETTING##* x} ;; *) FT_RATE=1 ;; esac
    local attempt before r1 after r2 latest
    for attempt in 1 2 3; do
        before=$(real_now)
        FAKETIME=$FT_SETTING FAKETIME_DONT_FAKE_MONOTONIC=1 q_start_faked
        FT_PID=$Q_PID
        win=$(wait_window "Quorvel PRO")
        r1=$(fake_now)
        after=$(real_now)
        # The program's clock cannot have run longer than the program has: a reading
        # beyond that comes from the stale memory of an earlier process that had the same
        # id (the library then silently shares that), and this run is no use. Nor is it
        # when another user's process left that memory: then nobody can share it.
        latest=$(awk -v t0="$FT_T0" -v rate="$FT_RATE" -v b="$before" -v a="$after" \
            'BEGIN { printf "%.6f\n", t0 + (a - b) * rate + 0.01 }')
        if [ -O "/dev/shm/faketime_shm_$FT_PID" ] && at_least "$r1" "$FT_T0" && at_least "$latest" "$r1"; then
            sleep 0.2
            r2=$(fake_now)
            # Two readings at least 0.2 real seconds apart differ by 0.2 s times the
            # rate unless each reader started a clock of its own.
            at_least "$r2" "$(awk -v a="$r1" -v r="$FT_RATE" 'BEGIN { printf "%.6f\n", a + 0.2 * r - 0.01 }')" ||
                fail "the test cannot read the program's fake clock: two readings 0.2 s apart gave" \
                    "$r1 and $r2 (FAKETIME_SHARED=$(_ft_shared)); has libfaketime changed how it shares its start?"
            return 0
        fi
        note "the fake clock read $(fake_text "$r1"), not the program's (started at $(fake_text "$FT_T0")); starting afresh"
        q_stop
        _ft_tidy
    done
    fail "the program's fake clock could not be read in three starts"
}

# --- watching the program ---------------------------------------------------------------

_program_windows() { { xdotool search --onlyvisible --class '^quorvel$' 2>/dev/null || true; } | paste -sd ' ' -; }

# Watches the wait after OK until a window titled $1 is mapped, whose id goes to $dlg, and
# the program's fake time right after it was seen to $seen. Before the earliest due
# moment $2 (fake seconds), the program may have no window on the screen and no taskbar
# entry; looks made once the fake clock has passed $2 may meet the delivery starting.
# $3 names the wait. $samples counts the looks that found the program waiting. The hang
# guard is the usual one on top of the real time the wait should take at the clock's rate.
watch_wait() {
    local title=$1 due=$2 what=$3 ids mapped entries at give_up
    give_up=$(awk -v due="$due" -v now="$(fake_now)" -v rate="$FT_RATE" -v guard="$E2E_WAIT" -v t="$SECONDS" \
        'BEGIN { w = (due - now) / rate; if (w < 0) w = 0; printf "%d\n", t + guard + w + 1 }')
    samples=0
    dlg=
    while :; do
        ids=$(windows_titled "$title")
        if [ -n "$ids" ]; then
            seen=$(fake_now)
            break
        fi
        mapped=$(_program_windows)
        entries=$(taskbar_entries | paste -sd '|' -)
        if [ -n "$mapped" ] || [ -n "$entries" ]; then
            at=$(fake_now)
            at_least "$at" "$due" ||
                fail "$what: at $(fake_text "$at") by the program's clock, before the message fell due" \
                    "($(fake_text "$due") at the earliest), the program had windows [$mapped] mapped" \
                    "and the taskbar listed [$entries]; while it waits there should be neither"
            # Past the due moment: the delivery is under way.
            ids=$(wait_window "$title")
            seen=$(fake_now)
            break
        fi
        q_running || q_alive "while waiting for the message to fall due ($what)"
        samples=$((samples + 1))
        [ "$SECONDS" -lt "$give_up" ] || {
            at=$(fake_now)
            fail "$what: no window \"$title\" yet at $(fake_text "$at") by the program's clock, ${E2E_WAIT}s" \
                "of real time past its due moment ($(fake_text "$due") at the earliest); does the program" \
                "follow its wall clock?"
        }
        sleep 0.02
    done
    [ "$(printf '%s\n' "$ids" | wc -l)" -eq 1 ] || fail "$what: more than one window \"$title\": $ids"
    dlg=$ids
}

# Checks what every delivered message must be: in the middle of the screen, with the
# program's taskbar entry, and with the keyboard so that its keys work without a click.
check_delivered() {
    local what=$1
    window_mapped "$win" && fail "$what: the composition window is back on the screen with the message"
    soft assert_centred "$dlg" "$what"
    soft assert_taskbar "$(button_entry)" "$what"
    assert_focused "$dlg" "$what"
}

# After the message is dismissed, the program ends with 0 and shows nothing more.
_ended_quietly() {
    extra=$(_program_windows)
    [ -n "$extra" ] && return 0
    ! kill -0 "$Q_PID" 2>/dev/null
}
ends_quietly() {
    local what=$1
    extra=
    poll "$E2E_WAIT" _ended_quietly || fail "$what: the program is still running ${E2E_WAIT}s later"
    [ -z "$extra" ] || fail "$what: the program mapped window(s) $extra (\"$(xdotool getwindowname "${extra%% *}" 2>/dev/null || true)\") instead of ending"
    q_wait_exit "the program to end after $what"
    [ "$Q_STATUS" -eq 0 ] || fail "$what: the program ended with exit code $Q_STATUS, not 0"
    _ft_tidy
}

# The delivered message takes keys once it has been on the screen for a second without any.
dismiss() {
    local keys=$1 what=$2
    sleep 1.2
    if [ "$keys" = alt+F4 ]; then close_active; else press "$keys"; fi
    wait_window_gone "$dlg" "the message after $what"
    ends_quietly "after $what"
    note "$what: ended with 0"
}

# From the check box, where the focus starts, to the slider and to the delay group's radio.
to_slider() { press Tab Tab Tab Tab; }
to_delay_group() { press Tab Tab Tab; }

# The press of OK and the program's time just before it: a lower bound of the moment the
# program counts a delay from.
press_ok() {
    ok_at=$(fake_now)
    press Return
    wait_window_gone "$win" "the composition window after OK"
}

# Fails if the message was seen at a fake moment before its earliest due moment $1. As
# `seen` is read after the dialog was seen, a program that is right can never fail this,
# however slow the machine; one that delivers early fails unless it is early by less than
# the few real milliseconds a look takes, times the clock's rate.
assert_not_early() {
    local due=$1 what=$2
    at_least "$seen" "$due" ||
        fail "$what: the message was already up at $(fake_text "$seen") by the program's clock;" \
            "it fell due at $(fake_text "$due") at the earliest"
}

# --- a time of day that has passed ------------------------------------------------------

# On a clock at its real pace, started at a known hour so that the hour can be stepped
# back. A passed time delivers at once: within the hang guard, which is far below the day
# a program that took it for tomorrow's would wait.
start_faked '@2026-12-18 10:15:00'
to_delay_group
press Down   # "Display Message at:", the picker left at the moment the window came up
press_ok
watch_wait Error "$FT_T0" "the picker's time, left as it came up"
check_delivered "the message for the passed time the picker came up with"
dismiss alt+F4 "Alt+F4 on the message for the picker's first time"

start_faked '@2026-12-18 10:15:00'
to_delay_group
press Down
press Tab    # to the picker, its hour
press Down   # an hour earlier: 09:15
press alt+y
press_ok
watch_wait Error "$FT_T0" "the picker set an hour back"
check_delivered "the message for the picker set an hour back"
dismiss Return "Enter on the Yes button of the message for an hour back"

# --- a time of day to come ------------------------------------------------------------

# An hour passes in six real seconds. The picker holds the moment the window came up,
# which is no earlier than the clock's start, so the message falls due no earlier than an
# hour after that.
start_faked '@2026-12-18 10:15:00 x600'
to_delay_group
press Down
press Tab
press Up     # an hour later
press alt+n  # a No button, which Esc presses
press_ok
due=$(plus "$FT_T0" 3600)
watch_wait Error "$due" "the picker set an hour ahead"
[ "$samples" -gt 0 ] || fail "the message for an hour ahead was up at $(fake_text "$seen") by the program's" \
    "clock, before the test could look once at the wait"
assert_not_early "$due" "the picker set an hour ahead of $(fake_text "$FT_T0") or later"
note "an hour ahead: window up at $(fake_text "$FT_T0") or later, OK at $(fake_text "$ok_at"), message seen at $(fake_text "$seen"), $samples looks at the wait found nothing"
check_delivered "the message for an hour ahead"
dismiss Escape "Esc (No) on the message for an hour ahead"

# --- the session ends during the wait ---------------------------------------------------

# On the real clock with a minute to wait; the hang guard for the end is shorter than that,
# so a program that put the signal off until the message was due would fail.
_waiting_quietly() { q_running && [ -z "$(_program_windows)" ] && [ -z "$(taskbar_entries)" ]; }
for sig in TERM HUP; do
    q_start
    win=$(wait_window "Quorvel PRO")
    to_slider
    press Right   # 1 minute
    press Return
    wait_window_gone "$win" "the composition window after OK"
    holds 1 _waiting_quietly || {
        q_alive "during a wait of a minute, before SIG$sig was sent"
        fail "during the wait before SIG$sig, the program had windows [$(_program_windows)] mapped" \
            "and the taskbar listed [$(taskbar_entries | paste -sd '|' -)]"
    }
    kill -"$sig" "$Q_PID"
    ends_quietly "SIG$sig during the wait"
    note "SIG$sig during the wait: ended with 0, nothing shown"
done
