#!/usr/bin/env bash
# Minimise and restore: window managers offer to minimise every window, also those whose
# hints leave minimising out. A minimised window of the program still counts as shown, so
# the program's taskbar entry is there while it is minimised, and activating that entry
# (a taskbar click) brings the window back, mapped and with the keyboard.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"


_minimised() { ! window_mapped "$1" && xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
_at() { [ "$(client_geometry "$1")" = "$2" ]; }
_minimise_allowed() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS 2>/dev/null | grep -qw _NET_WM_ACTION_MINIMIZE; }

# Minimises window $1 as the title bar's button does, then checks that the taskbar entry
# is there and that clicking it brings the window back as it was. A window manager that
# heeds the program's hints offers no minimise and may refuse the request too; the window
# must then stay as it is.
minimise_and_restore() {
    local id=$1 what=$2 app place
    place=$(client_geometry "$id")
    local entries_before
    entries_before=$(taskbar_entries)
    xdotool windowminimize "$id"
    if ! _minimise_allowed "$id" && holds 1 window_mapped "$id"; then
        assert_focused "$id" "$what, which the window manager did not minimise"
        assert_taskbar "$entries_before" "after the window manager refused to minimise $what"
        note "$what: the window manager offers no minimise (as asked) and refused it"
        return 0
    fi
    poll "$E2E_SETTLE" _minimised "$id" || fail "$what did not minimise (WM_STATE: $(xprop -id "$id" WM_STATE | paste -sd ' ' -))"
    assert_taskbar "$(button_entry)" "while $what is minimised"
    app=$(taskbar_window "$(button_entry)") || fail "no taskbar entry \"$(button_entry)\" to click"
    # What a taskbar sends for a click on an entry.
    xdotool windowactivate "$app"
    poll "$E2E_SETTLE" window_mapped "$id" || fail "$what did not come back after a click on the taskbar entry"
    assert_focused "$id" "$what after a click on the taskbar entry"
    # The manager may draw the way back before the window is in its place again.
    poll "$E2E_SETTLE" _at "$id" "$place" ||
        fail "$what came back at [$(client_geometry "$id")] (x y width height), not where it was [$place]"
    window_mapped "$app" && fail "the window behind the taskbar entry is on the screen after the click"
    holds 1 window_mapped "$id" || fail "$what came back after a click on the taskbar entry, then went away again"
    note "$what: minimised, taskbar entry clicked, back and focused"
}

# --- the composition window -------------------------------------------------------------

q_start
win=$(wait_window "Quorvel PRO")
assert_focused "$win" "the composition window at start-up"
assert_taskbar "" "at start-up"
minimise_and_restore "$win" "the composition window"
# The entry was only the way back: composing without a dialog has none.
assert_taskbar "" "once the composition window is back"
# And the keyboard works there as before: Alt+P previews.
press alt+p
dlg=$(wait_window Error)
close_active
wait_window_gone "$dlg" "the preview after Alt+F4"

# --- a preview and the About window, modal over the composition window ----------------

press alt+p
dlg=$(wait_window Error)
assert_focused "$dlg" "the preview"
minimise_and_restore "$dlg" "the preview"
window_mapped "$win" || fail "the composition window is not back on the screen with the preview"
close_active
wait_window_gone "$dlg" "the preview after Alt+F4"
assert_focused "$win" "the composition window after the preview"

press alt+a
about=$(wait_window "About Quorvel PRO")
assert_focused "$about" "the About window"
minimise_and_restore "$about" "the About window"
press Return   # its OK button
wait_window_gone "$about" "the About window after Enter"
assert_focused "$win" "the composition window after the About window"

# Minimised under a modal dialog (which a window manager may minimise with it): the entry
# brings back both, the dialog in front.
# A manager that cannot minimise (i3) cannot do so either.
if manager_minimises; then
    press alt+p
    dlg=$(wait_window Error)
    assert_focused "$dlg" "the preview over the composition window"
    xdotool windowminimize "$win"
    _both_mapped() { window_mapped "$win" && window_mapped "$dlg"; }
    if ! _minimise_allowed "$win" && holds 1 _both_mapped; then
        assert_focused "$dlg" "the preview over the composition window the manager did not minimise"
        note "the composition window under the preview: the window manager offers no minimise (as asked) and refused it"
    else
        poll "$E2E_SETTLE" _minimised "$win" || fail "the composition window did not minimise under the preview"
        assert_taskbar "$(button_entry)" "while the composition window is minimised under the preview"
        xdotool windowactivate "$(taskbar_window "$(button_entry)")"
        poll "$E2E_SETTLE" window_mapped "$win" || fail "the composition window did not come back after a click on the taskbar entry"
        poll "$E2E_SETTLE" window_mapped "$dlg" || fail "the preview did not come back after a click on the taskbar entry"
        assert_focused "$dlg" "the preview, in front of the composition window that came back"
        holds 1 _both_mapped || fail "the composition window and the preview came back, then went away again"
        assert_taskbar "$(button_entry)" "with the preview back"
    fi
    close_active
    wait_window_gone "$dlg" "the preview after Alt+F4"
fi
q_alive "after the minimised windows came back"
q_stop

# --- the delivered message ----------------------------------------------------------------

# The slider at 0 delivers at once.
q_start
win=$(wait_window "Quorvel PRO")
assert_focused "$win" "the composition window"
press Return   # OK
dlg=$(wait_window Error)
assert_focused "$dlg" "the delivered message"
minimise_and_restore "$dlg" "the delivered message"
close_active
q_wait_exit "the program to end after the delivered message was closed"
[ "$Q_STATUS" -eq 0 ] || fail "the program ended with exit code $Q_STATUS, not 0"
