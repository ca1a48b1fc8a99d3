#!/usr/bin/python3
"""Prints what the pointer looks like on the screen now, as the X server shows it (XFixes):
its size, hot spot and a digest of its image, one line, the same for the same cursor."""

import hashlib

from Xlib import display


def main():
    d = display.Display()
    d.xfixes_query_version()
    image = d.xfixes_get_cursor_image(d.screen().root)
    pixels = b"".join(p.to_bytes(4, "little") for p in image.cursor_image)
    print(f"{image.width}x{image.height}+{image.xhot}+{image.yhot} {hashlib.md5(pixels).hexdigest()}")


if __name__ == "__main__":
    main()
