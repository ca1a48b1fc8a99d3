#!/usr/bin/env bash
# Screens of 96, 144 and 192 pixels per inch, as a desktop sets them (Xft.dpi), and 120 for the
# minutes label: the windows scale by their own rule (the font by the density, then every
# position and size by its text height over 13), and with them their check boxes, glyphs and
# pictures, measured in screenshots; group-box lines run through their captions, clear of the
# controls; the About window's lines are centred; every message dialog, however many buttons
# and however long its text, lies on the screen with all its buttons, and is wide enough for
# its title.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
e2e_begin "$@"

# Debian's own interpreter, standard library only; the pictures go through ImageMagick.
measure() { /usr/bin/python3 "$here/hidpi.py" "$@"; }
# A length of the definitions at the window's scale.
at() { awk -v v="$1" -v s="$scale" 'BEGIN { printf "%d", v * s + 0.5 }'; }
# Whether $1 lies within $3 of $2.
near() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { exit !(a - b <= t && b - a <= t) }'; }

# The client area of window $1 as a picture; prints its path.
client_shot() {
    local x y w h
    read -r x y w h < <(client_geometry "$1")
    import -window root -crop "${w}x$h+$x+$y" +repage "$2"
    echo "$2"
}

# Fails unless the window, frame and all, lies on the screen.
assert_on_screen() {
    local id=$1 what=$2 x y w h
    read -r x y w h < <(frame_geometry "$id")
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$SCREEN_W" ] && [ $((y + h)) -le "$SCREEN_H" ] && return 0
    fail "$what runs off the ${SCREEN_W}x$SCREEN_H screen: its frame is ${w}x$h at $x,$y"
}

# Replaces the memo's text by the file's, pasted as a user does it.
compose() {
    click_in "$win" "$(at $((8 + 112 + 100)))" "$(at $((8 + 16 + 20)))"
    xclip -selection clipboard -i "$1"
    press ctrl+a ctrl+v
}

# Previews the warning composed with every button and checks that the dialog lies on the
# screen, its nine buttons below the text (in its last few hundred rows) and answering the
# keyboard; at 144 dpi it may go into the documentation as $2.
preview_shows_every_button() {
    local what=$1 dialog shot dw dh rows buttons
    pointer_to 0 0
    press alt+p
    dialog=$(wait_window Warning)
    assert_on_screen "$dialog" "the preview of $what at $dpi dpi"
    shot=$(client_shot "$dialog" "$E2E_DIR/$what-$dpi.png")
    read -r _ _ dw dh < <(client_geometry "$dialog")
    rows=$((dh < 400 ? dh : 400))
    buttons=$(measure buttons "$shot" 0 $((dh - rows)) "$dw" "$rows")
    [ "$buttons" = 9 ] || fail "at $dpi dpi the preview of $what shows $buttons of its nine buttons ($shot)"
    note "$dpi dpi: $what in ${dw}x$dh"
    [ -n "${2:-}" ] && [ "$dpi" = 144 ] && publish_screenshot "$(screenshot "$E2E_DIR/$2" "$dialog")" "$2"
    press Escape
    wait_window_gone "$dialog" "the preview of $what after Esc (Cancel)"
}

# Measures of the 96 dpi run, which the denser ones scale.
declare -A at96

texts="$E2E_DIR/texts"
mkdir -p "$texts"
printf 'Hi' >"$texts/word"
printf 'The backup of the project server starts in five minutes.\nPlease save your work and close the tools that use it.' >"$texts/backup"
for i in $(seq 1 100); do echo "Line $i of a long message"; done >"$texts/100-lines"
head -c 200000 /dev/zero | tr '\0' M >"$texts/200000-word"

