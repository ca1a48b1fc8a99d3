#!/usr/bin/env bash
# The composition window's keys by where the focus is: Enter presses OK (or the button that
# has the focus) and Esc presses Cancel, both only without Shift, Ctrl or Alt and not in the
# memo; a letter acts on its control with Alt anywhere and alone on a button, check box or
# radio button, and is typed in the memo. What a key does is what the user sees: the
# program ends, a window comes up (over the composition window, or in its place when the
# message is delivered), or nothing happens.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_accessible "$@"
e2e_begin "$@"

title="Quorvel PRO"
to_memo="key:Tab"
to_preview="key:shift+Tab shift+Tab shift+Tab"   # back round from the check box
to_yes="key:Tab Tab Tab Tab Tab Tab"

# what|steps before (split at " / ")|where the focus is then (role|name)|the key|what comes of it:
# "ends", "nothing", "shows TITLE" (over the composition window) or "delivers TITLE"|and for
# "nothing", what a control then shows (role|name|properties), if anything
rows=(
    "Enter right after start delivers at once||check box|Message Text:|Return|delivers Error"
    "O on a check box delivers|$to_yes|check box|Yes|o|delivers Error"
    "Enter on the Preview button previews|$to_preview|push button|Preview|Return|shows Error"
    "Space on the Preview button previews|$to_preview|push button|Preview|space|shows Error"
    "Shift+Enter does nothing||check box|Message Text:|shift+Return|nothing"
    "Ctrl+Enter does nothing||check box|Message Text:|ctrl+Return|nothing"
    "Esc in the memo does nothing|$to_memo|text|Message Text|Escape|nothing|text|Message Text|text=;focused"
    "Shift+Esc does nothing||check box|Message Text:|shift+Escape|nothing"
    "C on a button ends the program|$to_preview|push button|Preview|c|ends"
    "C in the memo is typed|$to_memo|text|Message Text|c|nothing|text|Message Text|text=c;focused"
    "Alt+C in the memo ends the program|$to_memo|text|Message Text|alt+c|ends"
    "Alt+P in the memo previews|$to_memo|text|Message Text|alt+p|shows Error"
    "Alt+A opens About|$to_memo|text|Message Text|alt+a|shows About Quorvel PRO"
    "Alt+H with the boxes disabled opens Help...|click:radio button:Hide Buttons|radio button|Hide Buttons|alt+h|shows Information"
)

_composing_alone() { q_running && window_mapped "$win" && [ -z "$(new_titles "$before")" ]; }
_gone() { ! kill -0 "$Q_PID" 2>/dev/null; }

for row in "${rows[@]}"; do
    IFS='|' read -r what steps role name key outcome then <<<"$row"
    q_start
    win=$(wait_window "$title")
    assert_focused "$win" "the composition window for \"$what\""
    split_row "$steps" step_list
    [ ${#step_list[@]} -eq 0 ] || perform "$title" "${step_list[@]}"
    assert_controls "before \"$what\"" "$title" "$role|$name|focused"
    before=$(visible_titles)
    press "$key"
    case "$outcome" in
        nothing)
            holds 1 _composing_alone || fail "$what: after $key the program is no longer just composing" \
                "(new windows: $(new_titles "$before" | paste -sd '|' -))"
            [ -z "$then" ] || assert_controls "after \"$what\"" "$title" "$then"
            q_stop
            ;;
        ends)
            poll "$E2E_WAIT" _gone || fail "$what: the program still runs after $key"
            [ -z "$(new_titles "$before")" ] || fail "$what: a window came up: $(new_titles "$before" | paste -sd '|' -)"
            q_wait_exit "the program to end after $key"
            [ "$Q_STATUS" -eq 0 ] || fail "$what: the program ended with exit code $Q_STATUS"
            ;;
        shows\ * | delivers\ *)
            dlg=$(wait_window "${outcome#* }")
            if [ "${outcome%% *}" = shows ]; then
                window_mapped "$win" || fail "$what: the composition window went away behind \"${outcome#* }\""
            else
                window_mapped "$win" && fail "$what: the composition window is still up with the delivered message"
            fi
            assert_focused "$dlg" "\"${outcome#* }\" after $key"
            press alt+F4
            wait_window_gone "$dlg" "\"${outcome#* }\" after Alt+F4"
            if [ "${outcome%% *}" = shows ]; then
                q_alive "after \"${outcome#* }\" closed; it should go back to composing"
                q_stop
            else
                q_wait_exit "the program to end after its message"
                [ "$Q_STATUS" -eq 0 ] || fail "$what: the program ended with exit code $Q_STATUS"
            fi
            ;;
    esac
    note "$what"
done
