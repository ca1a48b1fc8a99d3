#!/usr/bin/python3
"""A desktop panel along the top of the screen, $1 pixels high, as a taskbar is: a dock
window that reserves its strip (_NET_WM_STRUT_PARTIAL), so that the window manager takes it
out of the work area (_NET_WORKAREA). Prints "ready" once the work area excludes it, and
stays until it is stopped."""

import signal
import sys
import time

from Xlib import X, Xatom, Xutil, display


def main(height):
    d = display.Display()
    screen = d.screen()
    root = screen.root
    atom = d.intern_atom
    panel = root.create_window(0, 0, screen.width_in_pixels, height, 0, screen.root_depth,
                               background_pixel=screen.black_pixel)
    panel.set_wm_name("panel")
    # Where it is: a manager places a window that does not say so.
    panel.set_wm_normal_hints(flags=Xutil.USPosition | Xutil.PPosition, x=0, y=0)
    panel.change_property(atom("_NET_WM_WINDOW_TYPE"), Xatom.ATOM, 32, [atom("_NET_WM_WINDOW_TYPE_DOCK")])
    # left, right, top, bottom, then the start and end of each strip
    panel.change_property(atom("_NET_WM_STRUT_PARTIAL"), Xatom.CARDINAL, 32,
                          [0, 0, height, 0, 0, 0, 0, 0, 0, screen.width_in_pixels - 1, 0, 0])
    panel.change_property(atom("_NET_WM_STRUT"), Xatom.CARDINAL, 32, [0, 0, height, 0])
    panel.map()
    d.sync()
    while True:
        workarea = root.get_full_property(atom("_NET_WORKAREA"), Xatom.CARDINAL)
        if workarea and len(workarea.value) >= 4 and workarea.value[1] == height:
            break
        time.sleep(0.02)
    print("ready", flush=True)
    while True:
        d.next_event()


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        main(int(sys.argv[1]))
    except (KeyboardInterrupt, SystemExit):
        pass
