#!/usr/bin/env bash
# The delivered message reaches a user at work without taking a key from them. A person
# typing in another program's window as it falls due (with a person's pauses) keeps every
# key: the message comes up on top of every window, that one included even when it is kept
# above the others, without the keyboard, asking for attention; a click on it dismisses it.
# Where nobody else has the keyboard it takes it, and then holds back what was not meant
# for it: keys and clicks in its first second on the screen, and a key that was already
# down or went down in that second, auto-repeat and release included; after that second
# every fresh press counts at once. A close request to its taskbar entry ends the program,
# Ctrl+C copies the message, and a message window destroyed from outside ends the program
# with exit code 0. When the window manager ends, no other window of the program shows.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

need_faketime
command -v xclip >/dev/null || { echo "$0: xclip is missing; run scripts/install-deps.sh test" >&2; exit 2; }

app_title="Quorvel 3.0 PRO"
editor_pid=
typist_pid=
requests_pid=
guard_end() {
    local status=$?
    [ -n "$typist_pid" ] && kill "$typist_pid" 2>/dev/null || true
    [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
    [ -n "$requests_pid" ] && kill "$requests_pid" 2>/dev/null || true
    if [ "$status" -eq 0 ]; then e2e_end; else (exit "$status") || e2e_end; fi
}
trap guard_end EXIT

_message_up() { window_mapped "$dlg"; }
_message_gone() { ! window_mapped "$dlg"; }
_count() { cat "$1" 2>/dev/null || echo 0; }

# The client-area point of the message's "No" button, right of its middle on the button row
# (Yes and No, each 12.5 average letters wide, the row one text height and a half above the
# bottom at 96 dots per inch).
click_no() {
    local x y w h
    read -r x y w h < <(client_geometry "$dlg")
    # No --sync: it waits for a motion that never comes when the pointer is there already.
    xdotool mousemove $((x + w / 2 + 40)) $((y + h - 27)) click 1
}

# Presses key $1 every 0.3 s until the message is gone, ten times at most: once its first
# second on the screen is over, the first press dismisses it. (A loaded machine may draw it
# a moment after the window manager shows it, and its second counts from there.)
press_until_gone() {
    local tries=0
    while _message_up && [ "$tries" -lt 10 ]; do
        press "$1"
        tries=$((tries + 1))
        sleep 0.3
    done
}

# Checks that the program ends with exit code 0 now that its message is dismissed by $1.
assert_dismissed() {
    wait_window_gone "$dlg" "the message after $1"
    q_wait_exit "the program to end after $1"
    [ "$Q_STATUS" -eq 0 ] || fail "after $1 the program ended with exit code $Q_STATUS, not 0"
}

# A message with Yes and No (Space, Y or N would press a button) for "Display Message at:"
# an hour ahead, on a clock 600 times too fast: it falls due about six seconds after OK.
compose_for_later() {
    FAKETIME='@2026-12-18 10:15:00 x600' FAKETIME_DONT_FAKE_MONOTONIC=1 q_start_faked
    win=$(wait_window "Quorvel PRO")
    press Tab
    type_text "Stand up and stretch"
    press Tab Tab Down   # from the memo to the delay group: "Display Message at:"
    press Tab Up         # the picker, an hour ahead
    press alt+y alt+n
    press Return
    wait_window_gone "$win" "the composition window after OK"
}

# A message with Yes only, delivered the moment OK is pressed (the slider at 0); nothing
# else has the keyboard then, so the message takes it.
start_for_now() {
    q_start
    win=$(wait_window "Quorvel PRO")
    assert_focused "$win" "the composition window"
    press alt+y
}

# --- a person typing in another program's window as the message falls due ------------------

# What the program asks of the window manager: a manager may show a request for attention in
# its own way, or not at all for a window in full view (mutter), whatever the state it keeps.
requests="$E2E_DIR/requests.log"
/usr/bin/python3 "$(dirname "$0")/requests.py" >"$requests" 2>"$requests.stderr" &
requests_pid=$!
poll "$E2E_WAIT" grep -qx ready "$requests" || fail "the request watcher did not start: $(cat "$requests.stderr")"
_asked_attention() { grep -q "^_NET_WM_STATE $1 1 _NET_WM_STATE_DEMANDS_ATTENTION" "$requests"; }

for editor_kind in plain above; do
    editor_count="$E2E_DIR/editor-$editor_kind"
    typed="$E2E_DIR/typed-$editor_kind"
    compose_for_later
    [ -z "$(windows_titled Warning)$(windows_titled Error)" ] || fail "the message came up at once; it was set for an hour ahead"
    # The user opens an editor and types on.
    if [ "$editor_kind" = above ]; then
        /usr/bin/python3 "$(dirname "$0")/typing_target.py" "Editor" "$editor_count" above &
    else
        /usr/bin/python3 "$(dirname "$0")/typing_target.py" "Editor" "$editor_count" &
    fi
    editor_pid=$!
    editor=$(wait_window "Editor")
    assert_focused "$editor" "the editor the user opened ($editor_kind)"
    /usr/bin/python3 "$(dirname "$0")/typist.py" 20 "$((RANDOM))" "$typed" &
    typist_pid=$!
    dlg=$(wait_window "Error")
    at_message=$(_count "$typed")
    soft assert_on_top "$dlg" "the message that came while the user typed in an editor ($editor_kind)"
    wait "$typist_pid" || fail "the typist failed"
    typist_pid=
    q_alive "while the user typed in the editor ($editor_kind); a key reached the message"
    _message_up || fail "the message is gone after the user typed on in the editor ($editor_kind)"
    sleep 0.3 # the last key on its way
    [ "$(_count "$editor_count")" -eq "$(_count "$typed")" ] ||
        fail "the editor ($editor_kind) received $(_count "$editor_count") of the $(_count "$typed") keys typed"
    [ "$(active_window)" = "$editor" ] ||
        fail "the message took the keyboard from the editor ($editor_kind): the active window is $(active_window)"
    _asked_attention "$dlg" ||
        soft fail "the message did not ask for attention; it asked the window manager: $(grep " $dlg " "$requests" | paste -sd '|' -)"
    assert_on_top "$dlg" "the message after 20 s of typing in an editor ($editor_kind)"
    # Where the manager minimises windows, it has a taskbar that lists the program's button.
    [ -z "$(button_entry)" ] || taskbar_entries | grep -qxF "$app_title" ||
        fail "with the message up the taskbar lists [$(taskbar_entries | paste -sd '|' -)], without \"$app_title\""
    note "typing in an editor ($editor_kind) as the message came: all $(_count "$typed") keys reached the editor" \
        "($(($(_count "$typed") - at_message)) of them while the message was up); the message is on top, without the keyboard"
    note "the message over the editor: $(screenshot "$E2E_DIR/over-editor-$editor_kind.png")"
    click_no
    assert_dismissed "a click on No"
    note "a click on No dismissed it, exit code 0"
    kill "$editor_pid" 2>/dev/null || true
    wait "$editor_pid" 2>/dev/null || true
    editor_pid=
done

# --- keys held down, and presses in quick succession ------------------------------------

# Enter pressed on OK and held: its auto-repeat, then its release, do nothing; a fresh Enter
# after it presses Yes.
start_for_now
xdotool keydown Return
dlg=$(wait_window "Error")
assert_focused "$dlg" "the message delivered while nothing else had the keyboard"
sleep 1.6
xdotool keyup Return
holds 1 _message_up || fail "the message delivered by a held Enter was dismissed by its auto-repeat or release"
press_until_gone Return
assert_dismissed "a fresh Enter after the held one"
note "Enter held 1.6 s from OK: the message stayed; a fresh Enter then dismissed it"

# Pressed a moment after the message came and held a second more: Enter, then Space. The
# press must fall in the message's first second; on a machine so loaded that the test sees
# the message and presses later than 0.8 s after it came, the run proves nothing and is
# made again (three times at most).
for key in Return space; do
    for attempt in 1 2 3; do
        start_for_now
        press Return
        dlg=$(wait_window "Error")
        seen=$(date +%s.%N)
        sleep 0.3
        xdotool keydown "$key"
        late=$(awk -v a="$seen" -v b="$(date +%s.%N)" 'BEGIN { print (b - a > 0.8) }')
        sleep 1.1
        xdotool keyup "$key"
        if holds 1 _message_up; then
            break
        fi
        [ "$late" = 1 ] && [ "$attempt" -lt 3 ] || fail "$key pressed in the message's first second and held was taken as a press"
        note "$key went down more than 0.8 s after the message came (a loaded machine); once more"
        q_wait_exit "the program to end after its message was dismissed"
    done
    press_until_gone Return
    assert_dismissed "Enter after $key was let go"
    note "$key pressed 0.3 s after the message came and held to 1.4 s: no effect; Enter then dismissed it"
done

# A key stuck down from before the message came keeps repeating: the buttons work all the same.
start_for_now
xdotool keydown F5
sleep 0.3
press Return
dlg=$(wait_window "Error")
sleep 1
press_until_gone Return
_message_gone || { xdotool keyup F5; fail "a key stuck down kept the message's buttons dead"; }
xdotool keyup F5
assert_dismissed "Enter while F5 was stuck down"
note "F5 stuck down across the delivery: Enter after the first second dismissed the message"

# Enter every 0.3 s, then a click every 0.25 s, from the moment the message comes: presses in
# its first second do nothing, the first one after it dismisses it. (The user's own presses
# never keep it from taking input.)
for how in key click; do
    start_for_now
    press Return
    dlg=$(wait_window "Error")
    presses=0
    while _message_up && [ "$presses" -lt 12 ]; do
        presses=$((presses + 1))
        if [ "$how" = key ]; then press Return; sleep 0.27; else click_no; sleep 0.22; fi
    done
    _message_up && fail "$presses presses ($how) in quick succession never reached the message"
    [ "$presses" -ge 2 ] || fail "the first press ($how), at once, dismissed the message"
    assert_dismissed "presses in quick succession ($how)"
    note "a press ($how) every 0.25-0.3 s from its appearance: press $presses dismissed it"
done

# --- the taskbar entry's close, Ctrl+C, the window destroyed from outside -------------------

if [ -n "$(button_entry)" ]; then
    start_for_now
    press Return
    dlg=$(wait_window "Error")
    assert_taskbar "$app_title" "with the delivered message up"
    request_close "$(taskbar_window "$app_title")"
    q_wait_exit "the program to end after its taskbar entry was closed"
    [ "$Q_STATUS" -eq 0 ] || fail "closing the taskbar entry ended the program with exit code $Q_STATUS, not 0"
    note "a close request to the taskbar entry while the message was up: ended with 0"
fi

start_for_now
press Return
dlg=$(wait_window "Error")
sleep 1
xclip -selection clipboard -i /dev/null
rule=---------------------------
expected=$(printf '%s\n' "$rule" Error "$rule" "" "$rule" "Yes   " "$rule")
copied=
_copied() { copied=$(xclip -o -selection clipboard 2>/dev/null) && [ "$copied" = "$expected" ]; }
for _ in 1 2 3 4 5 6 7 8 9 10; do
    press ctrl+c
    poll 1 _copied && break
done
_copied || fail "Ctrl+C on the delivered message put [$copied] on the clipboard, not [$expected]"
_message_up || fail "Ctrl+C closed the message; it should only copy it"
note "Ctrl+C: the clipboard holds the message"
press_until_gone Return
assert_dismissed "Enter on the message after Ctrl+C"

q_start
win=$(wait_window "Quorvel PRO")
press Return
dlg=$(wait_window "Error")
xdotool windowclose "$dlg"
q_wait_exit "the program to end once its message window was destroyed"
[ "$Q_STATUS" -eq 0 ] || fail "with its message window destroyed the program ended with exit code $Q_STATUS, not 0"
note "message window destroyed from outside: ended with 0"

# --- the window manager ends while the message is up (last: it does not come back) --------

[ -n "${WM_PID:-}" ] || fail "no WM_PID: run this under scripts/with-display.sh"
start_for_now
press Return
dlg=$(wait_window "Error")
kill "$WM_PID"
_manager_gone() { ! kill -0 "$WM_PID" 2>/dev/null; }
poll "$E2E_WAIT" _manager_gone || fail "the window manager did not end"
if [ "${XDG_SESSION_TYPE:-}" = wayland ]; then
    # The compositor is the display server too: the session is over, and so is the program.
    q_wait_exit "the program to end with its Wayland session"
    [ "$Q_STATUS" -eq 0 ] || fail "with its Wayland session gone the program ended with exit code $Q_STATUS, not 0"
    note "the compositor ended with the message up: the program ended with 0"
    exit 0
fi
# The server maps the windows the manager had kept minimised.
_others_shown() {
    local id x y w h
    for id in $(xdotool search --onlyvisible --class '^quorvel$' 2>/dev/null); do
        [ "$id" = "$dlg" ] && continue
        read -r x y w h < <(client_geometry "$id")
        _overlap "$x" "$y" "$w" "$h" 0 0 "$SCREEN_W" "$SCREEN_H" &&
            echo "\"$(xdotool getwindowname "$id")\" ${w}x$h at $x,$y"
    done
    return 0
}
_nothing_else_shown() { [ -z "$(_others_shown)" ]; }
sleep 0.5
poll "$E2E_SETTLE" _nothing_else_shown ||
    fail "with the window manager gone, other windows of the program show: $(_others_shown)"
holds 1 _nothing_else_shown || fail "with the window manager gone, other windows of the program came: $(_others_shown)"
q_alive "when the window manager ended"
note "the window manager ended with the message up: the message stays, nothing else of the program shows"
