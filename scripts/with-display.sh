#!/usr/bin/env bash
# Runs a command on a private display with a real window manager, then tears both down.
#
#   scripts/with-display.sh [--wm openbox|xfwm4|weston] [--dpi N] [--size WxH] -- command args...
#
# openbox (the default) and xfwm4 run on an Xvfb of their own (a free display number chosen
# by the server itself), so that tests run in parallel never share a screen, a focus or a
# pointer. weston runs a headless Wayland session instead, whose XWayland is the X display:
# DISPLAY, WAYLAND_DISPLAY and XDG_SESSION_TYPE=wayland are set as a desktop sets them.
# Everything started here, the X server, the session bus, the window manager and the
# command, runs with a home of its own (scripts/private-home.sh), so that no settings
# daemon or cache writes into the user's, and nobody's configuration or autostart applies.
# The exit code is the command's; 125 means the display could not be set up.
set -euo pipefail

if [ -z "${QUORVEL_PRIVATE_HOME:-}" ]; then
    exec bash "$(dirname "$0")/private-home.sh" -- bash "$0" "$@"
fi

wm=openbox
dpi=
size=1280x1024
usage() {
    echo "usage: $0 [--wm openbox|xfwm4|weston] [--dpi N] [--size WxH] -- command args..." >&2
    exit 125
}
while [ $# -gt 0 ]; do
    case "$1" in
        --wm) [ $# -ge 2 ] || usage; wm=$2; shift 2 ;;
        --dpi) [ $# -ge 2 ] || usage; dpi=$2; shift 2 ;;
        --size) [ $# -ge 2 ] || usage; size=$2; shift 2 ;;
        --) shift; break ;;
        *) usage ;;
    esac
done
[ $# -gt 0 ] || usage
[[ "$size" =~ ^[0-9]+x[0-9]+$ ]] || usage

case "$wm" in
    openbox) tools=(Xvfb openbox) ;;
    xfwm4) tools=(Xvfb xfwm4 dbus-daemon) ;;
    weston) tools=(weston Xwayland) ;;
    *) echo "$0: unknown window manager \"$wm\" (openbox, xfwm4 or weston)" >&2; exit 125 ;;
esac
tools+=(xprop xwininfo)
[ -n "$dpi" ] && tools+=(xrdb)
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing; run scripts/install-deps.sh test" >&2; exit 125; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/with-display.XXXXXX")
pids=() # started here, stopped in reverse order
command_pid=

stop() {
    local i pid
    [ -n "$command_pid" ] && kill "$command_pid" 2>/dev/null || true
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    [ -n "$command_pid" ] && wait "$command_pid" 2>/dev/null || true
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do wait "${pids[i]}" 2>/dev/null || true; done
    rm -rf "$work"
}
trap stop EXIT
# A hang guard (ctest's TIMEOUT) stops us with a signal; the trap then still tidies up.
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

give_up() {
    local log
    echo "$0: $*" >&2
    for log in "$work"/*.log; do
        [ -s "$log" ] && sed "s/^/  $(basename "$log" .log): /" "$log" >&2
    done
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

alive() { kill -0 "$1" 2>/dev/null || give_up "$2 ended at start"; }

if [ "$wm" = weston ]; then
    socket="quorvel-$$"
    weston --backend=headless-backend.so --xwayland --no-config --idle-time=0 \
        --socket="$socket" --width="${size%x*}" --height="${size#*x}" >"$work/weston.log" 2>&1 &
    pids+=($!)
    weston_pid=$!
    # weston names the display of its XWayland, which starts on the first X client.
    xwayland_named() {
        alive "$weston_pid" weston
        grep -q 'xserver listening on display :[0-9]' "$work/weston.log"
    }
    poll 30 xwayland_named || give_up "weston named no XWayland display within 30 s"
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9][0-9]*\).*/\1/p' "$work/weston.log" | head -n1)
    export DISPLAY WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland
else
    # The server writes the display number it chose to this file once it accepts clients.
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    xvfb_pid=$!
    # A test of a lost X connection ends the server itself.
    export XVFB_PID=$xvfb_pid
    display_chosen() {
        alive "$xvfb_pid" Xvfb
        grep -q '^[0-9][0-9]*$' "$work/display"
    }
    poll 30 display_chosen || give_up "Xvfb chose no display within 30 s"
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
    unset WAYLAND_DISPLAY XDG_SESSION_TYPE
fi
poll 30 xprop -root -len 0 _NET_SUPPORTED >/dev/null 2>&1 || give_up "$DISPLAY does not answer"

if [ -n "$dpi" ]; then
    # Qt takes the density from Xft.dpi; the server's own -dpi does not reach it.
    echo "Xft.dpi: $dpi" | xrdb -merge || give_up "xrdb could not set Xft.dpi on $DISPLAY"
fi

case "$wm" in
    openbox)
        openbox >"$work/openbox.log" 2>&1 &
        pids+=($!)
        wm_pid=$!
        ;;
    xfwm4)
        # xfwm4 reads its settings over a session bus and manages nothing without one; it
        # gets a private bus that ends with the display.
        : >"$work/bus"
        dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
        pids+=($!)
        bus_pid=$!
        bus_ready() {
            alive "$bus_pid" dbus-daemon
            [ -s "$work/bus" ]
        }
        poll 30 bus_ready || give_up "the session bus for xfwm4 did not start within 30 s"
        DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")" NO_AT_BRIDGE=1 xfwm4 --compositor=off >"$work/xfwm4.log" 2>&1 &
        pids+=($!)
        wm_pid=$!
        ;;
    weston)
        wm_pid=$weston_pid # its X11 window manager runs inside it
        ;;
esac
# A manager manages windows once it has the root's SubstructureRedirect and has announced
# itself. openbox announces itself before it manages windows; it publishes its client list
# (empty at first) only once it does, and a window mapped before that would stay unmanaged.
wm_ready() {
    alive "$wm_pid" "$wm"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #' || return 1
    xwininfo -root -events 2>/dev/null | grep -qw SubstructureRedirect || return 1
    [ "$wm" != openbox ] || xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '^_NET_CLIENT_LIST(WINDOW)'
}
poll 30 wm_ready || give_up "$wm did not take $DISPLAY within 30 s"
# A test of a window manager that ends stops it itself.
export WM_PID=$wm_pid

# A Qt program that finds no session bus starts one of its own, which costs it a lot at
# start-up; it finds none of the caller's either.
export DBUS_SESSION_BUS_ADDRESS=disabled:
unset XAUTHORITY

# In the background, so that a signal reaches the trap at once rather than once the
# command ends; stdin is passed on explicitly since a background job would get /dev/null.
"$@" <&0 &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=
exit "$status"
