# Helpers for the end-to-end tests: each test sources this, calls e2e_begin with the
# program's path, and drives the program under scripts/with-display.sh as a user would.
#
# Window ids are decimal throughout (xdotool's form); xprop's hex ids are converted.
# Nothing here asserts how long anything takes: every wait polls every 20 ms and has a
# generous limit that only guards against a hang.

E2E_SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
E2E_WAIT=${E2E_WAIT:-30}     # seconds a window or the program's end may take before it counts as a hang
E2E_SETTLE=${E2E_SETTLE:-10} # the same for a window to reach its place, focus or taskbar state

e2e_begin() {
    [ $# -eq 1 ] || { echo "usage: $0 path/to/quorvel" >&2; exit 2; }
    QUORVEL=$1
    [ -x "$QUORVEL" ] || { echo "$0: $QUORVEL is not an executable" >&2; exit 2; }
    E2E_NAME=$(basename "$0" .sh)
    E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-e2e-$E2E_NAME.XXXXXX")
    E2E_RUNS=0
    Q_PID=
    E2E_FAILED=0
    E2E_SOFT=0
    trap e2e_end EXIT
    trap '[ -z "$_a11y_checker" ] || kill "$_a11y_checker" 2>/dev/null; exit 143' TERM
    if [ -z "${DISPLAY:-}" ]; then
        echo "$0: no DISPLAY; run it as scripts/with-display.sh -- $0 $QUORVEL" >&2
        exit 2
    fi
    read -r SCREEN_W SCREEN_H < <(xwininfo -root | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w, h}')
}

e2e_end() {
    local status=$? pid
    q_stop
    for pid in "${!E2E_FAKED[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        _q_tidy "$pid"
    done
    [ -z "${E2E_WATCH_PID:-}" ] || { kill "$E2E_WATCH_PID" 2>/dev/null; wait "$E2E_WATCH_PID" 2>/dev/null; } || true
    if [ "$status" -ne 0 ] || [ "$E2E_FAILED" -ne 0 ]; then
        echo "$E2E_NAME: FAILED; screenshots and the program's output are kept in $E2E_DIR" >&2
    elif [ "${QUORVEL_E2E_KEEP:-0}" = 1 ]; then
        echo "$E2E_NAME: passed; screenshots kept in $E2E_DIR"
    else
        rm -rf "$E2E_DIR"
        echo "$E2E_NAME: passed (QUORVEL_E2E_KEEP=1 keeps its screenshots)"
    fi
    [ "$E2E_FAILED" -eq 0 ] || exit 1
}

# Prints the failure, keeps a picture of the screen, and ends the test (inside `soft`,
# goes on with the next check instead).
fail() {
    E2E_FAILED=1
    local shot
    shot="$E2E_DIR/failure-$(date +%H%M%S%N).png"
    echo "FAIL ($E2E_NAME): $*" >&2
    if import -window root "$shot" 2>/dev/null; then
        echo "  screen at the failure: $shot" >&2
    fi
    echo "  windows on the screen: $(visible_titles | paste -sd '|' -)" >&2
    local id
    for id in $(xdotool search --class '^quorvel$' 2>/dev/null); do
        echo "  the program's window $id: \"$(xdotool getwindowname "$id" 2>/dev/null || true)\"," \
            "$(xwininfo -id "$id" 2>/dev/null | sed -n 's/^ *Map State: //p')" >&2
    done
    if [ -n "${Q_OUT:-}" ] && [ -s "$Q_OUT.stderr" ]; then
        echo "  the program's stderr:" >&2
        sed 's/^/    /' "$Q_OUT.stderr" | tail -n 20 >&2
    fi
    [ "$E2E_SOFT" -eq 1 ] && return 1
    exit 1
}

# Runs one check of several independent ones: a failure is reported and the test goes
# on, so that one fault does not hide the next; the test still fails at its end.
soft() {
    E2E_SOFT=1
    "$@" || true
    E2E_SOFT=0
}

note() { echo "$E2E_NAME: $*"; }

# --- what a screen reader sees (AT-SPI) ----------------------------------------------------

# Runs the test inside a session bus of its own, as a desktop session has one, which
# carries the accessibility bus a screen reader reads the program from; call it first, with
# the script's arguments. Parallel tests never see each other's programs there.
e2e_accessible() {
    if [ "${QUORVEL_A11Y_INNER:-0}" = 1 ]; then
        # Without it, Qt serves the accessibility bus only once a screen reader is announced.
        export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 E2E_WAIT
        echo $$ >"$QUORVEL_A11Y_PIDFILE"
        return 0
    fi
    local tool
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
    QUORVEL_A11Y_PIDFILE=$(mktemp "${TMPDIR:-/tmp}/quorvel-a11y-test.XXXXXX")
    _a11y_session=
    # A hang guard stops this shell only; the test inside is told to end (and so to stop the
    # program), after which dbus-run-session ends both buses.
    _a11y_stop() {
        if [ -n "$_a11y_session" ]; then
            [ -s "$QUORVEL_A11Y_PIDFILE" ] && kill "$(cat "$QUORVEL_A11Y_PIDFILE")" 2>/dev/null || true
            wait "$_a11y_session" 2>/dev/null || true
        fi
        rm -f "$QUORVEL_A11Y_PIDFILE"
    }
    trap _a11y_stop EXIT
    trap 'exit 143' TERM
    trap 'exit 130' INT
    trap 'exit 129' HUP
    QUORVEL_A11Y_INNER=1 QUORVEL_A11Y_PIDFILE=$QUORVEL_A11Y_PIDFILE dbus-run-session -- bash "$0" "$@" &
    _a11y_session=$!
    local status=0
    wait "$_a11y_session" || status=$?
    _a11y_session=
    exit "$status"
}

_a11y_checker=
# Runs a command of accessibility.py against the running program (see its usage). In the
# background so that a signal ends the test at once; its own polling has the hang guard,
# this one only catches a D-Bus call that never returns.
a11y() {
    timeout -k 5 $((E2E_WAIT + 30)) /usr/bin/python3 "$E2E_SOURCE_DIR/tests/e2e/accessibility.py" "$1" "$Q_PID" "${@:2}" &
    _a11y_checker=$!
    local status=0
    wait "$_a11y_checker" || status=$?
    _a11y_checker=
    return "$status"
}

# Fails unless every control named holds as described, as AT-SPI reads it, within the hang
# guard: $1 names the moment, $2 the window's title, then one "role|name|property;..." per
# control (see accessibility.py).
assert_controls() {
    local what=$1
    shift
    a11y expect "$@" || fail "$what: the controls are not as they should be (see above)"
}

# Clicks a control of the window titled $1, named by its role $2 and name $3 as AT-SPI reads
# them, where a user would: a check box or radio button on its box, anything else in its
# middle; with $4 (a number of clicks), a double click and so on.
click_control() {
    local x y w h
    read -r x y w h < <(a11y where "$1" "$2" "$3") || fail "no $2 \"$3\" in \"$1\" to click"
    case "$2" in
        "check box" | "radio button") pointer_to $((x + 7)) $((y + h / 2)) ;;
        *) pointer_to $((x + w / 2)) $((y + h / 2)) ;;
    esac
    xdotool click --repeat "${4:-1}" --delay 80 1
}

