#!/usr/bin/python3
"""Watches the hints (tooltips) that come and go on the screen, as the X server reports them.

Prints "ready" once it watches, then one line as each hint's window is mapped and as it is
unmapped or destroyed, until it is stopped:

    show <window> <ms> <x> <y> <width> <height>
    move <window> <ms> <x> <y> <width> <height>
    hide <window> <ms>

A hint that is up when the next one is due may be moved and given the next one's text
instead of going: "move".

<ms> is the wall clock in milliseconds since the epoch when the event arrived (as
`date +%s%3N` gives it); a hint is an override-redirect window of the type
_NET_WM_WINDOW_TYPE_TOOLTIP, which no window manager frames or delays.
"""

import signal
import sys
import time

from Xlib import X, Xatom, display
from Xlib.error import XError


def main():
    d = display.Display()
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    tooltip = d.intern_atom("_NET_WM_WINDOW_TYPE_TOOLTIP")
    window_type = d.intern_atom("_NET_WM_WINDOW_TYPE")
    d.sync()
    print("ready", flush=True)

    shown = set()

    def is_hint(window):
        try:
            if not window.get_attributes().override_redirect:
                return False
            types = window.get_full_property(window_type, Xatom.ATOM)
        except XError:  # gone again already
            return False
        return bool(types) and tooltip in types.value

    while True:
        event = d.next_event()
        now = int(time.time() * 1000)
        if event.type == X.MapNotify and is_hint(event.window):
            shown.add(event.window.id)
            try:
                g = event.window.get_geometry()
                where = f"{g.x} {g.y} {g.width} {g.height}"
            except XError:
                where = "0 0 0 0"
            print("show", event.window.id, now, where, flush=True)
        elif event.type == X.ConfigureNotify and event.window.id in shown:
            print("move", event.window.id, now, event.x, event.y, event.width, event.height, flush=True)
        elif event.type in (X.UnmapNotify, X.DestroyNotify) and event.window.id in shown:
            shown.discard(event.window.id)
            print("hide", event.window.id, now, flush=True)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        main()
    except (KeyboardInterrupt, SystemExit):
        pass
