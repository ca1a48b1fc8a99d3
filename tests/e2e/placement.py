#!/usr/bin/python3
"""Watches where the window manager shows windows, as the X server reports it.

Prints "ready" once it watches, then one line for each managed window as it appears, for
each later change of its frame's place or size, and as it goes, until it is stopped:

    map <client> <x> <y> <width> <height> <seconds>
    move <client> <x> <y> <width> <height> <seconds>
    unmap <client> <seconds>

<client> is the program's window (decimal, as xdotool gives it); the rectangle is its frame
on the root window as the user sees it: the window grown by the frame the manager states
(_NET_FRAME_EXTENTS), or the manager's window that holds it where it states none. <seconds>
is the moment the X server's event arrived (CLOCK_MONOTONIC). The events are taken in their
order, so that a window put in one place and moved to another a moment later shows both. A
window appears once it is viewable inside a frame that is as large as it: managers map their
frame before they give it its size (KWin at 1x1, mutter at the window's size before its
borders), which nobody sees.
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
    extents_atom = d.intern_atom("_NET_FRAME_EXTENTS")
    d.sync()
    print("ready", flush=True)

    rects = {}    # child of the root -> its rectangle
    frames = {}   # client -> the child of the root that holds it
    shown = {}    # client -> the rectangle last printed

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
        print(*words, "%.6f" % time.monotonic(), flush=True)

    def seen_as(client):
        """The frame's rectangle as the user sees it, or None while the window is not on view."""
        frame = frames[client]
        window = d.create_resource_object("window", client)
        if window.get_attributes().map_state != X.IsViewable or frame not in rects:
            return None
        where = window.translate_coords(root, 0, 0)
        size = window.get_geometry()
        x, y, w, h = -where.x, -where.y, size.width, size.height
        fx, fy, fw, fh = rects[frame]
        if x < fx or y < fy or x + w > fx + fw or y + h > fy + fh:
            return None
        extents = window.get_full_property(extents_atom, Xatom.CARDINAL)
        if extents and len(extents.value) == 4:
            left, right, top, bottom = extents.value
            return (x - left, y - top, w + left + right, h + top + bottom)
        return rects[frame]

    def follow(client):
        try:
            now = seen_as(client)
        except XError:  # the window went away meanwhile
            now = None
        before = shown.get(client)
        if now and not before:
            say("map", client, *now)
        elif now and now != before:
            say("move", client, *now)
        elif before and not now:
            say("unmap", client)
        shown[client] = now

    def clients_in(frame):
        return [client for client, f in frames.items() if f == frame]

    while True:
        event = d.next_event()
        if event.type == X.CreateNotify and event.parent.id == root.id:
            rects[event.window.id] = rect(event)
        elif event.type == X.ConfigureNotify and event.event.id == root.id:
            rects[event.window.id] = rect(event)
            for client in clients_in(event.window.id):
                follow(client)
        elif event.type == X.ReparentNotify and event.event.id == root.id and event.parent.id != root.id:
            try:
                frames[event.window.id] = frame_of(event.parent)
                # The window's own moves inside the frame, and its map.
                event.window.change_attributes(event_mask=X.StructureNotifyMask)
            except XError:
                continue
            follow(event.window.id)
        elif event.type in (X.ConfigureNotify, X.MapNotify, X.UnmapNotify) and event.window.id in frames:
            follow(event.window.id)
        elif event.type in (X.MapNotify, X.UnmapNotify) and event.event.id == root.id:
            for client in clients_in(event.window.id):
                follow(client)
        elif event.type == X.DestroyNotify and event.event.id == root.id:
            rects.pop(event.window.id, None)
            for client in clients_in(event.window.id):
                if shown.pop(client, None):
                    say("unmap", client)
                frames.pop(client)


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        main()
    except (KeyboardInterrupt, SystemExit):
        pass