# Does what a user does in the window titled $1, step after step: "key:KEYS" (xdotool's
# names, one space between keys), "type:TEXT" (typed where the focus is), "click:ROLE:NAME".
perform() {
    local title=$1 step target
    shift
    for step in "$@"; do
        case "$step" in
            key:*)
                # shellcheck disable=SC2086 # one key a word
                press ${step#key:}
                ;;
            type:*) type_text "${step#type:}" ;;
            click:*)
                target=${step#click:}
                click_control "$title" "${target%%:*}" "${target#*:}"
                ;;
            *) fail "unknown step \"$step\"" ;;
        esac
    done
}

# Splits $1 at " / " into the array named $2: the steps or expectations of a table's row.
split_row() {
    local -n into=$2
    into=()
    local rest=$1
    while [ -n "$rest" ]; do
        into+=("${rest%% / *}")
        [[ "$rest" == *" / "* ]] && rest=${rest#* / } || rest=
    done
}

# --- the program ----------------------------------------------------------------------

# Starts the program in the background; Q_PID is its process, Q_OUT the prefix of its
# .stdout and .stderr files.
q_start() {
    E2E_RUNS=$((E2E_RUNS + 1))
    Q_OUT="$E2E_DIR/run$E2E_RUNS"
    "$QUORVEL" "$@" >"$Q_OUT.stdout" 2>"$Q_OUT.stderr" &
    Q_PID=$!
    Q_STATUS=
}

q_running() { [ -n "$Q_PID" ] && kill -0 "$Q_PID" 2>/dev/null; }

# Waits for the program to end on its own; Q_STATUS is its exit code.
q_wait_exit() {
    local what=${1:-the program to end}
    poll "$E2E_WAIT" _q_ended || fail "waited ${E2E_WAIT}s for $what; it is still running"
    Q_STATUS=0
    wait "$Q_PID" || Q_STATUS=$?
    _q_tidy "$Q_PID"
    Q_PID=
}
_q_ended() { ! kill -0 "$Q_PID" 2>/dev/null; }

# Fails unless the program is still running.
q_alive() {
    q_running && return 0
    local status=0
    wait "$Q_PID" || status=$?
    Q_PID=
    fail "the program ended (exit code $status) $*"
}

q_stop() {
    if q_running; then
        kill "$Q_PID" 2>/dev/null || true
        wait "$Q_PID" 2>/dev/null || true
    fi
    [ -z "$Q_PID" ] || _q_tidy "$Q_PID"
    Q_PID=
}

# The programs started on a fake clock that may have left its memory behind, by process id.
declare -A E2E_FAKED=()
# libfaketime keeps the start of a program's clock in shared memory, which it removes as the
# program ends normally; a program killed, or ending at once as at the end of a session,
# leaves it in /dev/shm. Call it once the program $1 has ended.
_q_tidy() {
    [ -n "${E2E_FAKED[$1]:-}" ] || return 0
    local file
    # Another user's, left under the same process id, is not this program's.
    for file in "/dev/shm/faketime_shm_$1" "/dev/shm/sem.faketime_sem_$1"; do
        [ ! -O "$file" ] || rm -f "$file"
    done
    unset "E2E_FAKED[$1]"
}

# --- waiting --------------------------------------------------------------------------

# Runs a command every 20 ms until it succeeds, for at most $1 seconds.
poll() {
    local seconds=$1 tries
    shift
    tries=$((seconds * 50))
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.02
    done
}

# Checks that a condition stays true for $1 seconds: the only way to see that something
# does not happen (a window that must not appear). It proves nothing about speed.
holds() {
    local seconds=$1 tries
    shift
    tries=$((seconds * 50))
    while [ "$tries" -gt 0 ]; do
        "$@" || return 1
        tries=$((tries - 1))
        sleep 0.02
    done
}

# --- windows --------------------------------------------------------------------------

_title_regex() { printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\\.*^$+?(){}|]/\\&/g')"; }

# The ids of the mapped windows titled exactly $1, one a line.
windows_titled() {
    xdotool search --onlyvisible --name "$(_title_regex "$1")" 2>/dev/null || true
}

_one_window_titled() {
    local ids
    ids=$(windows_titled "$1")
    [ -n "$ids" ] && [ "$(printf '%s\n' "$ids" | wc -l)" -eq 1 ] && printf '%s\n' "$ids"
}

# Waits until exactly one window titled $1 is mapped and prints its id.
wait_window() {
    local title=$1 id
    if ! poll "$E2E_WAIT" _one_window_titled "$title" >/dev/null; then
        q_running || fail "no window \"$title\" appeared: the program ended first"
        fail "no single mapped window titled \"$title\" within ${E2E_WAIT}s (found: $(windows_titled "$title" | paste -sd ' ' -))"
    fi
    id=$(_one_window_titled "$title")
    printf '%s\n' "$id"
}

window_mapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
_window_not_mapped() { ! window_mapped "$1"; }

# Waits until the window $1 is unmapped or destroyed; $2 names it in the failure.
wait_window_gone() {
    poll "$E2E_WAIT" _window_not_mapped "$1" || fail "$2 is still on the screen after ${E2E_WAIT}s"
}

# The titles of all mapped windows with a title, one a line.
visible_titles() {
    local id
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        xdotool getwindowname "$id" 2>/dev/null || true
    done
}

# The titles of the mapped windows that the list $1 (one a line, as visible_titles gives
# them) does not hold: what came up since it was taken.
new_titles() { visible_titles | sort | comm -13 <(printf '%s\n' "$1" | sort) -; }

# "x y width height" of the client area, as the program drew it. xdotool's geometry
# counts the frame twice under a reparenting window manager; xwininfo's does not.
client_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
        /^ *Width:/ {w=$2} /^ *Height:/ {h=$2}
        END {print x, y, w, h}'
}