for dpi in 96 120 144 192; do
    echo "Xft.dpi: $dpi" | xrdb -merge
    q_start
    win=$(wait_window "Quorvel PRO")
    assert_focused "$win" "the composition window at $dpi dpi"
    assert_centred "$win" "the composition window at $dpi dpi"
    read -r _ _ cw ch < <(client_geometry "$win")
    scale=$(awk -v w="$cw" 'BEGIN { print w / 467 }')
    awk -v w="$cw" -v h="$ch" 'BEGIN { exit !((w / 467 - h / 432) * 432 < 1.5 && (h / 432 - w / 467) * 432 < 1.5) }' ||
        fail "at $dpi dpi the composition window is ${cw}x$ch, not 467x432 grown by one factor"
    pointer_to 0 0
    shot=$(client_shot "$win" "$E2E_DIR/composition-$dpi.png")

    # "# of Minutes until display:" and "0 minutes": apart by 2 pixels at least.
    gap=$(measure gaps "$shot" "$(at $((8 + 16 + 100)))" "$(at $((280 + 24)))" "$(at 100)" "$(at 17)")
    [ "$gap" -ge 2 ] || fail "at $dpi dpi \"# of Minutes until display:\" and \"0 minutes\" are $gap px apart"
    note "$dpi dpi: ${cw}x$ch, \"display:\" to \"0 minutes\" $gap px"
    if [ "$dpi" = 120 ]; then
        press alt+c
        q_wait_exit "the program to end on Alt+C at $dpi dpi"
        continue
    fi
    [ "$dpi" = 144 ] && publish_screenshot "$(screenshot "$E2E_DIR/composition-window-144dpi.png" "$win")" composition-window-144dpi.png

    # A check box's indicator: 13 px at 96 dpi, grown with the window, 18 px at least at 144.
    read -r iw ih < <(measure indicator "$shot" "$(at $((240 + 40)))" "$(at $((96 + 72)))" "$(at 20)" "$(at 17)")
    if [ "$dpi" = 96 ]; then
        [ "$iw" = 13 ] && [ "$ih" = 13 ] || fail "at 96 dpi a check box is ${iw}x$ih, not 13x13"
    else
        near "$iw" "$(at 13)" 1 && [ "$ih" = "$iw" ] && [ "$iw" -ge 18 ] ||
            fail "at $dpi dpi a check box is ${iw}x$ih; the window's scale makes it $(at 13)"
    fi

    # The pictures and glyphs: as large as at 96 dpi grown by the window's scale; a kind's icon
    # fills its label, a button's glyph is told by its colour.
    for picture in "error icon:extent:$((8 + 154)):$((96 + 15)):32:32" "warning icon:extent:$((8 + 154)):$((96 + 55)):32:32" \
        "OK glyph:green:384:14:75:25" "Cancel glyph:red:384:46:75:25" "Preview glyph:blue:384:78:75:25" \
        "About glyph:blue:384:110:75:25"; do
        IFS=: read -r name how px py pw ph <<<"$picture"
        read -r _ _ ew eh < <(measure "$how" "$shot" "$(at "$px")" "$(at "$py")" "$(at "$pw")" "$(at "$ph")")
        if [ "$dpi" = 96 ]; then
            at96[$name]="$ew $eh"
        else
            # The drawing's smoothed edges make it a pixel or two larger than the bitmap's
            # pixels grown; one left at its 96 dpi size would fall a third short.
            read -r w96 h96 <<<"${at96[$name]}"
            near "$ew" "$(at "$w96")" $((2 + $(at "$w96") / 8)) && near "$eh" "$(at "$h96")" $((2 + $(at "$h96") / 8)) ||
                fail "at $dpi dpi the $name is ${ew}x$eh; from its ${w96}x$h96 at 96 dpi it should be $(at "$w96")x$(at "$h96")"
        fi
    done

    # Each group box's line runs through its caption and clear of the controls under it: the
    # memo's frame and the error icon.
    for box in "Message Text:8:8:369:112:16" "Type of Message:8:96:225:154:15"; do
        IFS=: read -r name bx by bw cx cy <<<"$box"
        line=$(measure line "$shot" "$(at $((bx + bw - 40)))" "$(at "$by")" "$(at 20)" "$(at 13)" 215)
        read -r top bottom _ _ < <(measure ink "$shot" "$(at $((bx + 8)))" "$(at "$by")" "$(at 60)" "$(at 13)")
        [ "$line" -gt "$top" ] && [ "$line" -lt "$bottom" ] ||
            fail "at $dpi dpi the \"$name\" frame line (row $line of the box) misses its caption (rows $top to $bottom)"
        read -r _ clear _ _ < <(measure extent "$shot" "$(at $((bx + cx)))" $(($(at "$by") + line + 1)) "$(at 20)" "$(at 20)")
        [ "$clear" -ge 1 ] ||
            fail "at $dpi dpi the \"$name\" frame line (row $line of the box) touches the control below it"
    done

    # About: its picture scaled, the lines below the rule centred in the window.
    press alt+a
    about=$(wait_window "About Quorvel PRO")
    assert_on_screen "$about" "the About window at $dpi dpi"
    read -r _ _ aw _ < <(client_geometry "$about")
    shot=$(client_shot "$about" "$E2E_DIR/about-$dpi.png")
    read -r _ _ ew eh < <(measure extent "$shot" "$(at 8)" "$(at 8)" "$(at 32)" "$(at 32)")
    if [ "$dpi" = 96 ]; then
        at96[about]="$ew $eh"
    else
        read -r w96 h96 <<<"${at96[about]}"
        near "$ew" "$(at "$w96")" $((2 + $(at "$w96") / 8)) ||
            fail "at $dpi dpi the About picture is ${ew}x$eh, from ${w96}x$h96 at 96 dpi"
    fi
    for centred in "You can visit them at:112:13" "The Quelmar Website:128:20" "the site's address:152:17" \
        "Or send them email to:176:13" "the site's e-mail address:192:20"; do
        IFS=: read -r name ly lh <<<"$centred"
        read -r _ _ left right < <(measure ink "$shot" 0 "$(at "$ly")" "$aw" "$(at "$lh")")
        middle=$(((left + right + 1) / 2))
        near "$middle" $((aw / 2)) 2 ||
            fail "at $dpi dpi \"$name\" is centred at $middle, not in the middle of the ${aw} px window"
    done
    press Return
    wait_window_gone "$about" "the About window after Enter"

    # A one-word message with one button: wide enough for the title beside the icon and buttons.
    compose "$texts/word"
    pointer_to 0 0
    press alt+k alt+p
    dialog=$(wait_window Error)
    assert_on_screen "$dialog" "the one-word preview at $dpi dpi"
    read -r _ _ dw _ < <(client_geometry "$dialog")
    if [ "$dpi" = 96 ]; then
        [ "$dw" = 180 ] || fail "at 96 dpi the one-word preview is $dw px wide, not 180"
    else
        [ "$dw" -ge $((180 * dpi / 96 * 95 / 100)) ] || fail "at $dpi dpi the one-word preview is only $dw px wide"
    fi
    press Return
    wait_window_gone "$dialog" "the one-word preview after Enter"

    # Every button: the nine of "Show ALL Buttons", on as many rows as it takes; with a text
    # taller than the screen, and a word wider than it, too.
    compose "$texts/backup"
    press alt+w
    click_in "$win" "$(at $((240 + 16 + 8)))" "$(at $((96 + 288 + 8)))"
    preview_shows_every_button "nine-buttons" preview-144dpi.png
    compose "$texts/100-lines"
    preview_shows_every_button "100-lines"
    compose "$texts/200000-word"
    preview_shows_every_button "200000-word"

    press alt+c
    q_wait_exit "the program to end on Alt+C at $dpi dpi"
    [ "$Q_STATUS" -eq 0 ] || fail "the program ended with exit code $Q_STATUS at $dpi dpi"
done
