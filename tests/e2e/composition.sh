#!/usr/bin/env bash
# The composition window as a user drives it with the keyboard and the pointer, read back as
# a screen reader reads it (AT-SPI): every control in its first state with its hint, the
# picker at the time the window came up, the tab order, the controls that follow each
# other (the button modes, "Show ALL Buttons", the delay modes, the message text switch
# with its colours, the slider's label) and the accelerators, clashing letters included.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_accessible "$@"
e2e_begin "$@"
need_faketime

title="Quorvel PRO"
boxes=(Yes No OK Cancel Help Abort Retry Ignore All)

# Every box with the same properties; with "except NAME props", that one with others.
all_boxes() {
    local props=$1 box
    for box in "${boxes[@]}"; do
        if [ "${2:-}" = except ] && [ "$box" = "$3" ]; then
            echo "check box|$box|$4"
        else
            echo "check box|$box|$props"
        fi
    done
}

# A fresh composition window with the keyboard, on a clock that says 10:15:42 as it starts.
start_composing() {
    FAKETIME='@2026-12-18 10:15:42' q_start_faked
    win=$(wait_window "$title")
    assert_focused "$win" "the composition window at start-up"
}

# --- the first state ----------------------------------------------------------------------

start_composing
mapfile -t first < <(
    cat <<'EOF'
check box|Message Text:|checked;enabled;focused;description=Display a text message
text|Message Text|enabled;text=;description=Type message exactly how you want it to appear
label|(Enter = New Line)|showing
radio button|Error Message|checked;description=Display Message as an Error
radio button|Warning Message|!checked;description=Display Message as a Warning
radio button|Informational Message|!checked;description=Display Message as Information
radio button|Confirmation Message|!checked;description=Display Message as Question
image|Error Message image|showing;description=Error Message image
image|Warning Message image|showing;description=Warning Message image
image|Informational Message image|showing;description=Informational Message image
image|Confirmation Message image|showing;description=Confirmation Message image
radio button|# of Minutes until display:|checked;description=Specify when (in minutes) to display message
label|0 minutes|showing
slider|# of Minutes until display|enabled;value=0;description=0 minutes
radio button|Display Message at:|!checked;description=Show message at specified time
spin button|Display Message at|!enabled;text~10:15:4[2-5];description=Show message at specified time
radio button|Hide Buttons|!checked;description=Don't show any buttons on message
radio button|Display Buttons:|checked;description=Buttons to display on message
radio button|Show ALL Buttons|!checked;description=Show ALL Possible buttons
push button|OK|enabled;description=Accept options selected
push button|Cancel|enabled;description=Cancel options made and close Ostrelle
push button|Preview|enabled;description=Preview Message Dialog
push button|About|enabled;description=About Quorvel PRO
push button|Help...|enabled;description=Help me
EOF
    for box in "${boxes[@]}"; do
        echo "check box|$box|!checked;enabled;description=Display button with caption of $box"
    done
)
assert_controls "at start-up (the picker at the clock's 10:15:42)" "$title" "${first[@]}"
note "first state: every control as defined, the picker at the time of the first show"

# Tab visits every stop once in this order and comes round again; only the checked radio
# button of a group is one, and the picker only once it is enabled.
stops=(
    "text|Message Text" "radio button|Error Message" "radio button|# of Minutes until display:"
    "slider|# of Minutes until display" "radio button|Display Buttons:"
    "check box|Yes" "check box|No" "check box|OK" "check box|Cancel" "check box|Help" "check box|All"
    "check box|Retry" "check box|Abort" "check box|Ignore"
    "push button|OK" "push button|Cancel" "push button|Preview" "push button|About" "push button|Help..."
    "check box|Message Text:"
)
for stop in "${stops[@]}"; do
    press Tab
    assert_controls "Tab after Tab from the check box" "$title" "$stop|focused"
done
note "tab order: ${#stops[@]} stops, round to the check box again"
press shift+Tab
assert_controls "Shift+Tab from the check box" "$title" "push button|Help...|focused"
q_stop

# --- the controls that follow each other, and the accelerators -------------------------------

