#!/usr/bin/env bash
# What a screen-reader user hears: the Orca screen reader, headless, reads the program's
# windows, and what it says is tested word for word. Speech goes through speech-dispatcher
# to a "synthesiser" that takes as long to say an utterance as a voice would and writes it
# down once it is said to its end: an utterance Orca cuts off (each key press stops speech)
# is never heard, and the transcript shows it as cut.
#
# Only one Orca of a user can run at a time (it refuses to start beside another), so this
# test holds a lock on Orca's own program file for its whole run: parallel runs of the suite
# in other checkouts wait for each other. A screen reader the user runs makes it skip.
# QUORVEL_ORCA_ONLY="NAME..." runs only the parts named (see the end of this file).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ "${QUORVEL_ORCA_INNER:-0}" != 1 ]; then
    for tool in orca speech-dispatcher dbus-run-session flock pgrep \
        /usr/lib/speech-dispatcher-modules/sd_generic /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null || {
            echo "$0: $tool is missing; run scripts/install-deps.sh test" >&2
            exit 1
        }
    done
    orca_program=$(command -v orca)
    exec {lock}<"$orca_program"
    flock -w 600 "$lock" || { echo "$0: another run has held the Orca lock for 10 minutes" >&2; exit 1; }
    if pgrep -u "$(id -u)" -x orca >/dev/null; then
        echo "$0: SKIPPED: an Orca of this user runs already (pid $(pgrep -u "$(id -u)" -x orca | paste -sd ' ' -)), and Orca starts no second one" >&2
        exit 77
    fi

    # A home, settings and runtime directory of its own: Orca's settings, speech-dispatcher's
    # configuration and socket, and the accessibility bus's address live there.
    private=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-orca.XXXXXX")
    chmod 700 "$private"
    session=
    # Every process of the session carries the private home in its environment: whatever
    # outlived the session (speech-dispatcher ends by itself some seconds after its last
    # client, and the accessibility bus once the session bus is gone) is ended here.
    leftovers() {
        local environ pid
        for environ in /proc/[0-9]*/environ; do
            pid=${environ#/proc/}
            pid=${pid%/environ}
            [ "$pid" != $$ ] && { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "HOME=$private/home" && echo "$pid"
        done
        return 0
    }
    stop_session() {
        local pids
        if [ -n "$session" ]; then
            [ -s "$private/test.pid" ] && kill "$(cat "$private/test.pid")" 2>/dev/null || true
            wait "$session" 2>/dev/null || true
        fi
        pids=$(leftovers)
        [ -z "$pids" ] || kill -9 $pids 2>/dev/null || true
        rm -rf "$private"
    }
    trap stop_session EXIT
    trap 'exit 143' TERM
    trap 'exit 130' INT
    trap 'exit 129' HUP
    mkdir -p "$private/home" "$private/config" "$private/data" "$private/cache" "$private/runtime"
    chmod 700 "$private/runtime"
    # The lock stays with this shell: a process that outlived the session must not hold it.
    env -u XAUTHORITY -u WAYLAND_DISPLAY -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON -u NO_AT_BRIDGE \
        QUORVEL_ORCA_INNER=1 QUORVEL_ORCA_PRIVATE="$private" HOME="$private/home" \
        XDG_CONFIG_HOME="$private/config" XDG_DATA_HOME="$private/data" XDG_CACHE_HOME="$private/cache" \
        XDG_RUNTIME_DIR="$private/runtime" dbus-run-session -- bash "$0" "$@" {lock}<&- &
    session=$!
    status=0
    wait "$session" || status=$?
    session=
    pids=$(leftovers)
    if [ -n "$pids" ]; then
        echo "$0: left running after the session ended: $(ps -o pid=,comm= -p "$(echo $pids | tr ' ' ,)" | paste -sd ';' -)" >&2
        [ "$status" -ne 0 ] || status=1
    fi
    exit "$status"
fi

. "$here/lib.sh"
e2e_begin "$@"
echo $$ >"$QUORVEL_ORCA_PRIVATE/test.pid"

# --- the speech ---------------------------------------------------------------------------

# One line per utterance: "~ TEXT" as it starts, "= TEXT" once it has been said to its end.
HEARD="$E2E_DIR/heard.txt"
: >"$HEARD"
# A voice of 40 characters a second, as fast as a practised user sets Orca.
# While it speaks, the file "saying" holds its process id; a stop kills it.
cat >"$E2E_DIR/say" <<EOF
#!/bin/sh
text=\$(printf '%s' "\$1" | tr '\n' ' ' | sed 's/ *\$//')
echo \$\$ >"$E2E_DIR/saying"
printf '~ %s\n' "\$text" >>"$HEARD"
sleep \$(awk -v n=\${#text} 'BEGIN { printf "%.2f", n / 40 }')
printf '= %s\n' "\$text" >>"$HEARD"
EOF
chmod +x "$E2E_DIR/say"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/transcript.conf" <<EOF
GenericExecuteSynth "exec $E2E_DIR/say \'\$DATA\'"
GenericMaxChunkLength 100000
GenericLanguage "en" "en" "utf-8"
GenericLanguage "en-us" "en-us" "utf-8"
AddVoice "en" "MALE1" "en"
EOF
# A module opens an audio output at start even if it never plays: ALSA's null device.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
LogLevel 3
LogDir "$E2E_DIR"
Timeout 5
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "transcript" "sd_generic" "transcript.conf"
DefaultModule transcript
DefaultLanguage "en"
EOF

orca_pid=
editor_pid=
typing_pid=
orca_end() {
    local status=$?
    [ -n "$typing_pid" ] && kill "$typing_pid" 2>/dev/null || true
    [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null || true
    q_stop
    # Orca ends on no signal but KILL; speech-dispatcher then ends by itself.
    [ -n "$orca_pid" ] && kill -9 "$orca_pid" 2>/dev/null || true
    local sd=$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid
    [ -s "$sd" ] && kill "$(cat "$sd")" 2>/dev/null || true
    if [ "$status" -ne 0 ] || [ "$E2E_FAILED" -ne 0 ]; then
        echo "---- everything Orca said (~ started, = said to its end) ----" >&2
        cat "$HEARD" >&2
        echo "---- end of what Orca said ----" >&2
    fi
    if [ "$status" -eq 0 ]; then e2e_end; else (exit "$status") || e2e_end; fi
}
trap orca_end EXIT

# Puts a line into the transcript, so that what follows it is what came after.
mark() { echo "---- $*" >>"$HEARD"; }

# What was said to its end since the latest mark, one utterance a line; key echo (the
# names of the keys the test pressed) left out. speech-dispatcher hands a long utterance to
# the synthesiser in pieces, split after a full stop that ends a line; a piece goes on the
# utterance before it (it begins with the space the line break became). Its generic module at
# times says the end of a text of several lines again after the whole (" ." and the lines
# from the second on, as a resumption from an index mark would): such a piece, which repeats
# what the utterance already holds, is left out. Orca saying a text twice is two utterances.
heard_since_mark() {
    awk '/^---- / { n = 0; delete said; next }
         /^= / { piece = substr($0, 3); if (piece ~ /^ *$/) next
                 if (n > 0 && piece ~ /^ /) {
                     rest = piece; sub(/^ +/, "", rest)
                     if (rest != "." && index(said[n - 1], rest) == 0) said[n - 1] = said[n - 1] piece
                 } else said[n++] = piece }
         END { for (i = 0; i < n; i++) print said[i] }' "$HEARD" |
        grep -vxE '(left |right )?(alt|shift|control|tab|return|space|escape|up|down|left|right)|[a-z0-9]|' || true
}
_heard() { heard_since_mark | grep -qF -- "$1"; }
_quiet() { [ "$(stat -c %Y%N "$HEARD")" = "$1" ]; }

# Waits until Orca has said $1 since the latest mark, to its end, and then until it has said
# nothing more for a second: Orca runs a few tenths of a second behind the program, and
# whatever it says twice comes after.
wait_heard() {
    local want=$1 what=$2 stamp
    poll "$E2E_WAIT" _heard "$want" || fail "$what: Orca never said \"$want\"; it said: [$(heard_since_mark | paste -sd '|' -)]"
    wait_quiet
}
# Waits until Orca has said nothing for a second, and nothing it started is still being said
# (it has caught up).
wait_quiet() {
    local tries=$((E2E_WAIT * 5)) size
    while [ "$tries" -gt 0 ]; do
        size=$(wc -c <"$HEARD")
        sleep 1
        [ "$(wc -c <"$HEARD")" != "$size" ] || _speaking || return 0
        tries=$((tries - 1))
    done
    fail "Orca has not stopped talking for ${E2E_WAIT}s"
}
_speaking() {
    grep -v '^---- ' "$HEARD" | tail -n1 | grep -q '^~ ' && kill -0 "$(cat "$E2E_DIR/saying" 2>/dev/null)" 2>/dev/null
}

# Fails unless Orca said exactly the utterances given (one an argument) since the latest
# mark, in that order.
assert_heard() {
    local what=$1 want got
    shift
    want=$(printf '%s\n' "$@")
    got=$(heard_since_mark)
    [ "$got" = "$want" ] && { note "$what: heard [$(printf '%s' "$got" | paste -sd '|' -)]"; return 0; }
    fail "$what: Orca said [$(printf '%s' "$got" | paste -sd '|' -)], not [$(printf '%s' "$want" | paste -sd '|' -)]"
}

# --- Orca ------------------------------------------------------------------------------------

# It sets the accessibility bus's IsEnabled, which makes Qt programs started afterwards
# serve their widgets to it; it starts speech-dispatcher with the configuration above.
start_orca() {
    orca -u "$HOME/orca" --debug-file "$E2E_DIR/orca-debug.txt" >"$E2E_DIR/orca.log" 2>&1 &
    orca_pid=$!
    poll "$E2E_WAIT" _heard "Screen reader on." || fail "Orca did not start: $(tail -n 5 "$E2E_DIR/orca.log")"
    wait_quiet
}

# Fails unless Orca said each of the utterances given, in that order, among whatever else it
# said since the latest mark.
assert_said() {
    local what=$1 got line left
    shift
    got=$(heard_since_mark)
    left=$got
    for line in "$@"; do
        if ! printf '%s\n' "$left" | grep -qxF -- "$line"; then
            fail "$what: Orca did not say \"$line\" (after what came before it); it said [$(printf '%s' "$got" | paste -sd '|' -)]"
        fi
        left=$(printf '%s\n' "$left" | sed -n "$(printf '%s\n' "$left" | grep -nxF -- "$line" | head -n1 | cut -d: -f1),\$p" | sed 1d)
    done
    note "$what: heard [$(printf '%s' "$got" | paste -sd '|' -)]"
}

# Starts the program (with the arguments of q_start_faked when the first is "faked") and
# waits until Orca has read out the composition window.
start_composing() {
    mark "start"
    if [ "${1:-}" = faked ]; then q_start_faked; else q_start; fi
    win=$(wait_window "Quorvel PRO")
    wait_heard "Quorvel PRO dialog." "the composition window as the program starts"
}

# Types the text into the memo (the second tab stop), chooses the kind by its accelerator
# and ticks the check boxes of the accelerators given.
compose() {
    local text=$1 kind_key=$2
    shift 2
    press Tab
    type_text "$text"
    press "alt+$kind_key"
    tick "$@"
}

# Ticks the check boxes of the accelerators given, and waits until Orca has caught up with
# the keys: it runs behind them by more than a pause after many keys, so a pause alone could
# end before it has echoed them all, and a late echo would cut off what comes next. Caught up
# means it began to say the last box's state, or says in its own (buffered) log that it sent
# that to speech: speech-dispatcher at times drops an utterance that comes as a key echo ends.
tick() {
    local key last lines sent
    declare -A captions=([y]=Yes [n]=No [k]=OK [t]=Abort [i]=Ignore [r]=Retry [l]=All [h]=Help)
    for key in "$@"; do last="${captions[$key]} check box checked."; done
    lines=$(wc -l <"$HEARD")
    sent=$(_orca_sent "$last")
    for key in "$@"; do press "alt+$key"; done
    poll "$E2E_WAIT" _caught_up "$last" "$lines" "$sent" || fail "ticking: Orca never said \"$last\""
    wait_quiet
}
_orca_sent() { grep -cF -- "SPEECH OUTPUT: '$1'" "$E2E_DIR/orca-debug.txt" || true; }
_caught_up() {
    tail -n "+$(($2 + 1))" "$HEARD" | grep -qxF -- "~ $1" || [ "$(_orca_sent "$1")" -gt "$3" ]
}

# --- the composition window ----------------------------------------------------------------

part_composition() {
    start_composing
    assert_said "the composition window as the program starts" \
        "Quorvel PRO dialog." "Message Text: check box checked." "Display a text message."
    # Each tab stop: its caption (with its role and state) and then its hint.
    local stops=(
        "Message Text text.|Type message exactly how you want it to appear."
        "Error Message.|selected radio button|Display Message as an Error."
        "# of Minutes until display:|selected radio button|Specify when (in minutes) to display message."
        "# of Minutes until display slider 0.|0 minutes."
    )
    local stop lines
    for stop in "${stops[@]}"; do
        mark "tab"
        press Tab
        IFS='|' read -r -a lines <<<"$stop"
        wait_heard "${lines[-1]}" "Tab to \"${lines[0]}\""
        assert_said "Tab to \"${lines[0]}\"" "${lines[@]}"
    done
    q_stop
}

# --- every message dialog --------------------------------------------------------------------

# Each kind previewed: what Orca says, line for line, is the alert with the kind, the text
# once, and the focused button; for a word or two as for several lines.
part_preview() {
    local rows=(
        # kind key | text typed | buttons (accelerators) | what Orca says
        "e|Disk not found|y n|alert Error.|Disk not found.|Yes push button."
        "w|Backup disk is full|k t|alert Warning.|Backup disk is full.|OK push button."
        "m|Hi|k|alert Information.|Hi.|OK push button."
        "f|Save the report before you close it? Whatever was not saved is lost for good once it is closed.|y n i|alert Confirm.|Save the report before you close it? Whatever was not saved is lost for good once it is closed.|Yes push button."
    )
    local row kind text keys said
    for row in "${rows[@]}"; do
        IFS='|' read -r kind text keys said <<<"$row"
        IFS='|' read -r -a said <<<"${row#*|*|*|}"
        start_composing
        # shellcheck disable=SC2086
        compose "$text" "$kind" $keys
        mark "preview"
        press alt+p
        dlg=$(wait_window "$(printf '%s' "${said[0]}" | sed 's/^alert //; s/\.$//')")
        wait_heard "push button." "the preview of \"$text\""
        assert_heard "the preview of \"$text\"" "${said[@]}"
        q_stop
    done

    # Help... and the About window's credits notice: the same dialog, read out the same way.
    start_composing
    mark "help"
    click_in "$win" 421 244
    wait_heard "push button." "Help..."
    # Its four lines in one utterance (the synthesiser hears line breaks as spaces).
    assert_heard "Help..." "alert Information." \
        "1) Type in message text you want to appear 2) Select the icon to be displayed 3) Select which buttons will be displayed 4) Click on <Preview> to view message you built" \
        "OK push button."
    press Return
    wait_quiet
    press alt+a
    about=$(wait_window "About Quorvel PRO")
    wait_heard "OK push button." "the About window"
    mark "credits"
    read -r x y _ _ < <(client_geometry "$about")
    xdotool mousemove --sync $((x + 24)) $((y + 24)) click --repeat 2 --delay 80 1
    wait_heard "push button." "the credits notice"
    # Its first paragraph names the compiler and Qt the program was built with.
    local credits
    credits=$(heard_since_mark | grep '^This program was created by Vantrel using ' || true)
    assert_heard "the credits notice" "alert Information." "$credits" "OK push button."
    case "$credits" in
        *" Click on my name behind this message to send me email. Click on my Company name to goto my Web Site. Thank you for supporting Freeware Authors.") ;;
        *) fail "the credits notice: Orca said [$credits], not its three paragraphs" ;;
    esac
    q_stop
}

# --- the delivered message -------------------------------------------------------------------

part_delivered_idle() {
    start_composing
    compose "Backup disk is full" w k
    mark "delivered"
    # With the slider at 0, OK delivers at once: the message takes the keyboard, and Orca
    # reads it out as it becomes active, once.
    press Return
    dlg=$(wait_window "Warning")
    wait_heard "OK push button." "the delivered message, the user idle"
    sleep 2
    wait_quiet
    assert_heard "the delivered message, the user idle" "alert Warning." "Backup disk is full." "OK push button."
    q_stop
}

# The message takes the keyboard, and the user, back at the keyboard, types on as Orca begins
# to read it out: the key echo cuts the reading off, so it is read out once the typing stops.
# (Letters without a button of theirs, held back by the message's guard meanwhile.)
part_delivered_cut() {
    start_composing
    compose "Backup disk is full" w k
    mark "delivered, cut off"
    press Return
    dlg=$(wait_window "Warning")
    poll "$E2E_WAIT" grep -qxF "~ alert Warning." "$HEARD" || fail "Orca did not begin to read the delivered message out"
    xdotool type --delay 80 "xxxxxxxx"
    wait_heard "Backup disk is full." "the delivered message, once the keys that cut it off stopped"
    sleep 2
    wait_quiet
    [ "$(heard_since_mark | grep -cxF "Backup disk is full.")" -eq 1 ] ||
        fail "the delivered message cut off by keys: its text was not said exactly once: [$(heard_since_mark | paste -sd '|' -)]"
    assert_said "the delivered message, once the keys that cut it off stopped" "notification Warning." "Backup disk is full."
    q_stop
}

# The user goes back to typing in another program's window while the message falls due: the
# keys cut off whatever Orca begins to read, so the message is read out once the typing stops.
part_delivered_typing() {
    need_faketime
    editor_count="$E2E_DIR/editor-presses"
    /usr/bin/python3 "$here/typing_target.py" "Editor" "$editor_count" &
    editor_pid=$!
    editor=$(wait_window "Editor")
    # "Display Message at:" an hour ahead; the program's wall clock is set two hours forward
    # once the user types in the editor, and the message falls due then.
    local clock="$E2E_DIR/clock"
    echo +0 >"$clock"
    FAKETIME_TIMESTAMP_FILE=$clock FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 start_composing faked
    press Tab
    type_text "Backup disk is full"
    press Tab Tab Down # from the memo to the delay group: "Display Message at:"
    wait_quiet
    press Tab Up       # the picker, an hour ahead
    wait_quiet
    press alt+w
    tick k
    press Return
    wait_window_gone "$win" "the composition window after OK"
    xdotool windowactivate --sync "$editor"
    assert_focused "$editor" "the editor the user went back to"
    wait_quiet
    mark "delivered while typing"
    typing="$E2E_DIR/typing"
    touch "$typing"
    # Each word typed whole, so that no key is left held down when the typing stops.
    ( while [ -e "$typing" ]; do xdotool type --delay 60 "and so on "; done ) &
    typing_pid=$!
    sleep 1
    [ -z "$(windows_titled Warning)" ] || fail "the message came up before its time"
    echo +7200 >"$clock"
    clock_was_set
    dlg=$(wait_window "Warning")
    # Typing on for a while after it came up, then a pause.
    sleep 3
    if [ "$(active_window)" = "$dlg" ]; then
        note "the message came up while the user typed, and has the keyboard"
    else
        note "the message came up while the user typed, without the keyboard"
    fi
    rm -f "$typing"
    wait "$typing_pid" 2>/dev/null || true
    typing_pid=
    wait_heard "Backup disk is full." "the delivered message, once the typing stopped"
    sleep 2
    wait_quiet
    # Not the active window (or cut off as it became one), it announces itself: whatever
    # Orca began to read of it before was cut off, and is not heard.
    assert_heard "the delivered message, once the typing stopped" "notification Warning." "Backup disk is full."
    q_stop
}

# -------------------------------------------------------------------------------------------

start_orca
began=$SECONDS
for part in ${QUORVEL_ORCA_ONLY:-composition preview delivered_idle delivered_cut delivered_typing}; do
    "part_$part"
done
note "Orca heard everything in $((SECONDS - began)) s"
