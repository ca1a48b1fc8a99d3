#!/usr/bin/env bash
# Hints on a real display, with the real pointer: resting on a control that has a hint
# brings the hint up after half a second, beside the pointer, with the control's text;
# moving on to another hinted control while one is up brings that one's up at once; a hint
# goes after two and a half seconds, at once on a key or a mouse button, and when the
# pointer moves on to a control without one; the slider's hint tells its position. The
# hints are the windows the X server shows (hints.py), their texts as a screen reader reads
# them (AT-SPI).
#
# How soon a hint comes and goes is what this checks, so it compares moments: each one is
# taken on the side that a slow machine cannot make look better (a hint that comes up too
# early is seen early by any watcher), and the other bound leaves room for a busy machine.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_accessible "$@"
e2e_begin "$@"

title="Quorvel PRO"
now_ms() { date +%s%3N; }

hints_log="$E2E_DIR/hints.log"
/usr/bin/python3 "$E2E_SOURCE_DIR/tests/e2e/hints.py" >"$hints_log" 2>"$hints_log.stderr" &
E2E_WATCH_PID=$!
poll "$E2E_WAIT" grep -qx ready "$hints_log" || fail "the hint watcher did not start: $(cat "$hints_log.stderr")"

# "window ms x y width height" of the first hint shown at or after the moment $1, or moved
# then (which is how a hint that is up gives way to the next).
_shown_since() {
    awk -v t="$1" '($1 == "show" || $1 == "move") && $3 >= t { print $2, $3, $4, $5, $6, $7; found = 1; exit } END { exit !found }' "$hints_log"
}
# The moment the hint window $1 went.
_hidden() { awk -v id="$1" '$1 == "hide" && $2 == id { print $3; found = 1; exit } END { exit !found }' "$hints_log"; }
# The number of hints on the screen.
hints_up() { awk '$1 == "show" { up[$2] = 1 } $1 == "hide" { delete up[$2] } END { n = 0; for (w in up) n++; print n }' "$hints_log"; }
_none_since() { ! _shown_since "$1" >/dev/null; }
_no_hint_up() { [ "$(hints_up)" -eq 0 ]; }

