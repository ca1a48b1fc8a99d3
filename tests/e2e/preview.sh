#!/usr/bin/env bash
# Preview: the message as composed pops up over the composition window, the program gets
# its taskbar entry for as long as the user composes, and closing the preview leads back
# to composing.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"


# Waits for the composition window of a fresh run and for it to take the keyboard.
start_composing() {
    q_start
    win=$(wait_window "Quorvel PRO")
    assert_focused "$win" "the composition window at start-up"
}

# Waits for the preview dialog "$1" and checks what every preview must be.
wait_preview() {
    local title=$1 what=$2
    dlg=$(wait_window "$title")
    window_mapped "$win" || fail "$what: the composition window went away; only Preview was pressed"
    soft assert_appeared_centred "$dlg" "$what"
    soft assert_centred "$dlg" "$what"
    soft assert_skips_taskbar "$dlg" "$what"
    soft assert_same_icon "$dlg" "$win" "$what"
    # Its keys (Esc, accelerators) must reach it without a click.
    assert_focused "$dlg" "$what"
}

back_to_composing() {
    local what=$1
    wait_window_gone "$dlg" "$what"
    q_alive "when $what closed; it should go back to composing"
    window_mapped "$win" || fail "the composition window is gone after $what closed"
    assert_focused "$win" "the composition window after $what closed"
}

_still_up() { window_mapped "$dlg"; }

# --- a two-line message of the default kind --------------------------------------------

watch_placement
start_composing
# The focus starts on the check box, and the memo is the next stop.
press Tab
type_text "Hello"
press Return   # a new line in the memo, not OK
type_text "second line"
press alt+p
wait_preview Error "the preview of a two-line error message"
soft assert_taskbar "$(button_entry)" "while the preview is up"
[ -z "$(button_entry)" ] || soft assert_same_icon "$(taskbar_window "$(button_entry)")" "$win" "the program's taskbar entry"
note "two-line preview: $(screenshot "$E2E_DIR/preview-two-lines.png" "$dlg")"

# Without buttons there is no cancel button, so Esc leaves it; the close box closes it.
press Escape
holds 1 _still_up || fail "Esc closed the preview that has no buttons; with no cancel button it should do nothing"
close_active
back_to_composing "the button-less preview"
soft assert_taskbar_stays "$(button_entry)" "back to composing after the preview"

# With a No button, Esc presses it.
press shift+Tab   # from the memo back to the check box
press alt+n       # ticks "&No"
press alt+p
wait_preview Error "the preview with a No button"
note "preview with No: $(screenshot "$E2E_DIR/preview-no.png" "$dlg")"
press Escape
back_to_composing "the preview with a No button, on Esc,"
soft assert_taskbar_stays "$(button_entry)" "back to composing after the second preview"
q_stop

# --- every button ----------------------------------------------------------------------

start_composing
# A warning with a text, as a user would compose one: Alt+W selects the kind, and the
# memo is the tab stop before it.
press alt+w shift+Tab
type_text "The backup of the project server starts in five minutes."
press Return
type_text "Please save your work and close the tools that use it."
# "Show ALL Buttons" has no accelerator; its place in the window at 96 dpi is the group's
# (240,96) plus its own (16,288), and the click lands a little inside its indicator.
read -r _ _ client_w _ < <(client_geometry "$win")
click_in "$win" $(((240 + 16 + 10) * client_w / 467)) $(((96 + 288 + 8) * client_w / 467))
# Out of the window, so that no hint pops up over the pictures taken below.
pointer_to 0 0
press alt+p
wait_preview Warning "the preview with every button"
shot=$(screenshot "$E2E_DIR/preview-all-buttons.png" "$dlg")
note "nine-button preview: $shot"
publish_screenshot "$shot" preview-all-buttons.png

# Help comes last and does nothing: eight Tabs from the first button reach it only when
# there are nine buttons (or three), and Enter on it leaves the dialog up.
for _ in 1 2 3 4 5 6 7 8; do press Tab; done
press Return
holds 1 _still_up || fail "Enter after eight Tabs closed the nine-button preview: the ninth button is not Help"
press Escape   # presses Cancel
back_to_composing "the nine-button preview, on Esc,"
soft assert_taskbar_stays "$(button_entry)" "back to composing after the nine-button preview"

# By now the window shows every box ticked.
shot=$(screenshot "$E2E_DIR/composition-all-buttons.png" "$win")
note "composition window with every button: $shot"
publish_screenshot "$shot" composition-window.png
