#!/usr/bin/env bash
# The About window as a user meets it: About opens it modally over the composition window,
# centred at its designed size with the program's icon and a taskbar entry, OK with the
# focus; Enter, Space, Alt+O, a click on OK and the close box close it, Esc does not; its
# four links show their hints and open their targets with the desktop's handler, and a
# handler that fails shows nothing; the pointer is the hand over a link and stays it over
# the title and the picture, and is the arrow again over the rest and once the window has
# closed; a double click on the picture shows the credits notice over it; the site's
# address can be copied but not changed.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_accessible "$@"
e2e_begin "$@"

title="Quorvel PRO"
about_title="About Quorvel PRO"
app_title="Quorvel 3.0 PRO"

# The desktop's handler for links, as Qt finds it on a plain X session: records what it is
# given, and fails with FAIL_LINKS=1 as a desktop without a mail program does.
opener="$E2E_DIR/opener"
mkdir -p "$opener"
cat >"$opener/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$@" >>$(printf '%q' "$opener/opened")
[ "\${FAIL_LINKS:-0}" != 1 ] || { echo "xdg-open: no method available for opening '\$1'" >&2; exit 3; }
EOF
chmod +x "$opener/xdg-open"
export PATH="$opener:$PATH"

start_composing() {
    q_start
    win=$(wait_window "$title")
    assert_focused "$win" "the composition window"
}

# Opens the About window with Alt+A; its id goes to $about.
open_about() {
    press alt+a
    about=$(wait_window "$about_title")
    assert_focused "$about" "the About window"
}

_about_up() { window_mapped "$about"; }

# The middle of a control of the About window, as "x y".
centre() {
    local x y w h
    read -r x y w h < <(a11y where "$about_title" "$1" "$2")
    echo "$((x + w / 2)) $((y + h / 2))"
}

# --- the window -------------------------------------------------------------------------------

start_composing
open_about
soft assert_client_size "$about" 322 250 "the About window at 96 dpi"
soft assert_centred "$about" "the About window"
soft assert_skips_taskbar "$about" "the About window"
soft assert_same_icon "$about" "$win" "the About window"
soft assert_taskbar "$app_title" "with the About window up"
assert_controls "the About window as it opens" "$about_title" \
    "push button|OK|focused" "label|Quorvel 3.0 PRO|showing" "label|For Windows 95/98 and Windows NT 4.0/5.0|showing" \
    "label|Tarnwick Software Company|description=Author's Web Site" "label|Vantrel|description=Author's Email address" \
    "label|The Quelmar Website|description=Visit their website" "label|info@quelmar.example|description=Send them email" \
    "text||text=https://quelmar.example/;description=Right-click and copy this text, then past it into your browser"
note "About: $(screenshot "$E2E_DIR/about.png" "$about")"

# Modal: a click on the composition window's Cancel does nothing while it is up.
read -r x y w h < <(client_geometry "$win")
# At 96 dpi the Cancel button is 75x25 at 384,46.
pointer_to $((x + 384 + 37)) $((y + 46 + 12))
xdotool click 1
holds 1 _about_up || fail "a click on the composition window's Cancel closed the About window"
q_alive "after a click on Cancel behind the About window"
assert_focused "$about" "the About window after a click on the composition window behind it"

# A link's hint, as the composition window's controls have theirs.
read -r lx ly < <(centre label "The Quelmar Website")
pointer_to "$lx" "$ly"
a11y hint "Visit their website" || fail "the link \"The Quelmar Website\" shows no hint \"Visit their website\" (see above)"
pointer_to 0 0

# --- closing ----------------------------------------------------------------------------------

# what|the keys, or "click OK"|"closes" or "stays"
ways=(
    "Esc does nothing|Escape|stays"
    "Enter presses OK|Return|closes"
    "Space presses OK|space|closes"
    "Alt+O presses OK|alt+o|closes"
    "a click on OK|click OK|closes"
    "the close box|alt+F4|closes"
)
for way in "${ways[@]}"; do
    IFS='|' read -r what keys outcome <<<"$way"
    _about_up || open_about
    if [ "$keys" = "click OK" ]; then click_control "$about_title" "push button" OK; else press "$keys"; fi
    if [ "$outcome" = stays ]; then
        holds 1 _about_up || fail "$what: the About window closed"
    else
        wait_window_gone "$about" "the About window after $what"
        assert_focused "$win" "the composition window after $what closed the About window"
        soft assert_taskbar "$app_title" "after $what closed the About window"
    fi
    q_alive "after $what in the About window"
    note "About window: $what"
done

# --- the links ----------------------------------------------------------------------------------

open_about
# the link's caption|what the handler is given
links=(
    "Vantrel|mailto:vantrel@example.com"
    "Tarnwick Software Company|https://tarnwick.example.com/"
    "The Quelmar Website|https://quelmar.example/"
    "info@quelmar.example|mailto:info@quelmar.example"
)
_opened() { [ -s "$opener/opened" ]; }
for link in "${links[@]}"; do
    IFS='|' read -r caption target <<<"$link"
    rm -f "$opener/opened"
    click_control "$about_title" label "$caption"
    poll "$E2E_WAIT" _opened || fail "a click on \"$caption\" started no link handler"
    [ "$(cat "$opener/opened")" = "$target" ] || fail "a click on \"$caption\" handed over \"$(cat "$opener/opened")\", not \"$target\""
    window_mapped "$about" || fail "the About window went away after a click on \"$caption\""
    note "link \"$caption\": $target"
