#!/usr/bin/env bash
# Writes nothing: in a session without a runtime directory (XDG_RUNTIME_DIR unset), where
# Qt would make one in the temporary directory and warn about it, and without a session bus
# (DBUS_SESSION_BUS_ADDRESS unset), where it would start one through dbus-launch, the program
# leaves no file behind in the temporary directory or the home, starts no bus and marks no
# root-window property for one, and says nothing on stderr, while it runs and however it
# ends: Cancel, a delivered message, SIGTERM, SIGHUP, SIGKILL, or the loss of its X server.
# The handler it starts for a link gets the session's environment as it was.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

tmp="$E2E_DIR/tmp"
home="$E2E_DIR/home"
opener="$E2E_DIR/opener"
mkdir -p "$tmp" "$home" "$opener"
# The desktop's URL handler, as Qt finds it on a plain X session: records what it is given.
cat >"$opener/xdg-open" <<EOF
#!/bin/sh
env >$(printf '%q' "$opener/environment")
printf '%s\n' "\$@" >$(printf '%q' "$opener/arguments")
EOF
chmod +x "$opener/xdg-open"
# Only the program runs in that session; the test's own tools keep theirs.
wrapper="$E2E_DIR/quorvel-in-bare-session"
{
    echo '#!/bin/sh'
    printf 'exec env -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME'
    printf ' -u DBUS_SESSION_BUS_ADDRESS TMPDIR=%q HOME=%q PATH=%q %q "$@"\n' "$tmp" "$home" "$opener:$PATH" "$QUORVEL"
} >"$wrapper"
chmod +x "$wrapper"
QUORVEL=$wrapper

# Fails if the program left anything in the temporary directory or the home; $1 says when.
# fontconfig's cache does not count: fontconfig writes one into the home of any program that
# looks for a font while the system's font caches are out of date, which the machine's
# state decides (any program that changes fonts, or their times, makes them so), not the
# program.
assert_nothing_left() {
    local left
    left=$(find "$tmp" "$home" -mindepth 1 ! -path "$home/.cache" ! -path "$home/.cache/fontconfig" \
        ! -path "$home/.cache/fontconfig/*")
    [ -z "$left" ] || soft fail "$1 the program has left behind: $left"
}

# Fails if the program started a session bus of its own (dbus-launch --autolaunch, which
# marks the root window); $1 says when.
assert_no_bus_started() {
    local started
    started=$(pgrep -af 'dbus-launch --autolaunch' || true)
    [ -z "$started" ] || soft fail "$1 a session bus was started: $started"
    ! xprop -root | grep -q '^_DBUS_SESSION_BUS' ||
        soft fail "$1 the root window names a session bus: $(xprop -root | grep '^_DBUS_SESSION_BUS')"
}

# Fails if the program wrote to stderr, or left anything behind; $1 says when.
assert_nothing_written() {
    assert_nothing_left "$1"
    assert_no_bus_started "$1"
    [ ! -s "$Q_OUT.stderr" ] || soft fail "$1 the program wrote to stderr: $(cat "$Q_OUT.stderr")"
}

# Composes nothing, looks at everything: Preview, Help..., About.
q_start
win=$(wait_window "Quorvel PRO")
assert_focused "$win" "the composition window"
assert_nothing_written "with the composition window up"
press alt+p
# A message with no buttons, as composed: its close box ends it.
preview=$(wait_window "Error")
press alt+F4
wait_window_gone "$preview" "the preview"
# At 96 dpi the Help... button is 75x25 at 384,232 (Alt+H ticks "Help" first).
click_in "$win" $((384 + 37)) $((232 + 12))
help=$(wait_window "Information")
press Return
wait_window_gone "$help" "the usage help"
press alt+a
about=$(wait_window "About Quorvel PRO")
assert_focused "$about" "the About window"
press alt+o
wait_window_gone "$about" "the About window"
press alt+c
q_wait_exit "the program to end after Alt+C"
[ "$Q_STATUS" -eq 0 ] || soft fail "after Alt+C the program ended with exit code $Q_STATUS"
assert_nothing_written "after Preview, Help..., About and Cancel"

# A message delivered at once (the slider at 0) and dismissed.
q_start
win=$(wait_window "Quorvel PRO")
assert_focused "$win" "the composition window"
press Return
message=$(wait_window "Error")
assert_focused "$message" "the delivered message"
press alt+F4
q_wait_exit "the program to end after its message"
[ "$Q_STATUS" -eq 0 ] || soft fail "after its message the program ended with exit code $Q_STATUS"
assert_nothing_written "after a delivered message"

for signal in TERM HUP KILL; do
    q_start
    wait_window "Quorvel PRO" >/dev/null
    kill -s "$signal" "$Q_PID"
    q_wait_exit "the program to end after SIG$signal"
    assert_nothing_written "after SIG$signal"
done

# A link: Qt itself looks for the runtime directory as it hands the link on, and the
# program leaves it to its default there, so that the handler it starts (a browser, a
# mail program, which may outlive it) gets the session's environment as it was.
q_start
win=$(wait_window "Quorvel PRO")
press alt+a
about=$(wait_window "About Quorvel PRO")
assert_focused "$about" "the About window"
# At 96 dpi the company's name is a link at 56,56 (120x13).
click_in "$about" 70 62
poll "$E2E_WAIT" test -s "$opener/arguments" || fail "a click on the company's name started no URL handler"
grep -qx 'https://tarnwick.example.com/' "$opener/arguments" ||
    soft fail "the URL handler was given: $(cat "$opener/arguments")"
! grep -q '^XDG_RUNTIME_DIR=' "$opener/environment" ||
    soft fail "the URL handler got a runtime directory the session does not have: $(grep '^XDG_RUNTIME_DIR=' "$opener/environment")"
! grep -q '^DBUS_SESSION_BUS_ADDRESS=' "$opener/environment" ||
    soft fail "the URL handler got a session bus the session does not have: $(grep '^DBUS_SESSION_BUS_ADDRESS=' "$opener/environment")"
press alt+o
wait_window_gone "$about" "the About window"
press alt+c
q_wait_exit "the program to end after Alt+C"
rm -rf "${tmp:?}"/*

# Last, as it takes the display away.
[ -n "${XVFB_PID:-}" ] || fail "no XVFB_PID: run this under scripts/with-display.sh"
q_start
wait_window "Quorvel PRO" >/dev/null
kill "$XVFB_PID"
q_wait_exit "the program to end after its X server went away"
[ "$Q_STATUS" -eq 0 ] || soft fail "after its X server went away the program ended with exit code $Q_STATUS"
# Qt says on stderr that the connection broke.
assert_nothing_left "after the loss of the X server"
