#!/usr/bin/env bash
# A Wayland session, as KDE Plasma's: Qt would pick its Wayland backend there, where the
# program can neither centre its windows nor keep them off the taskbar. The program runs
# as an X11 client of the session's XWayland instead, unless the user has chosen Qt's
# platform himself; without XWayland it says that it needs an X11 display and exits 1.
#
# Runs under scripts/with-display.sh --wm weston (a headless weston with XWayland), whose
# own X11 window manager rewrites _NET_WM_STATE: the window is checked, not its state.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

[ -n "${WAYLAND_DISPLAY:-}" ] || { echo "$0: no WAYLAND_DISPLAY; run it as scripts/with-display.sh --wm weston -- $0 $QUORVEL" >&2; exit 2; }
export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE
unset QT_QPA_PLATFORM

# The Qt platform plugins the program has loaded, one a line (xcb, wayland...).
platforms_loaded() {
    sed -n 's|.*/platforms/libq\([a-z-]*\)\.so.*|\1|p' "/proc/$Q_PID/maps" | sort -u
}

# --- with XWayland --------------------------------------------------------------------

q_start
win=$(wait_window "Quorvel PRO")
window_mapped "$win" || fail "the composition window is not mapped on the XWayland display $DISPLAY"
soft assert_client_size "$win" 467 432 "the composition window on XWayland"
[ "$(platforms_loaded)" = xcb ] ||
    fail "in the Wayland session the program loaded the platform plugins [$(platforms_loaded | paste -sd ' ' -)], not xcb alone"
note "Wayland session: the composition window is X11 window $win on $DISPLAY (XWayland)"
q_alive "on XWayland"
q_stop

# --- the user's own choice ----------------------------------------------------------------

QT_QPA_PLATFORM=wayland q_start
poll "$E2E_WAIT" grep -q 'libqwayland' "/proc/$Q_PID/maps" ||
    fail "with QT_QPA_PLATFORM=wayland the program did not use the platform chosen (it loaded [$(platforms_loaded | paste -sd ' ' -)])"
holds 1 q_running || q_alive "with QT_QPA_PLATFORM=wayland, the user's choice"
[ -z "$(windows_titled "Quorvel PRO")" ] || fail "with QT_QPA_PLATFORM=wayland the window is on XWayland all the same"
note "QT_QPA_PLATFORM=wayland: a Wayland client, as chosen"
q_stop

# --- without XWayland ---------------------------------------------------------------------

out="$E2E_DIR/no-xwayland"
status=0
timeout --kill-after=5 "$E2E_WAIT" env -u DISPLAY "$QUORVEL" >"$out.stdout" 2>"$out.stderr" </dev/null || status=$?
[ "$status" -ne 124 ] && [ "$status" -ne 137 ] || fail "in a Wayland session without XWayland the program hung"
[ "$status" -eq 1 ] || fail "in a Wayland session without XWayland the program ended with $status, not 1: $(cat "$out.stderr")"
[ "$(wc -l <"$out.stderr")" -eq 1 ] && grep -q 'X11 display (XWayland)' "$out.stderr" ||
    fail "in a Wayland session without XWayland stderr should be one line saying that an X11 display (XWayland) is needed:$(printf '\n'; cat "$out.stderr")"
note "no XWayland: exit 1, \"$(cat "$out.stderr")\""
