#!/usr/bin/python3
"""A window of another program for the tests to type into: an editor stand-in.

    typing_target.py TITLE COUNT_FILE [above]

Maps a top-level window titled TITLE and writes the number of key presses it has received
to COUNT_FILE after every one (and 0 at the start), until it is killed. With "above" it asks
to be kept above other windows, as `yad --on-top` and "Always on top" do.
"""

import sys

from Xlib import X, Xatom, display

title, count_file = sys.argv[1], sys.argv[2]
above = sys.argv[3:] == ["above"]
d = display.Display()
screen = d.screen()
window = screen.root.create_window(
    40, 40, 320, 120, 0, screen.root_depth, X.InputOutput, X.CopyFromParent,
    background_pixel=screen.white_pixel,
    event_mask=X.KeyPressMask | X.ExposureMask | X.StructureNotifyMask,
)
window.set_wm_name(title)
window.change_property(d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING"), 8, title.encode())
window.set_wm_class("typing-target", "TypingTarget")
window.set_wm_hints(flags=1, input=1)  # InputHint: it takes the keyboard when focused
if above:
    # Before the map a window states its own _NET_WM_STATE.
    window.change_property(d.intern_atom("_NET_WM_STATE"), Xatom.ATOM, 32, [d.intern_atom("_NET_WM_STATE_ABOVE")])
window.map()
d.flush()

presses = 0


def publish():
    with open(count_file, "w") as out:
        out.write(f"{presses}\n")


publish()
while True:
    event = d.next_event()
    if event.type == X.KeyPress:
        presses += 1
        publish()
