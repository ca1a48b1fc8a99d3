#!/usr/bin/env bash
# The message dialog as a user meets it in Preview: the title and picture of each kind, the
# buttons of the set in their order, the leftmost one with the focus, and its keys: Enter
# and Space press the focused button, Tab and the arrows move the focus, Esc presses Cancel,
# else No, else OK, else nothing; a button's letter presses it with or without Alt; Help
# stays; the close box always closes. It shows the text and the buttons as composed, scrolls
# a text taller than the screen, copies itself on Ctrl+C, and Help... shows the usage text in
# the same dialog. Read as a screen reader reads it (AT-SPI) and from the screen.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_accessible "$@"
e2e_begin "$@"

title="Quorvel PRO"
app_title="Quorvel 3.0 PRO"
all="click:radio button:Show ALL Buttons"
nine=(Yes No OK Cancel Abort Retry Ignore All Help)

_still_up() { window_mapped "$dlg"; }

# Starts afresh, composes with the steps given and previews: the dialog "$1" comes up over
# the composition window with the keyboard; its id goes to $dlg.
preview() {
    local kind=$1
    shift
    q_start
    win=$(wait_window "$title")
    assert_focused "$win" "the composition window"
    [ $# -eq 0 ] || perform "$title" "$@"
    press alt+p
    dlg=$(wait_window "$kind")
    assert_focused "$dlg" "the preview \"$kind\""
}

# --- each kind: its title and its picture, the one beside its radio button ------------------

# the steps|the title|the picture's name in the composition window
kinds=(
    "|Error|Error Message image"
    "key:alt+w|Warning|Warning Message image"
    "key:alt+m|Information|Informational Message image"
    "key:alt+f|Confirm|Confirmation Message image"
)
# The picture of an image control of window $1 named $2, cut from the screen into file $3.
picture() {
    local x y w h
    read -r x y w h < <(a11y where "$1" image "$2")
    import -window root -crop "${w}x$h+$x+$y" +repage "$3"
}
for row in "${kinds[@]}"; do
    IFS='|' read -r steps kind image <<<"$row"
    split_row "$steps" step_list
    q_start
    win=$(wait_window "$title")
    picture "$title" "$image" "$E2E_DIR/$kind-composition.png"
    [ ${#step_list[@]} -eq 0 ] || perform "$title" "${step_list[@]}"
    press alt+p
    dlg=$(wait_window "$kind")
    a11y dialog "$kind" "" || fail "the preview \"$kind\" is not as it should be (see above)"
    picture "$kind" "$kind" "$E2E_DIR/$kind-dialog.png"
    # The same picture on the same background; a few pixels may blend differently.
    differing=$(compare -metric AE -fuzz 8% "$E2E_DIR/$kind-composition.png" "$E2E_DIR/$kind-dialog.png" null: 2>&1 || true)
    [[ "$differing" =~ ^[0-9]+$ ]] && [ "$differing" -le 20 ] ||
        fail "the picture of \"$kind\" differs from the one beside its radio button in $differing pixels" \
            "($E2E_DIR/$kind-dialog.png, $E2E_DIR/$kind-composition.png)"
    press alt+F4
    wait_window_gone "$dlg" "the preview \"$kind\""
    q_stop
    note "$kind: its title and the picture beside \"$image\""
done

# --- the keys ---------------------------------------------------------------------------------

# what|the steps that compose it (split at " / ")|its buttons (split at " ")|the keys pressed
# in the dialog|"closes", or "stays" and the button that has the focus then ("" for none)
rows=(
    "Yes and No: Enter presses Yes|key:alt+y alt+n|Yes No|Return|closes"
    "Yes and No: Esc presses No|key:alt+y alt+n|Yes No|Escape|closes"
    "Yes and No: Tab moves the focus on|key:alt+y alt+n|Yes No|Tab|stays No"
    "Yes and No: the arrows move the focus, round the row|key:alt+y alt+n|Yes No|Right Left Left|stays No"
    "Yes and No: Space presses the focused button|key:alt+y alt+n|Yes No|Tab space|closes"
    "Yes and No: Shift+Esc and Ctrl+Enter do nothing|key:alt+y alt+n|Yes No|shift+Escape ctrl+Return|stays Yes"
    "Retry and Ignore: Esc does nothing|key:alt+r alt+i|Retry Ignore|Escape|stays Retry"
    "Retry and Ignore: Enter presses Retry|key:alt+r alt+i|Retry Ignore|Return|closes"
    "Ignore alone: Esc does nothing|key:alt+i|Ignore|Escape|stays Ignore"
    "OK alone: Esc presses OK|key:alt+k|OK|Escape|closes"
    "Help alone: Enter presses Help, which does not close|key:alt+h|Help|Return|stays Help"
    "no buttons: Enter and Esc do nothing||-|Return Escape|stays "
    "no buttons: the close box closes||-|alt+F4|closes"
    "every button: Esc presses Cancel|$all|${nine[*]}|Escape|closes"
    "every button: Y presses Yes|$all|${nine[*]}|y|closes"
    "every button: Alt+R presses Retry|$all|${nine[*]}|alt+r|closes"
    "every button: upper-case N presses No|$all|${nine[*]}|shift+n|closes"
    "every button: H presses Help, which stays|$all|${nine[*]}|h|stays Yes"
    "every button: a letter of none does nothing|$all|${nine[*]}|x|stays Yes"
)
for row in "${rows[@]}"; do
    IFS='|' read -r what steps buttons keys outcome <<<"$row"
    split_row "$steps" step_list
    preview Error "${step_list[@]}"
    # shellcheck disable=SC2086 # one caption a word
    [ "$buttons" = - ] && set -- || set -- $buttons
    a11y dialog Error "" "$@" || fail "$what: the preview is not as it should be (see above)"
    [ $# -eq 0 ] || assert_controls "$what, as it opens" Error "push button|$1|focused"
    # shellcheck disable=SC2086 # one key a word
    press $keys
    case "$outcome" in
        closes)
            wait_window_gone "$dlg" "$what: the preview"
            q_alive "after the preview closed ($what)"
            assert_focused "$win" "the composition window after the preview ($what)"
            ;;
        stays*)
            holds 1 _still_up || fail "$what: the preview closed"
            focused=${outcome#stays}
            focused=${focused# }
            [ -z "$focused" ] || assert_controls "$what, after $keys" Error "push button|$focused|focused"
            ;;
    esac
    q_stop
    note "$what"
done

# --- what it shows of the composition -----------------------------------------------------------

# what|the steps that compose it (split at " / ")|its text|its buttons (split at " ", - for none)
shows=(
    "Message Text: unticked: no text, though the memo keeps it|key:Tab / type:not shown / click:check box:Message Text:||-"
    "Hide Buttons: no buttons, whatever the boxes show|key:alt+y alt+n / click:radio button:Hide Buttons||-"
    "Show ALL Buttons, then a box unticked: the eight others|$all / click:check box:OK||Yes No Cancel Abort Retry Ignore All Help"
    "the boxes in any order: the buttons in the dialog's order|key:Tab / type:First line / key:alt+i alt+l alt+y|First line|Yes Ignore All"
)
for row in "${shows[@]}"; do
    IFS='|' read -r what steps text buttons <<<"$row"
    split_row "$steps" step_list
    preview Error "${step_list[@]}"
    # shellcheck disable=SC2086 # one caption a word
    [ "$buttons" = - ] && set -- || set -- $buttons
    a11y dialog Error "$text" "$@" || fail "$what: the preview is not as it should be (see above)"
    q_stop
    note "$what"
done

# --- a text taller than the screen scrolls, the buttons keeping the keyboard ---------------------

q_start
win=$(wait_window "$title")
seq -f 'line %g' 200 | xclip -selection clipboard -i
press Tab ctrl+v alt+y alt+p
dlg=$(wait_window Error)
assert_controls "a preview of 200 lines" Error "scroll bar||value=0" "push button|Yes|focused"
press Next
assert_controls "Page Down in a preview of 200 lines" Error "scroll bar||value~[1-9][0-9]*" "push button|Yes|focused"
press Prior
assert_controls "Page Up back" Error "scroll bar||value=0" "push button|Yes|focused"
# The text fills the dialog above its buttons.
read -r x y w h < <(client_geometry "$dlg")
pointer_to $((x + w / 2)) $((y + h / 3))
xdotool click --repeat 3 5   # the wheel, turned towards the user
assert_controls "the mouse wheel over the text" Error "scroll bar||value~[1-9][0-9]*" "push button|Yes|focused"
q_stop
note "200 lines: Page Down, Page Up and the wheel scroll the text, Yes keeps the focus"

# --- Ctrl+C ---------------------------------------------------------------------------------

preview Warning key:alt+w key:shift+Tab "type:Save your work." key:alt+y key:alt+n
press ctrl+c
rule=---------------------------
want=$(printf '%s\n' "$rule" Warning "$rule" "Save your work." "$rule" "Yes   No   " "$rule")
_copied() { [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$want" ]; }
poll "$E2E_SETTLE" _copied || fail "Ctrl+C put on the clipboard:$(printf '\n')$(xclip -selection clipboard -o 2>&1)" \
    "$(printf '\n')rather than:$(printf '\n')$want"
holds 1 _still_up || fail "Ctrl+C closed the preview"
q_stop
note "Ctrl+C copies the title, the text and the buttons"

# --- Help... --------------------------------------------------------------------------------

q_start
win=$(wait_window "$title")
assert_taskbar "" "at start-up"
click_control "$title" "push button" "Help..."
dlg=$(wait_window Information)
assert_focused "$dlg" "the usage help"
usage=$(printf '%s\n' "1) Type in message text you want to appear" "2) Select the icon to be displayed" \
    "3) Select which buttons will be displayed" "4) Click on <Preview> to view message you built")
a11y dialog Information "$usage"$'\n' OK || fail "the usage help is not as it should be (see above)"
soft assert_taskbar "$app_title" "with the usage help up"
press Return
wait_window_gone "$dlg" "the usage help after Enter"
soft assert_taskbar_stays "$app_title" "back to composing after the usage help"
assert_focused "$win" "the composition window after the usage help"
q_stop
note "Help... shows the four lines with OK, and the taskbar entry stays"