# "left right top bottom" of the window manager's frame around the window: as the manager
# states it, else (i3 states none) the manager's window that holds it.
frame_extents() {
    local extents x y w h fx fy fw fh
    extents=$(xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/^_NET_FRAME_EXTENTS = //p' | tr -d ,)
    if [ -z "$extents" ]; then
        read -r x y w h < <(client_geometry "$1")
        read -r fx fy fw fh < <(client_geometry "$(_top_level_of "$1")")
        extents="$((x - fx)) $((fx + fw - x - w)) $((y - fy)) $((fy + fh - y - h))"
    fi
    echo "$extents"
}

# The child of the root window that holds window $1 (the manager's frame, or the window).
_top_level_of() {
    local id=$1 tree root parent
    while tree=$(xwininfo -tree -id "$id" 2>/dev/null); do
        root=$(sed -n 's/^ *Root window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$tree")
        parent=$(sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$tree")
        [ -n "$parent" ] && [ "$parent" != "$root" ] || break
        id=$parent
    done
    echo "$id"
}

# "x y width height" of the window with its frame.
frame_geometry() {
    local x y w h l r t b
    read -r x y w h < <(client_geometry "$1")
    read -r l r t b < <(frame_extents "$1")
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

_centred() {
    local x y w h
    read -r x y w h < <(frame_geometry "$1")
    local want_x=$((SCREEN_W / 2 - w / 2)) want_y=$((SCREEN_H / 2 - h / 2))
    [ $((x - want_x)) -ge -1 ] && [ $((x - want_x)) -le 1 ] && [ $((y - want_y)) -ge -1 ] && [ $((y - want_y)) -le 1 ]
}

# Fails unless the window's frame sits in the middle of the screen (to a pixel). A window
# may be moved once the manager has framed it, so this waits for it to settle there.
assert_centred() {
    local id=$1 what=$2
    poll "$E2E_SETTLE" _centred "$id" && return 0
    local x y w h
    read -r x y w h < <(frame_geometry "$id")
    fail "$what is not centred on the ${SCREEN_W}x$SCREEN_H screen: its frame is ${w}x$h at $x,$y" \
        "(frame extents $(frame_extents "$id")); centred it would be at" \
        "$((SCREEN_W / 2 - w / 2)),$((SCREEN_H / 2 - h / 2))"
}

# Starts watching, from the X server's events, where every window is first shown and where
# it goes afterwards (placement.py); call it before starting the program.
watch_placement() {
    E2E_PLACEMENT="$E2E_DIR/placement.log"
    /usr/bin/python3 "$E2E_SOURCE_DIR/tests/e2e/placement.py" >"$E2E_PLACEMENT" 2>"$E2E_PLACEMENT.stderr" &
    E2E_WATCH_PID=$!
    poll "$E2E_WAIT" grep -qx ready "$E2E_PLACEMENT" ||
        fail "the placement watcher did not start: $(cat "$E2E_PLACEMENT.stderr")"
}

# "x y width height" of the frame of window $1 at its latest mapping and the lines the
# watcher printed about it since, one a line; the first line is empty if it was not mapped.
_placements() {
    awk -v id="$1" '$2 == id && $1 == "map" { n = 0; delete seen } $2 == id && ($1 == "map" || $1 == "move") { seen[n++] = $1 " " $3 " " $4 " " $5 " " $6 } END { for (i = 0; i < n; i++) print seen[i] }' "$E2E_PLACEMENT"
}

# Fails unless the frame of window $1 appeared with its top-left corner at $2,$3 at once,
# the latest time it was mapped, and stays there: the window manager may still be
# finishing the frame just after the window is seen, so a move is watched for a while.
assert_appeared_at() {
    local id=$1 want_x=$2 want_y=$3 what=$4 kind x y w h
    poll "$E2E_SETTLE" _mapped_in_log "$id" || fail "$what: the placement watcher saw no map of window $id"
    read -r kind x y w h < <(_placements "$id" | head -n1)
    [ "$x" -eq "$want_x" ] && [ "$y" -eq "$want_y" ] ||
        fail "$what: its ${w}x$h frame appeared at $x,$y, not at $want_x,$want_y"
    holds 1 _stays_put "$id" ||
        fail "$what: its frame appeared at $want_x,$want_y but then moved: $(_placements "$id" | paste -sd '|' -)"
}
_mapped_in_log() { grep -q "^map $1 " "$E2E_PLACEMENT"; }
_stays_put() { [ "$(_placements "$1" | wc -l)" -eq 1 ]; }

# Fails unless the frame of window $1 appeared in the middle of the screen at once, by the
# integer halves of the screen's and the frame's sizes, and stayed there. A manager that
# centres a frame whose size only it knew (by the window's gravity) may round the half pixel
# the other way, so a pixel either way is in the middle too.
assert_appeared_centred() {
    local id=$1 what=$2 x y w h want_x want_y
    poll "$E2E_SETTLE" _mapped_in_log "$id" || fail "$what: the placement watcher saw no map of window $id"
    read -r _ x y w h < <(_placements "$id" | head -n1)
    want_x=$((SCREEN_W / 2 - w / 2)) want_y=$((SCREEN_H / 2 - h / 2))
    [ $((x - want_x)) -ge -1 ] && [ $((x - want_x)) -le 1 ] && [ $((y - want_y)) -ge -1 ] && [ $((y - want_y)) -le 1 ] &&
        want_x=$x want_y=$y
    assert_appeared_at "$id" "$want_x" "$want_y" "$what (${w}x$h on ${SCREEN_W}x$SCREEN_H)"
}

assert_client_size() {
    local id=$1 want_w=$2 want_h=$3 what=$4 x y w h
    read -r x y w h < <(client_geometry "$id")
    [ "$w" -eq "$want_w" ] && [ "$h" -eq "$want_h" ] && return 0
    fail "$what: the client area is ${w}x$h (at $x,$y), not ${want_w}x$want_h"
}

assert_skips_taskbar() {
    wm_state "$1" | grep -qx _NET_WM_STATE_SKIP_TASKBAR && return 0
    fail "$2 lacks _NET_WM_STATE_SKIP_TASKBAR; its _NET_WM_STATE is [$(wm_state "$1" | paste -sd ' ' -)]"
}

# A digest of the icon the window shows in its title bar and taskbar entry (_NET_WM_ICON),
# or "none".
window_icon() {
    local icon
    icon=$(xprop -id "$1" -notype _NET_WM_ICON 2>/dev/null | sed -n '/^_NET_WM_ICON = /,$p')
    if [ -z "$icon" ]; then echo none; else printf '%s' "$icon" | md5sum | cut -d' ' -f1; fi
}

# Fails unless window $1 shows the same icon as window $2 (the composition window).
assert_same_icon() {
    local id=$1 reference=$2 what=$3
    [ "$(window_icon "$reference")" != none ] || fail "the composition window has no icon (_NET_WM_ICON) to compare with"
    [ "$(window_icon "$id")" = "$(window_icon "$reference")" ] && return 0
    fail "$what does not show the program's icon: its _NET_WM_ICON is $(window_icon "$id"), the composition window's $(window_icon "$reference")"
}

# The atoms of the window's _NET_WM_STATE, one a line.
wm_state() {
    xprop -id "$1" -notype _NET_WM_STATE 2>/dev/null | sed -n 's/^_NET_WM_STATE = //p' | tr -d ' ' | tr , '\n'
}

_hex_to_dec() { printf '%d\n' "$1"; }

# The window the manager holds active (_NET_ACTIVE_WINDOW), or 0.
active_window() {
    local hex
    hex=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | grep -o '0x[0-9a-fA-F]*' | head -n1)
    _hex_to_dec "${hex:-0}"
}

# The window that has the keyboard, as X sees it.
input_focus() { xdotool getwindowfocus 2>/dev/null || echo 0; }

_has_focus() { [ "$(active_window)" = "$1" ] && [ "$(input_focus)" = "$1" ]; }

# Fails unless the window becomes the active one and gets the keyboard.
assert_focused() {
    local id=$1 what=$2
    poll "$E2E_SETTLE" _has_focus "$id" && return 0
    local active focus
    active=$(active_window)
    focus=$(input_focus)
    fail "$what ($id) does not have the focus: the active window is $active" \
        "(\"$(xdotool getwindowname "$active" 2>/dev/null || true)\"), the keyboard is on $focus"
}

# The titles of the taskbar entries, one a line, as an EWMH taskbar lists them: the managed
# windows, less those kept off the taskbar and those that are no application windows.
taskbar_entries() {
    local list hex id type title
    list=$(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-fA-F]*' || true)
    for hex in $list; do
        id=$(_hex_to_dec "$hex")
        wm_state "$id" | grep -qx _NET_WM_STATE_SKIP_TASKBAR && continue
        # A taskbar goes by the first type it knows; the first one is the preferred.
        type=$(xprop -id "$id" -notype _NET_WM_WINDOW_TYPE 2>/dev/null | sed -n 's/^_NET_WM_WINDOW_TYPE = \([A-Z_]*\).*/\1/p')
        case "$type" in
            _NET_WM_WINDOW_TYPE_DESKTOP | _NET_WM_WINDOW_TYPE_DOCK | _NET_WM_WINDOW_TYPE_TOOLBAR | \
                _NET_WM_WINDOW_TYPE_MENU | _NET_WM_WINDOW_TYPE_SPLASH | _NET_WM_WINDOW_TYPE_UTILITY) continue ;;
        esac
        title=$(xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p')
        [ -n "$title" ] || title=$(xprop -id "$id" -notype WM_NAME 2>/dev/null | sed -n 's/^WM_NAME = "\(.*\)"$/\1/p')
        printf '%s\n' "$title"
    done
}

# The id of the window whose taskbar entry is titled $1 (the first, if several are).
taskbar_window() {
    local hex id
    for hex in $(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-fA-F]*' || true); do
        id=$(_hex_to_dec "$hex")
        wm_state "$id" | grep -qx _NET_WM_STATE_SKIP_TASKBAR && continue
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return 0; }
    done
    return 1
}

_taskbar_is() { [ "$(taskbar_entries)" = "$1" ]; }

# Fails unless the taskbar lists exactly the titles given, one a line ("" for none); the
# program posts its taskbar changes, so this waits for them to arrive.
assert_taskbar() {
    local want=$1 what=$2
    poll "$E2E_SETTLE" _taskbar_is "$want" && return 0
    fail "$what: the taskbar should list [$(printf '%s' "$want" | paste -sd '|' -)]" \
        "but lists [$(taskbar_entries | paste -sd '|' -)]"
}

# Fails if the taskbar list differs from the titles given at any moment within $3 seconds.
assert_taskbar_stays() {
    local want=$1 what=$2 seconds=${3:-1}
    holds "$seconds" _taskbar_is "$want" && return 0
    fail "$what: the taskbar should keep listing [$(printf '%s' "$want" | paste -sd '|' -)]" \
        "but came to list [$(taskbar_entries | paste -sd '|' -)]"
}

# Whether the window manager minimises windows (it offers the action). Where it does not
# (i3), the program has no taskbar-button window: it would be on the screen.
# The window manager's name, as it states it (_NET_WM_NAME of its check window).
manager_name() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    [ -n "$check" ] && xprop -id "$check" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^[^"]*"\(.*\)"$/\1/p'
}
manager_minimises() { xprop -root _NET_SUPPORTED 2>/dev/null | grep -qw _NET_WM_ACTION_MINIMIZE; }

# The taskbar entry the program has while a dialog is up or a window minimised: its title
# where the manager minimises, none elsewhere.
button_entry() { if manager_minimises; then echo "Quorvel 3.0 PRO"; fi; }

# --- input ----------------------------------------------------------------------------

# Keys go to whichever window has the keyboard, as they would from a user.
press() { xdotool key --delay 30 "$@"; }
type_text() { xdotool type --delay 30 "$1"; }

# Moves the pointer to $1,$2 on the screen and waits until it is there. (xdotool's own
# --sync waits 15 s for a move to where the pointer already is.)
pointer_to() {
    [ "$(xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | paste -sd ' ' -)" = "$1 $2" ] ||
        xdotool mousemove --sync "$1" "$2"
}

# Closes the window that has the keyboard as a user does, with Alt+F4. In a Wayland session
# the compositor reads the keyboard itself and XTEST reaches only XWayland, so there the
# window gets the request that the compositor's Alt+F4 (or its close box) sends instead.
close_active() {
    if [ -z "${WAYLAND_DISPLAY:-}" ]; then
        press alt+F4
        return
    fi
    /usr/bin/python3 - "$(active_window)" <<'PYTHON'
import sys
from Xlib import X, display
from Xlib.protocol import event
d = display.Display()
root = d.screen().root
window = d.create_resource_object("window", int(sys.argv[1]))
close = event.ClientMessage(window=window, client_type=d.intern_atom("_NET_CLOSE_WINDOW"), data=(32, [0, 2, 0, 0, 0]))
root.send_event(close, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
d.flush()
PYTHON
}

# Clicks at a point given relative to the client area of window $1.
click_in() {
    local id=$1 dx=$2 dy=$3 x y w h
    read -r x y w h < <(client_geometry "$id")
    pointer_to $((x + dx)) $((y + dy))
    xdotool click 1
}

# --- pictures -------------------------------------------------------------------------

# Saves the whole screen, or with a window id the window and its frame, as PNG file $1;
# prints the file's path.
screenshot() {
    local file=$1 id=${2:-}
    mkdir -p "$(dirname "$file")"
    if [ -n "$id" ]; then
        local x y w h
        read -r x y w h < <(frame_geometry "$id")
        import -window root -crop "${w}x$h+$x+$y" +repage "$file"
    else
        import -window root "$file"
    fi
    echo "$file"
}

# The colour of the screen's pixel at $1,$2, as ImageMagick writes it (e.g. "#EFEFEF").
pixel_at() {
    import -window root -crop "1x1+$1+$2" +repage txt:- 2>/dev/null | sed -n 's/^0,0: ([^)]*) *\(#[0-9A-Fa-f]*\).*/\1/p'
}

# A digest of the pointer's cursor as the screen shows it now (its image and hot spot).
cursor_shown() { /usr/bin/python3 "$E2E_SOURCE_DIR/tests/e2e/cursor.py"; }

# With QUORVEL_SCREENSHOTS=1, copies a screenshot into the documentation as docs/$2.
publish_screenshot() {
    [ "${QUORVEL_SCREENSHOTS:-0}" = 1 ] || return 0
    mkdir -p "$E2E_SOURCE_DIR/docs"
    cp "$1" "$E2E_SOURCE_DIR/docs/$2"
    note "published docs/$2"
}

# --- a fake clock -----------------------------------------------------------------------

# Sets FT_LIB to libfaketime's path, or ends the test saying which package brings it.
need_faketime() {
    local lib
    for lib in /usr/lib/*/faketime/libfaketime.so.1 /usr/local/lib/faketime/libfaketime.so.1; do
        [ -r "$lib" ] && { FT_LIB=$lib; return 0; }
    done
    echo "$0: libfaketime is missing; run scripts/install-deps.sh test" >&2
    exit 2
}

# After a fake clock is set through its file (FAKETIME_TIMESTAMP_FILE): the kernel wakes a
# waiting program the moment the system's clock is set, but libfaketime's clock tells nobody,
# and the program sleeps on. It looks at its clock whenever it wakes, so the test stands in
# for the kernel's word by waking the programs of the display: Qt has each of them hear of
# every change to the root window's properties (the work area and the X resources are kept
# there).
clock_was_set() {
    xprop -root -f QUORVEL_TEST_CLOCK_SET 32c -set QUORVEL_TEST_CLOCK_SET "$RANDOM"
}

# q_start with libfaketime loaded; the caller puts FAKETIME... in the environment. A
# sanitizer build wants its runtime first; libfaketime before it is harmless. Files keep
# their real times (NO_FAKE_STAT): shifted, they make fontconfig take every font cache for
# stale and write them all anew, into the system's own cache when run as root.
q_start_faked() {
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" NO_FAKE_STAT=1 LD_PRELOAD=$FT_LIB \
        q_start "$@"
    E2E_FAKED[$Q_PID]=1
}

# --- stacking and the window manager's requests -------------------------------------------

# The managed windows from bottom to top, as the window manager stacks them, one a line.
stacking_order() {
    local hex
    for hex in $(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | grep -o '0x[0-9a-fA-F]*' || true); do
        _hex_to_dec "$hex"
    done
}

_overlap() { # x1 y1 w1 h1 x2 y2 w2 h2
    [ "$1" -lt $(($5 + $7)) ] && [ "$5" -lt $(($1 + $3)) ] && [ "$2" -lt $(($6 + $8)) ] && [ "$6" -lt $(($2 + $4)) ]
}

# The visible windows stacked above window $1 that cover part of it, one a line.
windows_over() {
    local id=$1 above=0 other x y w h
    read -r x y w h < <(frame_geometry "$id")
    for other in $(stacking_order); do
        if [ "$other" = "$id" ]; then above=1; continue; fi
        [ "$above" = 1 ] && window_mapped "$other" || continue
        # shellcheck disable=SC2046
        _overlap "$x" "$y" "$w" "$h" $(frame_geometry "$other") && echo "$other"
    done
    return 0
}
_nothing_over() { [ -z "$(windows_over "$1")" ]; }

# Fails unless no window covers any part of window $1.
assert_on_top() {
    local id=$1 what=$2 over
    poll "$E2E_SETTLE" _nothing_over "$id" && return 0
    over=$(windows_over "$id")
    fail "$what is covered by $(for o in $over; do printf '"%s" ' "$(xdotool getwindowname "$o" 2>/dev/null)"; done)"
}

# Asks the window manager to close window $1, as a taskbar's or pager's "Close" does.
request_close() {
    /usr/bin/python3 - "$1" <<'PY'
import sys
from Xlib import X, display
from Xlib.protocol import event
d = display.Display()
root = d.screen().root
close = event.ClientMessage(window=d.create_resource_object("window", int(sys.argv[1])),
                            client_type=d.intern_atom("_NET_CLOSE_WINDOW"), data=(32, [0, 2, 0, 0, 0]))
root.send_event(close, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
d.flush()
PY
}
