#!/usr/bin/env bash
# Runs a command on a private X display with a real window manager, then tears both down.
#
#   scripts/with-display.sh [--dpi N] [--size WxH] -- command args...
#
# Each call gets its own Xvfb (a free display number chosen by the server itself), so that
# tests run in parallel never share a screen, a focus or a pointer. The exit code is the
# command's; 125 means the display could not be set up.
set -euo pipefail

dpi=
size=1280x1024
usage() {
    echo "usage: $0 [--dpi N] [--size WxH] -- command args..." >&2
    exit 125
}
while [ $# -gt 0 ]; do
    case "$1" in
        --dpi) [ $# -ge 2 ] || usage; dpi=$2; shift 2 ;;
        --size) [ $# -ge 2 ] || usage; size=$2; shift 2 ;;
        --) shift; break ;;
        *) usage ;;
    esac
done
[ $# -gt 0 ] || usage

for tool in Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing; run scripts/install-deps.sh test" >&2; exit 125; }
done
if [ -n "$dpi" ] && ! command -v xrdb >/dev/null; then
    echo "$0: xrdb is missing; run scripts/install-deps.sh test" >&2
    exit 125
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/with-display.XXXXXX")
xvfb_pid=
wm_pid=
command_pid=

stop() {
    local pid
    for pid in "$command_pid" "$wm_pid" "$xvfb_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    for pid in "$command_pid" "$wm_pid" "$xvfb_pid"; do
        [ -n "$pid" ] && wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap stop EXIT
# A hang guard (ctest's TIMEOUT) stops us with a signal; the trap then still tidies up.
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

give_up() {
    echo "$0: $*" >&2
    [ -s "$work/xvfb.log" ] && sed 's/^/  Xvfb: /' "$work/xvfb.log" >&2
    [ -s "$work/openbox.log" ] && sed 's/^/  openbox: /' "$work/openbox.log" >&2
    exit 125
}

# Polls a condition every 20 ms for at most $1 seconds.
poll() {
    local seconds=$1 tries
    shift
    tries=$((seconds * 50))
    while ! "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.02
    done
}

# The server writes the display number it chose to this file once it accepts clients.
: >"$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
# A test of a lost X connection ends the server itself.
export XVFB_PID=$xvfb_pid
display_chosen() {
    kill -0 "$xvfb_pid" 2>/dev/null || give_up "Xvfb ended before it took a display"
    grep -q '^[0-9][0-9]*$' "$work/display"
}
poll 30 display_chosen || give_up "Xvfb chose no display within 30 s"
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
poll 30 xprop -root -len 0 _NET_SUPPORTED >/dev/null 2>&1 || give_up "$DISPLAY does not answer"

if [ -n "$dpi" ]; then
    # Qt takes the density from Xft.dpi; the server's own -dpi does not reach it.
    echo "Xft.dpi: $dpi" | xrdb -merge || give_up "xrdb could not set Xft.dpi on $DISPLAY"
fi

# A home of its own, so that nobody's openbox configuration or autostart applies.
mkdir -p "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
HOME="$work/home" XDG_CONFIG_HOME="$work/config" openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
# openbox announces itself before it manages windows; it publishes its client list (empty
# at first) only once it does, and a window mapped before that would stay unmanaged.
wm_ready() {
    kill -0 "$wm_pid" 2>/dev/null || give_up "openbox ended at start"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #' &&
        xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '^_NET_CLIENT_LIST(WINDOW)'
}
poll 30 wm_ready || give_up "openbox did not take $DISPLAY within 30 s"

# A Qt program that finds no session bus starts one of its own, which costs it a lot at
# start-up; it finds none of the caller's either.
export DBUS_SESSION_BUS_ADDRESS=disabled:
export XDG_RUNTIME_DIR="$work/runtime"
unset WAYLAND_DISPLAY XAUTHORITY

# In the background, so that a signal reaches the trap at once rather than once the
# command ends; stdin is passed on explicitly since a background job would get /dev/null.
"$@" <&0 &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=
exit "$status"
