#!/usr/bin/env bash
# Runs a command on a private display with a real window manager, then tears both down.
#
#   scripts/with-display.sh [--wm MANAGER] [--dpi N] [--size WxH] -- command args...
#
# The X11 managers (openbox, the default; xfwm4, kwin, mutter, i3, fluxbox) run on an Xvfb
# of their own (a free display number chosen by the server itself), so that tests run in
# parallel never share a screen, a focus or a pointer. weston and mutter-wayland run a
# headless Wayland session instead, whose XWayland is the X display: DISPLAY,
# WAYLAND_DISPLAY and XDG_SESSION_TYPE=wayland are set as a desktop sets them.
# Everything started here, the X server, the session bus, the window manager and the
# command, runs with a home of its own (scripts/private-home.sh), so that no settings
# daemon or cache writes into the user's, and nobody's configuration or autostart applies;
# the managers that want one get a private session bus.
# The exit code is the command's; 125 means the display could not be set up.
set -euo pipefail

if [ -z "${QUORVEL_PRIVATE_HOME:-}" ]; then
    exec bash "$(dirname "$0")/private-home.sh" -- bash "$0" "$@"
fi

wm=openbox
dpi=
size=1280x1024
managers="openbox xfwm4 kwin mutter i3 fluxbox weston mutter-wayland"
usage() {
    echo "usage: $0 [--wm ${managers// /|}] [--dpi N] [--size WxH] -- command args..." >&2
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
    kwin) tools=(Xvfb kwin_x11 dbus-daemon) ;;
    mutter) tools=(Xvfb mutter dbus-daemon) ;;
    i3) tools=(Xvfb i3) ;;
    fluxbox) tools=(Xvfb fluxbox) ;;
    weston) tools=(weston Xwayland) ;;
    mutter-wayland) tools=(mutter Xwayland dbus-daemon) ;;
    *) echo "$0: unknown window manager \"$wm\" (${managers// /, })" >&2; exit 125 ;;
esac
tools+=(xprop xwininfo)
[ -n "$dpi" ] && tools+=(xrdb)
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing; run scripts/install-deps.sh test" >&2; exit 125; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/with-display.XXXXXX")
pids=() # started here, stopped in reverse order
command_pid=

# Ends process $1 and waits for it: SIGTERM, and SIGKILL if it is still there 5 s later
# (a child that has ended is a zombie, state Z, until it is waited for).
_running() { [ -e "/proc/$1" ] && [ "$(sed 's/^.*) \(.\).*/\1/' "/proc/$1/stat" 2>/dev/null)" != Z ]; }
end_process() {
    kill "$1" 2>/dev/null || return 0
    local tries=250
    while [ "$tries" -gt 0 ] && _running "$1"; do
        sleep 0.02
        tries=$((tries - 1))
    done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# One at a time, each once the one started after it has gone: a compositor that loses its
# session bus while it shuts down ends without removing its X displays' lock files and
# sockets from /tmp. Those that name a compositor that has gone are removed all the same.
stop() {
    local i lock
    # A second signal (a hang guard signals the whole process group, and the private home
    # passes its own on) must not cut the tidying short.
    trap '' TERM INT HUP
    [ -n "$command_pid" ] && end_process "$command_pid"
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do end_process "${pids[i]}"; done
    if [ -n "${wm_pid:-}" ]; then
        for lock in /tmp/.X*-lock; do
            [ -e "$lock" ] && [ "$(tr -d ' \n' <"$lock")" = "$wm_pid" ] || continue
            lock=${lock#/tmp/.X}
            rm -f "/tmp/.X${lock%-lock}-lock" "/tmp/.X11-unix/X${lock%-lock}"
        done
    fi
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

# A private session bus, which ends with the display, for the managers that read their
# settings over one and manage nothing without it; bus=(...) puts it in a command's
# environment.
bus=()
start_bus() {
    : >"$work/bus"
    dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 9<&- >"$work/dbus.log" 2>&1 &
    pids+=($!)
    bus_pid=$!
    bus_ready() {
        alive "$bus_pid" dbus-daemon
        [ -s "$work/bus" ]
    }
    poll 30 bus_ready || give_up "the session bus for $wm did not start within 30 s"
    bus=(DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")" NO_AT_BRIDGE=1)
}

# Polls the log $2 of the compositor $1 (pid $3) for the XWayland display it names with
# the sed expression $4, and exports the session's variables.
wayland_session() {
    local name=$1 log=$2 pid=$3 pattern=$4
    named() {
        alive "$pid" "$name"
        [ -n "$(sed -n "$pattern" "$log" | head -n1)" ]
    }
    poll 30 named || give_up "$name named no XWayland display within 30 s"
    DISPLAY=$(sed -n "$pattern" "$log" | head -n1)
    export DISPLAY WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland
}

# Xvfb takes no lock file for the display it chooses, and a compositor's XWayland chooses
# by the lock files: started at the same moment, both may take one number. The runs of this
# script start their servers one at a time (which keep nothing of the lock).
exec 9<"${BASH_SOURCE[0]}"
flock 9

socket="quorvel-$$"
case "$wm" in
    weston)
        weston --backend=headless-backend.so --xwayland --no-config --idle-time=0 \
            --socket="$socket" --width="${size%x*}" --height="${size#*x}" 9<&- >"$work/weston.log" 2>&1 &
        pids+=($!)
        wm_pid=$! # its X11 window manager runs inside it
        # weston names the display of its XWayland, which starts on the first X client.
        wayland_session weston "$work/weston.log" "$wm_pid" 's/.*xserver listening on display \(:[0-9][0-9]*\).*/\1/p'
        unset XAUTHORITY
        ;;
    mutter-wayland)
        start_bus
        env "${bus[@]}" GSETTINGS_BACKEND=memory mutter --headless --wayland --sm-disable \
            --wayland-display="$socket" --virtual-monitor "$size" 9<&- >"$work/mutter.log" 2>&1 &
        pids+=($!)
        wm_pid=$!
        wayland_session mutter "$work/mutter.log" "$wm_pid" 's/.*Using public X11 display \(:[0-9][0-9]*\).*/\1/p'
        # Its XWayland admits only the clients that hold the cookie it wrote.
        xauthority=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* 2>/dev/null | head -n1)
        [ -n "$xauthority" ] || give_up "mutter wrote no XWayland cookie in $XDG_RUNTIME_DIR"
        export XAUTHORITY=$xauthority
        ;;
    *)
        # The server writes the display number it chose to this file once it accepts clients.
        : >"$work/display"
        Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 9<&- >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        display_chosen() {
            alive "$xvfb_pid" Xvfb
            grep -q '^[0-9][0-9]*$' "$work/display"
        }
        poll 30 display_chosen || give_up "Xvfb chose no display within 30 s"
        DISPLAY=":$(head -n1 "$work/display")"
        pids+=("$xvfb_pid")
        # A test of a lost X connection ends the server itself.
        export XVFB_PID=$xvfb_pid DISPLAY
        unset WAYLAND_DISPLAY XDG_SESSION_TYPE XAUTHORITY
        ;;
