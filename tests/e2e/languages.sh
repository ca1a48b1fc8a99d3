#!/usr/bin/env bash
# The program in the user's language, as a desktop session sets it: LANGUAGE first, then
# LC_ALL, LC_MESSAGES and LANG, English under C, POSIX, an English locale or a language it
# does not speak (told by its start-up error line); under German the composition window and
# a warning's preview speak German, keys and clipboard included; under Arabic both are
# mirrored. Screenshots of German, Russian, Japanese and Arabic at 96 and 144 pixels per
# inch are kept with QUORVEL_E2E_KEEP=1.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"
command -v xclip >/dev/null || { echo "$0: xclip is missing; run scripts/install-deps.sh test" >&2; exit 2; }

# The program runs with the language variables of each case alone; the test's own tools keep
# the test's locale.
locale_variables=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG)
program=$QUORVEL
QUORVEL="$E2E_DIR/in-locale"
printf '#!/bin/sh\nexec env %s LANG="$QUORVEL_LOCALE" "%s"\n' "${locale_variables[*]}" "$program" >"$QUORVEL"
chmod +x "$QUORVEL"

# --- which language: the start-up error line without a display ----------------------------

german="quorvel: kein X-Display: DISPLAY ist nicht gesetzt"
french="quorvel: aucun affichage X"$'\u00a0'": DISPLAY n'est pas défini"
russian="quorvel: нет X-дисплея: DISPLAY не задан"
japanese="quorvel: X ディスプレイがありません: DISPLAY が設定されていません"
portuguese="quorvel: nenhum display X: DISPLAY não está definido"
arabic="quorvel: لا توجد شاشة X: لم يُضبط DISPLAY"
english="quorvel: no X display: DISPLAY is not set"
cases=(
    "LANG=de_DE.UTF-8|$german"
    "LANGUAGE=fr:de LANG=de_DE.UTF-8|$french"
    "LANGUAGE=nl:pt_BR LANG=de_DE.UTF-8|$portuguese"
    "LANGUAGE=en_GB:de LANG=de_DE.UTF-8|$english"
    "LC_ALL=ru_RU.UTF-8 LC_MESSAGES=ja_JP.UTF-8 LANG=de_DE.UTF-8|$russian"
    "LC_MESSAGES=ja_JP.UTF-8 LANG=de_DE.UTF-8|$japanese"
    "LANG=ar_EG.UTF-8|$arabic"
    "LANGUAGE=de LANG=C.UTF-8|$english"
    "LANGUAGE=de LC_ALL=POSIX LANG=de_DE.UTF-8|$english"
    "LANG=en_US.UTF-8|$english"
    "LANG=nl_NL.UTF-8|$english"
    "LANG=zh_TW.UTF-8|$english"
    "|$english"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r settings expected <<<"$entry"
    read -ra assignments <<<"$settings"
    status=0
    output=$(timeout --kill-after=5 "$E2E_WAIT" env -u DISPLAY -u WAYLAND_DISPLAY "${locale_variables[@]}" "${assignments[@]}" "$program" 2>&1 </dev/null) ||
        status=$?
    [ "$status" -eq 1 ] || soft fail "with ${settings:-no language set} and no display the program ended with $status, not 1"
    [ "$output" = "$expected" ] ||
        soft fail "with ${settings:-no language set} the program says \"$output\", not \"$expected\""
done

# --- the windows --------------------------------------------------------------------------

# How many pixels of colour $2 the left and the right half of picture $1 hold: "left right".
colour_halves() {
    local file=$1 colour=$2 w h side
    read -r w h < <(identify -format '%w %h\n' "$file")
    for side in "+0+0" "+$((w / 2))+0"; do
        convert "$file" -crop "$((w / 2))x$h$side" +repage -fuzz 10% -fill black +opaque "$colour" \
            -fill white -opaque "$colour" -colorspace Gray -format '%[fx:int(mean*w*h+0.5)] ' info:
    done
    echo
}

# Moves the pointer out of the way of the windows (xdotool's --sync would wait for a move that
# does not happen when it is there already).
park_pointer() {
    [ "$(xdotool getmouselocation 2>/dev/null | cut -d' ' -f1-2)" = "x:0 y:0" ] || xdotool mousemove --sync 0 0
}

# Whether a window other than $1 is active.
_other_active() { local active; active=$(xdotool getactivewindow 2>/dev/null) && [ "$active" != "$1" ]; }

# The window's title as the program sets it (_NET_WM_NAME, in UTF-8).
title_of() { xprop -id "$1" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'; }
_active_titled() { local active; active=$(xdotool getactivewindow 2>/dev/null) && [ "$(title_of "$active")" = "$1" ]; }

# Waits until the active window is titled $1, in any script (xdotool's search by name knows
# only Latin-1), and prints its id.
wait_active_titled() {
    poll "$E2E_WAIT" _active_titled "$1" ||
        fail "no window \"$1\" came up and took the keyboard within ${E2E_WAIT}s (active: \"$(title_of "$(xdotool getactivewindow 2>/dev/null)")\")"
    xdotool getactivewindow
}

# Whether most of the colour lies on side $3 ("left" or "right") of picture $1.
colour_on() {
    local left right
    read -r left right < <(colour_halves "$1" "$2")
    [ "$left" -gt 0 ] || [ "$right" -gt 0 ] || return 1
    if [ "$3" = left ]; then [ "$left" -gt "$right" ]; else [ "$right" -gt "$left" ]; fi
}

_copied() { copied=$(xclip -o -selection clipboard 2>/dev/null) && [ "$copied" = "$expected" ]; }

# The Cyrillic and Arabic letters the test presses get keys of their own before the program
# starts: xdotool would otherwise remap a key for each, racing the program's reading of the
# new keyboard map.
letters=(Cyrillic_ghe Cyrillic_el Cyrillic_pe Arabic_waw Arabic_seen Arabic_yeh)
mapfile -t free < <(xmodmap -pke | awk 'NF == 3 && $1 == "keycode" { print $2 }' | tail -n "${#letters[@]}")
[ "${#free[@]}" -eq "${#letters[@]}" ] || fail "the display's keyboard has no ${#letters[@]} free keys for the test's letters"
for i in "${!letters[@]}"; do
    xmodmap -e "keycode ${free[$i]} = ${letters[$i]}"
done

# German: the command buttons and the check boxes answer the German letters (Alt+C ticks
# "Abbre&chen" among the buttons rather than cancel), and a warning's preview is German, on
# the screen and in what Ctrl+C copies.
export QUORVEL_LOCALE=de_DE.UTF-8
q_start
win=$(wait_window "Quorvel PRO")
assert_focused "$win" "the German composition window"
press alt+w alt+j alt+n alt+c
holds 1 q_running || fail "Alt+C ended the German program; there it ticks \"Abbrechen\" among the buttons"
press alt+c alt+v
dialog=$(wait_window Warnung)
assert_focused "$dialog" "the German preview of a warning"
note "German preview: $(screenshot "$E2E_DIR/de-preview-yes-no.png" "$dialog")"
xclip -selection clipboard -i /dev/null
press ctrl+c
rule=---------------------------
expected=$(printf '%s\n' "$rule" Warnung "$rule" "" "$rule" "Ja   Nein   " "$rule")
poll "$E2E_SETTLE" _copied || fail "Ctrl+C on the German preview copied \"$copied\", not \"$expected\""
press Escape
wait_window_gone "$dialog" "the German preview after Esc (Nein)"
press alt+a
q_wait_exit "the German program to end on Alt+A (Abbrechen)"

# Arabic: the command buttons (the green mark of OK) on the left of the composition window,
# and the error icon (its red disc) right of the preview's text.
export QUORVEL_LOCALE=ar_EG.UTF-8
q_start
win=$(wait_window "Quorvel PRO")
assert_focused "$win" "the Arabic composition window"
park_pointer
shot=$(screenshot "$E2E_DIR/ar-composition.png" "$win")
colour_on "$shot" "#00A000" left ||
    fail "in Arabic the OK button's mark is not on the left of the composition window (left, right: $(colour_halves "$shot" "#00A000"); $shot)"
# Preview is "معا&ينة".
press alt+Arabic_yeh
dialog=$(wait_active_titled "خطأ")
shot=$(screenshot "$E2E_DIR/ar-preview.png" "$dialog")
colour_on "$shot" "#FF0000" right ||
    fail "in Arabic the error icon is not right of the preview's text (left, right: $(colour_halves "$shot" "#FF0000"); $shot)"
press alt+F4
wait_window_gone "$dialog" "the Arabic preview after Alt+F4"
press Escape
q_wait_exit "the Arabic program to end on Esc"

# Brings up a window of the composition window's with keys $1 and keeps a picture of it as
# $3.png; Enter closes it again.
picture_of() {
    local keys=$1 what=$2 file=$3 dialog
    press "$keys"
    poll "$E2E_WAIT" _other_active "$win" || fail "$keys did not bring up $what ($name)"
    dialog=$(xdotool getactivewindow)
    note "$(screenshot "$E2E_DIR/$file.png" "$dialog")"
    press Return
    wait_window_gone "$dialog" "$what ($name)"
    assert_focused "$win" "the composition window after $what ($name)"
}

# The pictures to look at: the composition window, the About window, the usage help and a
# preview with every button, in German, Russian, Japanese and Arabic at 96 and 144 pixels
# per inch. Each: locale, the letters of About, Help... and Preview, the error's title.
languages=(
    "de_DE.UTF-8 i e v Fehler"
    "ru_RU.UTF-8 Cyrillic_ghe Cyrillic_el Cyrillic_pe Ошибка"
    "ja_JP.UTF-8 b u p エラー"
    "ar_EG.UTF-8 Arabic_waw Arabic_seen Arabic_yeh خطأ"
)
for dpi in 96 144; do
    echo "Xft.dpi: $dpi" | xrdb -merge
    for entry in "${languages[@]}"; do
        read -r locale about help preview error <<<"$entry"
        name=${locale%%_*}-$dpi
        export QUORVEL_LOCALE=$locale
        q_start
        win=$(wait_window "Quorvel PRO")
        assert_focused "$win" "the composition window ($name)"
        park_pointer
        shot=$(screenshot "$E2E_DIR/$name-composition.png" "$win")
        note "$shot"
        [ "$name" = ar-96 ] && publish_screenshot "$shot" composition-window-ar.png
        picture_of "alt+$about" "the About window" "$name-about"
        picture_of "alt+$help" "the usage help" "$name-help"
        # Show ALL Buttons: the radio button after "Display Buttons:", fifth from the start.
        press Tab Tab Tab Tab Tab Down
        press "alt+$preview"
        dialog=$(wait_active_titled "$error")
        note "$(screenshot "$E2E_DIR/$name-preview.png" "$dialog")"
        press Escape
        wait_window_gone "$dialog" "the preview with every button ($name)"
        press Escape
        q_wait_exit "the program to end on Esc ($name)"
            done
done
