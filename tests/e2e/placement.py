#!/usr/bin/python3
"""Watches where the window manager shows windows, as the X server reports it.

Prints "ready" once it watches, then one line for each managed window whose frame is
mapped and for each later change of that frame's place or size, until it is stopped:

    map <client> <x> <y> <width> <height>
    move <client> <x> <y> <width> <height>
    unmap <client>

<client> is the program's window (decimal, as xdotool gives it); the rectangle is the
frame's on the root window, border included, taken from the server's events in their
order, so that a window put in one place and moved to another a moment later shows both.
"""

import signal
import sys

from Xlib import X, display


def main():
    d = display.Display()
    root = d.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    d.sync()
    print("ready", flush=True)

    rects = {}   # child of the root -> its rectangle
    clients = {} # frame -> the client window inside it
    mapped = set()

    def frame_of(window):
        # The child of the root that holds the window.
        while True:
            tree = window.query_tree()
            if tree.parent.id == root.id:
                return window.id
            window = tree.parent

    def rect(event):
        border = 2 * event.border_width
        return (event.x, event.y, event.width + border, event.height + border)

    def say(*words):
        print(*words, flush=True)

    while True:
        event = d.next_event()
        if event.type == X.CreateNotify and event.parent.id == root.id:
            rects[event.window.id] = rect(event)
        elif event.type == X.ConfigureNotify and event.event.id == root.id:
            frame = event.window.id
            before = rects.get(frame)
            rects[frame] = rect(event)
            if frame in mapped and rects[frame] != before:
                say("move", clients[frame], *rects[frame])
        elif event.type == X.ReparentNotify and event.event.id == root.id and event.parent.id != root.id:
            try:
                clients[frame_of(event.parent)] = event.window.id
            except Exception:  # the window went away meanwhile
                pass
        elif event.type == X.MapNotify and event.event.id == root.id:
            frame = event.window.id
            if frame in clients and frame in rects:
                mapped.add(frame)
                say("map", clients[frame], *rects[frame])
        elif event.type == X.UnmapNotify and event.event.id == root.id:
            frame = event.window.id
            if frame in mapped:
                mapped.discard(frame)
                say("unmap", clients[frame])
        elif event.type == X.DestroyNotify and event.event.id == root.id:
            rects.pop(event.window.id, None)
            clients.pop(event.window.id, None)
            mapped.discard(event.window.id)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        main()
    except (KeyboardInterrupt, SystemExit):
        pass