esac
poll 30 xprop -root -len 0 _NET_SUPPORTED >/dev/null 2>&1 || give_up "$DISPLAY does not answer"
exec 9<&-

if [ -n "$dpi" ]; then
    # Qt takes the density from Xft.dpi; the server's own -dpi does not reach it.
    echo "Xft.dpi: $dpi" | xrdb -merge || give_up "xrdb could not set Xft.dpi on $DISPLAY"
fi

start_manager() {
    env "$@" >"$work/$wm.log" 2>&1 &
    pids+=($!)
    wm_pid=$!
}
case "$wm" in
    openbox) start_manager openbox ;;
    xfwm4)
        start_bus
        start_manager "${bus[@]}" xfwm4 --compositor=off
        ;;
    kwin)
        # Without compositing, which costs a software renderer much and places nothing.
        start_bus
        start_manager "${bus[@]}" QT_QPA_PLATFORM=xcb KWIN_COMPOSE=N kwin_x11
        ;;
    mutter)
        start_bus
        start_manager "${bus[@]}" GSETTINGS_BACKEND=memory mutter --x11 --replace --sm-disable
        ;;
    i3)
        # Alt+F4 closes a window, as on other desktops, and nothing else is bound, so that
        # every other key reaches the program (i3's own configuration takes Alt); no bar.
        printf '%s\n' '# i3 config file (v4)' 'font pango:DejaVu Sans 8' 'bindsym Mod1+F4 kill' >"$work/i3.config"
        start_manager i3 -c "$work/i3.config"
        ;;
    fluxbox)
        # A fluxbox with no wallpaper set shows an error box about it.
        mkdir -p "$HOME/.fluxbox"
        echo 'background: none' >"$HOME/.fluxbox/overlay"
        start_manager fluxbox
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

# In the background, so that a signal reaches the trap at once rather than once the
# command ends; stdin is passed on explicitly since a background job would get /dev/null.
"$@" <&0 &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=
# A manager that ended under a command that failed may be why.
if [ "$status" -ne 0 ] && ! kill -0 "$wm_pid" 2>/dev/null; then
    echo "$0: $wm ended while the command ran; its log:" >&2
    sed 's/^/  /' "$work/$wm.log" >&2 || true
fi
exit "$status"
