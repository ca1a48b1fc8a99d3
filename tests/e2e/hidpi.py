#!/usr/bin/python3
"""Measures what a screenshot shows, for hidpi.sh; standard library only.

    hidpi.py COMMAND PNG X Y W H [ARG]

reads the region of the picture at X,Y sized W by H (ImageMagick converts it to a plain PPM)
and prints what COMMAND measures there:

    extent      the bounding box "x y w h" of what differs from the region's background (the
                colour of its top left corner), relative to the region
    green, red, blue
                the bounding box "x y w h" of the pixels of that colour
    indicator   the size "w h" of the check box indicator in the region: its white face and
                the outline around it
    line        the first row, from the top, whose pixels across the region all have about
                the colour ARG (a grey level): a frame line
    ink         the rows "top bottom" and columns "left right" that hold text (dark pixels)
    gaps        the widest run of columns without ink between the first and the last inked
                column
    buttons     the number of push buttons: pairs of the long horizontal edges their outlines
                draw, all of one length
"""

import collections
import subprocess
import sys


def region(png, x, y, w, h):
    ppm = subprocess.run(["convert", png, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                          "-depth", "8", "ppm:-"], check=True, stdout=subprocess.PIPE).stdout
    fields = []
    position = 0
    while len(fields) < 4:
        while ppm[position:position + 1].isspace():
            position += 1
        end = position
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[position:end])
        position = end
    position += 1
    width, height = int(fields[1]), int(fields[2])
    data = ppm[position:]
    return [[tuple(data[(row * width + col) * 3:(row * width + col) * 3 + 3]) for col in range(width)]
            for row in range(height)]


def grey(pixel):
    return sum(pixel) / 3.0


def extent(pixels):
    background = pixels[0][0]
    inked = [(x, y) for y, row in enumerate(pixels) for x, p in enumerate(row)
             if max(abs(a - b) for a, b in zip(p, background)) > 24]
    if not inked:
        return "0 0 0 0"
    xs, ys = [p[0] for p in inked], [p[1] for p in inked]
    return "%d %d %d %d" % (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


HUES = {
    "green": lambda r, g, b: g > r + 40 and g > b + 40,
    "red": lambda r, g, b: r > g + 60 and r > b + 60,
    "blue": lambda r, g, b: b > r + 40 and b > g + 20,
}


def hue(pixels, name):
    inked = [(x, y) for y, row in enumerate(pixels) for x, p in enumerate(row) if HUES[name](*p)]
    if not inked:
        return "0 0 0 0"
    xs, ys = [p[0] for p in inked], [p[1] for p in inked]
    return "%d %d %d %d" % (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


def indicator(pixels):
    # Fusion fills the box white and outlines it in grey; from the middle of the white, out to
    # the outline on each side.
    white = [(x, y) for y, row in enumerate(pixels) for x, p in enumerate(row) if grey(p) >= 245]
    if not white:
        return "0 0"
    first = min(white)
    cx = first[0] + 2
    cy = (min(y for x, y in white if x == cx) + max(y for x, y in white if x == cx)) // 2
    left = right = cx
    def face(p):
        return grey(p) >= 205
    while left > 0 and face(pixels[cy][left]):
        left -= 1
    while right + 1 < len(pixels[cy]) and face(pixels[cy][right]):
        right += 1
    top = bottom = cy
    while top > 0 and face(pixels[top][cx]):
        top -= 1
    while bottom + 1 < len(pixels) and face(pixels[bottom][cx]):
        bottom += 1
    return "%d %d" % (right - left + 1, bottom - top + 1)


def line(pixels, level):
    for y, row in enumerate(pixels):
        if all(abs(grey(p) - level) <= 12 for p in row):
            return str(y)
    return "-1"


def inked_columns(pixels):
    return [x for x in range(len(pixels[0])) if any(grey(row[x]) < 150 for row in pixels)]


def ink(pixels):
    rows = [y for y, row in enumerate(pixels) if any(grey(p) < 150 for p in row)]
    columns = inked_columns(pixels)
    if not rows:
        return "-1 -1 -1 -1"
    return "%d %d %d %d" % (rows[0], rows[-1], columns[0], columns[-1])


def gaps(pixels):
    columns = inked_columns(pixels)
    return str(max((b - a - 1 for a, b in zip(columns, columns[1:])), default=0))


def buttons(pixels):
    runs = []
    for y, row in enumerate(pixels):
        start = None
        for x, p in enumerate(row + [(255, 255, 255)]):
            dark = grey(p) < 205
            if dark and start is None:
                start = x
            elif not dark and start is not None:
                if x - start >= 40:
                    runs.append((y, start, x - start))
                start = None
    if not runs:
        return "0"
    length = collections.Counter(r[2] for r in runs).most_common(1)[0][0]
    edges = [r for r in runs if abs(r[2] - length) <= 2]
    # An edge more than a row thick is one edge.
    distinct = {(y, x) for y, x, _ in edges if (y - 1, x) not in {(e[0], e[1]) for e in edges}}
    return str(len(distinct) // 2)


def main():
    command, png = sys.argv[1], sys.argv[2]
    x, y, w, h = (int(v) for v in sys.argv[3:7])
    pixels = region(png, x, y, w, h)
    if command == "line":
        print(line(pixels, float(sys.argv[7])))
    elif command in HUES:
        print(hue(pixels, command))
    else:
        print({"extent": extent, "indicator": indicator, "ink": ink, "gaps": gaps, "buttons": buttons}[command](pixels))


if __name__ == "__main__":
    main()