to_slider="key:Tab Tab Tab Tab"
# what the row shows|the user's steps|what the controls then are (both split at " / ")
rows=(
    "Hide Buttons disables the boxes and keeps their ticks|key:alt+y / click:radio button:Hide Buttons|$(
        all_boxes '!checked;!enabled' except Yes 'checked;!enabled' | paste -sd/ - | sed 's|/| / |g')"
    "Display Buttons: brings the boxes back with their ticks|key:alt+y / click:radio button:Hide Buttons / click:radio button:Display Buttons:|$(
        all_boxes '!checked;enabled' except Yes 'checked;enabled' | paste -sd/ - | sed 's|/| / |g')"
    "Show ALL Buttons ticks every box|click:radio button:Show ALL Buttons|radio button|Show ALL Buttons|checked / $(
        all_boxes 'checked;enabled' | paste -sd/ - | sed 's|/| / |g')"
    "Show ALL, Hide, Display: every box still ticked|click:radio button:Show ALL Buttons / click:radio button:Hide Buttons / click:radio button:Display Buttons:|radio button|Display Buttons:|checked / $(
        all_boxes 'checked;enabled' | paste -sd/ - | sed 's|/| / |g')"
    "unticking Help in Show ALL selects Display Buttons:|click:radio button:Show ALL Buttons / click:check box:Help|radio button|Display Buttons:|checked / radio button|Show ALL Buttons|!checked / $(
        all_boxes 'checked;enabled' except Help '!checked;enabled' | paste -sd/ - | sed 's|/| / |g')"
    "unticking a box in Display Buttons: changes nothing else|key:alt+y alt+n / click:check box:Yes|check box|Yes|!checked / check box|No|checked / radio button|Display Buttons:|checked"
    "Display Message at: enables the picker and disables the slider, which keeps its place|$to_slider Right Right Right / click:radio button:Display Message at:|spin button|Display Message at|enabled / slider|# of Minutes until display|!enabled;value=3 / label|3 minutes|showing"
    "back to the minutes: the slider again, the picker off|$to_slider Right Right Right / click:radio button:Display Message at: / click:radio button:# of Minutes until display:|spin button|Display Message at|!enabled / slider|# of Minutes until display|enabled;value=3 / label|3 minutes|showing"
    "unticking Message Text: disables the memo and keeps its text|key:Tab / type:keep me / click:check box:Message Text:|text|Message Text|!enabled;text=keep me / check box|Message Text:|!checked"
    "ticking it again gives the memo back|key:Tab / type:keep me / click:check box:Message Text: / click:check box:Message Text:|text|Message Text|enabled;text=keep me"
    "the slider one to the right: 1 minute|$to_slider Right|slider|# of Minutes until display|value=1;description=1 minute / label|1 minute|showing"
    "a Page key moves it by two|$to_slider Prior|slider|# of Minutes until display|value=2;description=2 minutes / label|2 minutes|showing"
    "End: 60 minutes|$to_slider End|slider|# of Minutes until display|value=60;description=60 minutes / label|60 minutes|showing"
    "back to 0: the hint says it comes right away|$to_slider End Home|slider|# of Minutes until display|value=0;description=Display message right away / label|0 minutes|showing"
    "Alt+H ticks the Help box, not Help...|key:alt+h|check box|Help|checked / push button|Help...|showing"
    "N ticks No, not Cancel|key:alt+n|check box|No|checked / check box|Cancel|!checked"
    "M selects Informational Message, not the text switch|key:Tab Tab m|radio button|Informational Message|checked;focused / check box|Message Text:|checked"
    "a plain letter on a check box acts|key:w|radio button|Warning Message|checked;focused"
    "an upper-case letter acts as the lower-case one|key:shift+t|check box|Abort|checked;focused"
    "a plain letter in the memo is typed|key:Tab w|text|Message Text|text=w;focused / radio button|Warning Message|!checked"
    "Alt+letter in the memo acts|key:Tab alt+f|radio button|Confirmation Message|checked;focused / text|Message Text|text="
    "Alt+I with the boxes disabled does nothing|click:radio button:Hide Buttons / key:alt+i|check box|Ignore|!checked / radio button|Hide Buttons|checked"
)
for row in "${rows[@]}"; do
    IFS='|' read -r what steps _ <<<"$row"
    expectations=${row#*|*|}
    split_row "$steps" step_list
    split_row "$expectations" expect_list
    start_composing
    perform "$title" "${step_list[@]}"
    assert_controls "$what" "$title" "${expect_list[@]}"
    q_alive "after the steps of \"$what\""
    q_stop
    note "$what"
done

# --- the colours of the memo and the picker -------------------------------------------------

# Disabled, the memo and the picker take the menu colour and read as the window's own
# background; enabled, the window colour of an edit field. Sampled just inside each one's
# lower left corner, where no text is drawn.
inside() {
    local x y w h
    read -r x y w h < <(a11y where "$title" "$1" "$2")
    pixel_at $((x + 4)) $((y + h - 4))
}
start_composing
memo_on=$(inside text "Message Text")
picker_off=$(inside "spin button" "Display Message at")
perform "$title" "click:check box:Message Text:" "click:radio button:Display Message at:"
assert_controls "with the memo and the slider off" "$title" "text|Message Text|!enabled" "spin button|Display Message at|enabled"
memo_off=$(inside text "Message Text")
picker_on=$(inside "spin button" "Display Message at")
[ "$memo_on" = "$picker_on" ] && [ "$memo_off" = "$picker_off" ] && [ "$memo_on" != "$memo_off" ] ||
    fail "the memo is $memo_on enabled and $memo_off disabled, the picker $picker_on enabled and $picker_off" \
        "disabled; both should have one colour enabled and another, the window's, disabled"
note "memo and picker: $memo_on enabled, $memo_off disabled"
q_stop