done
q_stop

# A handler that fails: nothing is shown, and the About window stays.
FAIL_LINKS=1 start_composing
open_about
rm -f "$opener/opened"
before=$(visible_titles)
click_control "$about_title" label "Vantrel"
poll "$E2E_WAIT" _opened || fail "a click on \"Vantrel\" started no link handler"
_nothing_new() { _about_up && [ -z "$(new_titles "$before")" ]; }
holds 1 _nothing_new || fail "with a failing link handler a window came up: $(new_titles "$before" | paste -sd '|' -)"
q_alive "after a link whose handler failed"
q_stop
note "a link whose handler fails: nothing shown"

# --- the pointer over the links ---------------------------------------------------------------

start_composing
read -r x y w h < <(client_geometry "$win")
# Over the composition window's background, between its groups.
pointer_to $((x + 236)) $((y + 200))
composition_cursor=$(cursor_shown)
open_about
declare -A at
for place in "label|Vantrel" "label|Tarnwick Software Company" "label|The Quelmar Website" \
    "label|info@quelmar.example" "label|Quorvel 3.0 PRO" "image|" "label|Copyright 2026 Vantrel" \
    "label|You can visit them at:" "label|Or send them email to:" "label|For Windows 95/98 and Windows NT 4.0/5.0" \
    "text|" "push button|OK"; do
    at[$place]=$(centre "${place%%|*}" "${place#*|}")
done
read -r ax ay aw ah < <(client_geometry "$about")
at[background]="$((ax + 4)) $((ay + ah - 4))"
# Moves over a place named in $at, step by step as a hand would, so that Qt sees each move.
over() {
    local x y
    read -r x y <<<"${at[$1]}"
    pointer_to $((x - 2)) "$y"
    pointer_to "$x" "$y"
}
over background
arrow=$(cursor_shown)
over "label|Vantrel"
hand=$(cursor_shown)
[ "$hand" != "$arrow" ] || fail "the pointer over the link \"Vantrel\" looks as over the background ($arrow)"

# the places the pointer goes over, in order (split at " / ")|what it looks like at the last
paths=(
    "label|Tarnwick Software Company|hand"
    "label|The Quelmar Website|hand"
    "label|info@quelmar.example|hand"
    "label|Vantrel / label|Quorvel 3.0 PRO|hand"
    "label|Vantrel / image||hand"
    "label|Quorvel 3.0 PRO|arrow"
    "label|Vantrel / label|Copyright 2026 Vantrel|arrow"
    "label|Vantrel / label|You can visit them at:|arrow"
    "label|Vantrel / label|Or send them email to:|arrow"
    "label|Vantrel / label|For Windows 95/98 and Windows NT 4.0/5.0|arrow"
    "label|Vantrel / push button|OK|arrow"
    "label|Vantrel / label|Quorvel 3.0 PRO / background|arrow"
    "label|Vantrel / text||not hand"
)
for path in "${paths[@]}"; do
    want=${path##*|}
    split_row "${path%|*}" places
    over background
    for place in "${places[@]}"; do over "$place"; done
    seen=$(cursor_shown)
    case "$want" in
        hand) [ "$seen" = "$hand" ] ;;
        arrow) [ "$seen" = "$arrow" ] ;;
        "not hand") [ "$seen" != "$hand" ] ;;
    esac || fail "over ${path%|*} the pointer should be the $want, and it is $seen (hand: $hand, arrow: $arrow)"
    note "pointer over ${path%|*}: $want"
done

# Closed with Enter while the pointer rests on a link: the arrow over the composition window.
over "label|Vantrel"
press Return
wait_window_gone "$about" "the About window after Enter"
pointer_to $((x + 236)) $((y + 200))
[ "$(cursor_shown)" = "$composition_cursor" ] ||
    fail "after the About window closed on a link, the pointer over the composition window is $(cursor_shown), not $composition_cursor"
note "closed on a link: the composition window's own pointer again"

# --- the credits notice and the address ---------------------------------------------------------

open_about
click_control "$about_title" image "" 2
notice=$(wait_window Information)
assert_focused "$notice" "the credits notice"
assert_controls "the credits notice" Information \
    "label|~This program was created by Vantrel using .+\s+Click on my name behind this message to send me email\. Click on my Company name to goto my Web Site\.\s+Thank you for supporting Freeware Authors\.|showing" \
    "push button|OK|focused"
press Return
wait_window_gone "$notice" "the credits notice after Enter"
window_mapped "$about" || fail "the About window went away with the credits notice"
assert_focused "$about" "the About window after the credits notice"
note "credits notice: over the About window, which stays"

# The address can be selected and copied, and typing does not change it.
click_control "$about_title" text ""
press ctrl+a
type_text "x"
press ctrl+a ctrl+c
assert_controls "the address after typing into it" "$about_title" "text||text=https://quelmar.example/"
_copied() { [ "$(xclip -selection clipboard -o 2>/dev/null)" = "https://quelmar.example/" ]; }
poll "$E2E_SETTLE" _copied || fail "Ctrl+C in the address copied \"$(xclip -selection clipboard -o 2>&1)\""
note "the address: copied, not changed"
q_stop
