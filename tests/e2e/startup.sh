#!/usr/bin/env bash
# Start-up: the composition window comes up in the middle of the screen at its designed
# size, takes the keyboard at once, and the program has no taskbar entry while it waits
# for the user.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
e2e_begin "$@"

watch_placement
q_start
win=$(wait_window "Quorvel PRO")

soft assert_client_size "$win" 467 432 "the composition window at 96 dpi"
# In its place from the moment it is seen, with the frame the window manager gives it.
soft assert_appeared_centred "$win" "the composition window"
soft assert_centred "$win" "the composition window"
# Typing must reach the window without a click first.
soft assert_focused "$win" "the composition window"
soft assert_skips_taskbar "$win" "the composition window"
# The application window is shown and hidden by posted events, so a taskbar entry could
# flash up just after the window is mapped; watch for one for a while.
soft assert_taskbar_stays "" "while the composition window waits for the user" 1

shot=$(screenshot "$E2E_DIR/composition-window.png" "$win")
note "composition window: $shot"

q_alive "by itself at start-up"
q_stop

# The program takes nothing from its command line, not even the options Qt knows.
q_start -platform offscreen -style Windows --help
win=$(wait_window "Quorvel PRO")
soft assert_client_size "$win" 467 432 "the composition window started with arguments"
q_alive "started with arguments"
