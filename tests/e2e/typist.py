#!/usr/bin/python3
"""Types as a person does, into whichever window has the keyboard, for a while.

    typist.py SECONDS SEED COUNT_FILE

Sends key presses and releases through XTEST with a person's rhythm: 90 to 260 ms between
keys, 0.5 to 1.5 s after a full stop or a comma, and now and then a pause of 0.4 to 1.2 s
between words. Stops at the end of a word once SECONDS have passed (so that no key is left
held down), and writes the number of keys it pressed to COUNT_FILE after each one. The same
SEED gives the same text and the same rhythm.
"""

import random
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

TEXT = (
    "the meeting moved to thursday, so the notes can wait. i will send the figures "
    "tonight and the rest in the morning. please check the second table, the totals "
    "look wrong to me. thanks for the quick answer, it helps a lot. "
)


def main():
    seconds, seed, count_file = float(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    rhythm = random.Random(seed)
    d = display.Display()
    codes = {}
    for ch in set(TEXT):
        name = {" ": "space", ".": "period", ",": "comma"}.get(ch, ch)
        codes[ch] = d.keysym_to_keycode(XK.string_to_keysym(name))

    pressed = 0
    with open(count_file, "w") as out:
        out.write("0\n")
    end = time.monotonic() + seconds
    offset = rhythm.randrange(len(TEXT))
    i = 0
    while True:
        ch = TEXT[(offset + i) % len(TEXT)]
        i += 1
        if ch == " " and time.monotonic() >= end:
            break
        xtest.fake_input(d, X.KeyPress, codes[ch])
        d.sync()
        time.sleep(rhythm.uniform(0.03, 0.08))  # the key is held a moment, as fingers do
        xtest.fake_input(d, X.KeyRelease, codes[ch])
        d.sync()
        pressed += 1
        with open(count_file, "w") as out:
            out.write(f"{pressed}\n")
        if ch in ".,":
            time.sleep(rhythm.uniform(0.5, 1.5))
        elif ch == " " and rhythm.random() < 0.15:
            time.sleep(rhythm.uniform(0.4, 1.2))
        else:
            time.sleep(rhythm.uniform(0.09, 0.26))


if __name__ == "__main__":
    main()
