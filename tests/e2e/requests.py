#!/usr/bin/python3
"""Watches what programs ask of the window manager: the client messages sent to the root
window, as a window manager receives them.

Prints "ready" once it watches, then one line for each message, until it is stopped:

    <type> <window> <data0> <data1> <data2>

<type> is the message's atom name (_NET_WM_STATE, _NET_ACTIVE_WINDOW...), <window> the window
it is about (decimal, as xdotool gives it), the data as atom names where they name one.
"""

import signal
import sys

from Xlib import X, display


def main():
    d = display.Display()
    root = d.screen().root
    # Programs send them for the structure or the substructure of the root window.
    root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
    d.sync()
    print("ready", flush=True)
    names = {}

    # A number that names no atom (a time, a window) stays a number.
    def name(atom):
        if atom not in names:
            try:
                names[atom] = d.get_atom_name(atom)
            except Exception:
                names[atom] = str(atom)
        return names[atom]

    while True:
        event = d.next_event()
        if event.type != X.ClientMessage:
            continue
        data = event.data[1]
        shown = [str(data[0])] + [name(a) if a else "0" for a in data[1:3]]
        print(name(event.client_type), event.window.id, *shown, flush=True)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    main()
