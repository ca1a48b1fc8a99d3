#!/usr/bin/env bash
# What a screen reader gets: the composition window's controls and the message dialog's
# text and buttons reach AT-SPI under the captions the screen shows (no "&"), with the
# hints as descriptions; the dialog is an alert holding its text once (no description
# repeats it), and a button of it can be pressed from there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# A screen reader talks to the program over the accessibility bus, which hangs off a
# session bus; scripts/with-display.sh gives none. The test goes on inside a session bus
# of its own, so that parallel tests never see each other's programs.
if [ "${QUORVEL_A11Y_INNER:-0}" != 1 ]; then
    for tool in dbus-run-session /usr/libexec/at-spi-bus-launcher; do
        command -v "$tool" >/dev/null || {
            echo "$0: $tool is missing; it comes with the packages dbus and at-spi2-core" >&2
            exit 1
        }
    done
    # Debian's own interpreter: pyatspi is a Debian package, not one of any other Python.
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || {
        echo "$0: /usr/bin/python3 cannot import pyatspi; it comes with the package python3-pyatspi" >&2
        exit 1
    }
    runtime=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-a11y-runtime.XXXXXX")
    chmod 700 "$runtime"
    session=
    # A hang guard stops this shell only; the test inside is told to end (and so to stop
    # the program), after which dbus-run-session ends both buses.
    stop_session() {
        if [ -n "$session" ]; then
            [ -s "$runtime/test.pid" ] && kill "$(cat "$runtime/test.pid")" 2>/dev/null || true
            wait "$session" 2>/dev/null || true
        fi
        rm -rf "$runtime"
    }
    trap stop_session EXIT
    trap 'exit 143' TERM
    trap 'exit 130' INT
    trap 'exit 129' HUP
    QUORVEL_A11Y_INNER=1 QUORVEL_A11Y_RUNTIME="$runtime" XDG_RUNTIME_DIR="$runtime" \
        dbus-run-session -- bash "$0" "$@" &
    session=$!
    status=0
    wait "$session" || status=$?
    session=
    exit "$status"
fi

. "$here/lib.sh"
e2e_begin "$@"
echo $$ >"$QUORVEL_A11Y_RUNTIME/test.pid"

# Without it, Qt serves the accessibility bus only once a screen reader is announced.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export E2E_WAIT

checker_pid=
# Runs a check of accessibility.py against the running program. In the background so that
# a signal ends the test at once; its own polling has the hang guard, this one only
# catches a D-Bus call that never returns.
a11y() {
    timeout -k 5 $((E2E_WAIT + 30)) /usr/bin/python3 "$here/accessibility.py" "$1" "$Q_PID" "${@:2}" &
    checker_pid=$!
    local status=0
    wait "$checker_pid" || status=$?
    checker_pid=
    return "$status"
}
trap '[ -n "$checker_pid" ] && kill "$checker_pid" 2>/dev/null; exit 143' TERM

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