# Waits for a hint shown at or after $1 ms; sets hint_id, hint_at and hint_rect ("x y w h").
wait_hint() {
    local since=$1 what=$2 line
    poll "$E2E_SETTLE" _shown_since "$since" >/dev/null || fail "$what: no hint came up (within ${E2E_SETTLE}s)"
    line=$(_shown_since "$since")
    read -r hint_id hint_at _ <<<"$line"
    hint_rect=${line#* * }
}

# Waits until the hint window $hint_id has gone; sets gone_at.
wait_hint_gone() {
    local what=$1
    poll "$E2E_SETTLE" _hidden "$hint_id" >/dev/null || fail "$what: the hint is still up after ${E2E_SETTLE}s"
    gone_at=$(_hidden "$hint_id")
}

# Fails unless $1 - $2 lies within [$3, $4] ms; $5 names the span.
assert_span() {
    local span=$(($1 - $2))
    [ "$span" -ge "$3" ] && [ "$span" -le "$4" ] && return 0
    fail "$5 took $span ms; it should take $3 to $4 ms"
}

# The middle of a control on the screen, as "x y"; $1 is its role, $2 its name.
centre() {
    local x y w h
    read -r x y w h < <(a11y where "$title" "$1" "$2")
    echo "$((x + w / 2)) $((y + h / 2))"
}

# The pointer rests outside the window until no hint is up; then moves onto the control
# ($1 role, $2 name), with move_from and move_to the moments before and after the move.
# With "--on" it moves from wherever it is, a hint being up.
rest_on() {
    local from_outside=1 x y
    [ "$1" != --on ] || { from_outside=0; shift; }
    read -r x y < <(centre "$1" "$2")
    if [ "$from_outside" = 1 ]; then
        pointer_to 0 0
        poll "$E2E_SETTLE" _no_hint_up || fail "a hint stays up with the pointer outside the window"
    fi
    move_from=$(now_ms)
    pointer_to "$x" "$y"
    move_to=$(now_ms)
}

# Fails unless the hint's window lies beside the pointer and has something drawn in it.
assert_hint_drawn() {
    local what=$1 x y w h px py colours
    read -r x y w h <<<"$hint_rect"
    read -r px py < <(xdotool getmouselocation | sed 's/x:\([0-9]*\) y:\([0-9]*\).*/\1 \2/')
    [ "$w" -gt 10 ] && [ "$h" -gt 5 ] || fail "$what: the hint's window is ${w}x$h"
    [ "$x" -le $((px + 40)) ] && [ $((x + w)) -ge "$px" ] && [ "$y" -ge $((py - 40)) ] && [ "$y" -le $((py + 60)) ] ||
        fail "$what: the hint's window is at $x,$y (${w}x$h), not beside the pointer at $px,$py"
    colours=$(import -window root -crop "${w}x$h+$x+$y" +repage "$E2E_DIR/hint.png" && identify -format '%k' "$E2E_DIR/hint.png")
    [ "$colours" -ge 2 ] || fail "$what: the hint's window is blank ($E2E_DIR/hint.png)"
}

q_start
win=$(wait_window "$title")
assert_focused "$win" "the composition window at start-up"

# --- half a second's rest, then at once from one hint to the next, gone after 2.5 s -------

rest_on "push button" OK
wait_hint "$move_from" "the pointer resting on OK"
assert_span "$hint_at" "$move_to" 400 1000000 "the hint of OK, from the pointer's arrival"
assert_span "$hint_at" "$move_from" 0 900 "the hint of OK, from the pointer's move"
a11y hint "Accept options selected" || fail "the hint of OK does not read \"Accept options selected\" (see above)"
assert_hint_drawn "the hint of OK"
note "OK: its hint came $((hint_at - move_to))-$((hint_at - move_from)) ms after the pointer"

rest_on --on "push button" Cancel
wait_hint "$move_from" "the pointer moved on from OK to Cancel with OK's hint up"
assert_span "$hint_at" "$move_from" 0 400 "the hint of Cancel, moved on to from OK's"
a11y hint "Cancel options made and close Ostrelle" || fail "the hint of Cancel does not read as it should (see above)"
[ "$(hints_up)" -eq 1 ] || fail "$(hints_up) hints are up, OK's with Cancel's"
note "OK to Cancel: its hint came $((hint_at - move_from)) ms after the move"

wait_hint_gone "the hint of Cancel, left alone"
assert_span "$gone_at" "$hint_at" 2300 3500 "the hint of Cancel, from coming up to going by itself"
holds 1 _none_since "$gone_at" || fail "the hint of Cancel came up again with the pointer still resting on it"
note "Cancel: its hint went by itself after $((gone_at - hint_at)) ms"

# --- the slider's hint tells its position --------------------------------------------------

press Tab Tab Tab Tab   # from the check box, where the focus starts, to the slider
assert_controls "four Tabs from the check box" "$title" "slider|# of Minutes until display|focused"
# keys for the slider (or a drag of its handle)|its hint|the label beside it
slider=(
    "|0 minutes|0 minutes"
    "Right Right Right Right Right|5 minutes|5 minutes"
    "Left Left Left Left|1 minute|1 minute"
    "Home|Display message right away|0 minutes"
    "drag to the right end|60 minutes|60 minutes"
)
for entry in "${slider[@]}"; do
    IFS='|' read -r keys hint label <<<"$entry"
    pointer_to 0 0
    if [ "$keys" = "drag to the right end" ]; then
        read -r x y w h < <(a11y where "$title" slider "# of Minutes until display")
        # The handle is at the left end, at 0.
        pointer_to $((x + 5)) $((y + h / 2))
        xdotool mousedown 1
        pointer_to $((x + w / 2)) $((y + h / 2))
        pointer_to $((x + w + 20)) $((y + h / 2))
        xdotool mouseup 1
        pointer_to 0 0
    elif [ -n "$keys" ]; then
        # shellcheck disable=SC2086 # one key a word
        press $keys
    fi
    assert_controls "the slider after [${keys:-nothing}]" "$title" "label|$label|showing"
    rest_on slider "# of Minutes until display"
    wait_hint "$move_from" "the pointer resting on the slider after [${keys:-nothing}]"
    a11y hint "$hint" || fail "after [${keys:-nothing}] the slider's hint does not read \"$hint\" (see above)"
    note "slider after [${keys:-nothing}]: its hint reads \"$hint\""
done

# --- what hides a hint at once -----------------------------------------------------------

# role|name of the control|what is done|what it is
hiding=(
    "push button|Preview|key shift|a key (Shift)"
    "push button|About|key ctrl|a key (Ctrl)"
    "image|Error Message image|click 1|a click on the picture"
    "radio button|Warning Message|click 3|a right-button click"
    "check box|Message Text:|leave|the pointer moving on to a control without a hint"
)
read -r label_x label_y < <(centre label "(Enter = New Line)")
for entry in "${hiding[@]}"; do
    IFS='|' read -r role name action what <<<"$entry"
    rest_on "$role" "$name"
    wait_hint "$move_from" "the pointer resting on $name"
    done_at=$(now_ms)
    case "$action" in
        key\ *) xdotool key "${action#key }" ;;
        click\ *) xdotool click "${action#click }" ;;
        leave) pointer_to "$label_x" "$label_y" ;;
    esac
    wait_hint_gone "the hint of $name after $what"
    # Well before it would go by itself.
    assert_span "$gone_at" "$done_at" 0 1000 "the hint of $name, gone after $what,"
    note "$name: its hint went $((gone_at - done_at)) ms after $what"
done
# The label has no hint of its own, nor does its group.
holds 1 _none_since "$done_at" || fail "a hint came up over the label \"(Enter = New Line)\", which has none"

q_alive "after the hints"
