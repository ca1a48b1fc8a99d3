#!/usr/bin/env python3
"""Draws Quorvel's pictures and writes them next to this script.

Run it with plain Python 3 (standard library only):

    python3 resources/icons/draw.py

Every picture is built from simple geometry (discs, rings, thick line
segments, polygons and rectangles) tested against the centre of each
pixel, so nothing here is typed in by hand and every shape can be
adjusted by changing a few numbers.  Coordinates are continuous: pixel
(x, y) covers the square [x, x+1) x [y, y+1) and is tested at its centre
(x + 0.5, y + 0.5).  On a 32 pixel canvas the middle is therefore 16.0.

Each picture is written twice: as an XPM, pixel by pixel for the size it
was designed at, and as an SVG drawing of the same shapes with the same
numbers, which the program renders for any other size (a denser screen).
The bitmap's one-pixel outlines and dithered shadows become one-unit
bands and half-transparent fills in the drawing.
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# The classic 16 colour system palette plus a few in-between shades.
BLACK = "#000000"
MAROON = "#800000"
GREEN = "#008000"
OLIVE = "#808000"
NAVY = "#000080"
TEAL = "#008080"
GREY = "#808080"
SILVER = "#C0C0C0"
RED = "#FF0000"
LIME = "#00FF00"
YELLOW = "#FFFF00"
BLUE = "#0000FF"
AQUA = "#00FFFF"
WHITE = "#FFFFFF"
NONE = None  # transparent


# ---------------------------------------------------------------------------
# Geometry: every shape is a predicate on a point (px, py).
# ---------------------------------------------------------------------------

def disc(cx, cy, r):
    return lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry):
    return lambda px, py: ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 <= 1.0


def ring(cx, cy, r_out, r_in, keep=None):
    """Annulus; keep(angle) may restrict it to part of the circle.

    angle is in degrees, 0 pointing right, 90 pointing down (screen
    coordinates), range [0, 360).
    """
    def pred(px, py):
        d2 = (px - cx) ** 2 + (py - cy) ** 2
        if not (r_in * r_in < d2 <= r_out * r_out):
            return False
        if keep is None:
            return True
        a = math.degrees(math.atan2(py - cy, px - cx)) % 360.0
        return keep(a)
    return pred


def rect(x0, y0, x1, y1):
    """Axis aligned box covering whole pixels x0..x1-1, y0..y1-1."""
    return lambda px, py: x0 <= px < x1 and y0 <= py < y1


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    l2 = dx * dx + dy * dy
    t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / l2))
    qx, qy = ax + t * dx, ay + t * dy
    return math.hypot(px - qx, py - qy)


def stroke(points, width):
    """Thick polyline with round joins and round caps."""
    half = width / 2.0
    segs = list(zip(points, points[1:])) or [(points[0], points[0])]

    def pred(px, py):
        return any(seg_dist(px, py, a[0], a[1], b[0], b[1]) <= half for a, b in segs)
    return pred


def polygon(points):
    """Even-odd polygon fill."""
    def pred(px, py):
        inside = False
        n = len(points)
        for i in range(n):
            x1, y1 = points[i]
            x2, y2 = points[(i + 1) % n]
            if (y1 > py) != (y2 > py):
                xi = x1 + (py - y1) * (x2 - x1) / (y2 - y1)
                if px < xi:
                    inside = not inside
        return inside
    return pred


def union(*preds):
    return lambda px, py: any(p(px, py) for p in preds)


# ---------------------------------------------------------------------------
# Canvas
# ---------------------------------------------------------------------------

class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[NONE] * w for _ in range(h)]

    def mask(self, pred):
        return {(x, y) for y in range(self.h) for x in range(self.w)
                if pred(x + 0.5, y + 0.5)}

    def fill(self, shape, colour):
        """shape: predicate or pixel set; colour: value or f(x, y)."""
        pixels = shape if isinstance(shape, set) else self.mask(shape)
        for (x, y) in pixels:
            if 0 <= x < self.w and 0 <= y < self.h:
                self.px[y][x] = colour(x, y) if callable(colour) else colour

    def get(self, x, y):
        return self.px[y][x] if 0 <= x < self.w and 0 <= y < self.h else NONE

    def colours(self):
        return {c for row in self.px for c in row}

    def write(self, name, max_colours=None):
        used = sorted(self.colours(), key=lambda c: (c is not None, c or ""))
        if max_colours is not None and len(used) > max_colours:
            raise SystemExit("%s: %d colours, at most %d allowed"
                             % (name, len(used), max_colours))
        # Printable characters that need no escaping inside a C string.
        chars = (" .XoO+@#$%&*=-;:>,<1234567890qwertyuipasdfghjklzxcvbnmMNBVCZ"
                 "ASDFGHJKLPIUYTREWQ!~^/()_`'][{}|")
        cpp = 1 if len(used) <= len(chars) else 2
        codes = {}
        for i, c in enumerate(used):
            if cpp == 1:
                codes[c] = chars[i]
            else:
                codes[c] = chars[i // len(chars)] + chars[i % len(chars)]
        ident = name.replace("-", "_")
        lines = ['/* XPM */',
                 'static const char *%s[] = {' % ident,
                 '"%d %d %d %d",' % (self.w, self.h, len(used), cpp)]
        for c in used:
            lines.append('"%s c %s",' % (codes[c], "None" if c is None else c))
        rows = ['"%s"' % "".join(codes[c] for c in row) for row in self.px]
        lines.append(",\n".join(rows))
        lines.append('};')
        path = os.path.join(HERE, name + ".xpm")
        with open(path, "w") as f:
            f.write("\n".join(lines) + "\n")
        return name, len(used)


    def write_png(self, name):
        """The same picture as a PNG with alpha, for the desktop's icon theme."""
        raw = bytearray()
        for row in self.px:
            raw.append(0)  # no filter
            for c in row:
                raw += bytes(4) if c is None else bytes.fromhex(c[1:]) + b"\xff"
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
        png = (b"\x89PNG\r\n\x1a\n"
               + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
               + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
               + chunk(b"IEND", b""))
        with open(os.path.join(HERE, name + ".png"), "wb") as f:
            f.write(png)


def inner_edge(pixels, diagonal=False):
    """Pixels of a set that touch a pixel outside it."""
    steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
    if diagonal:
        steps += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
    return {(x, y) for (x, y) in pixels
            if any((x + dx, y + dy) not in pixels for dx, dy in steps)}


def outer_edge(pixels, diagonal=False):
    """Pixels outside a set that touch it."""
    steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
    if diagonal:
        steps += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
    out = set()
    for (x, y) in pixels:
        for dx, dy in steps:
            q = (x + dx, y + dy)
            if q not in pixels:
                out.add(q)
    return out


def lower_right_edge(pixels):
    """Pixels of a set whose right or lower neighbour lies outside it."""
    return {(x, y) for (x, y) in pixels
            if (x + 1, y) not in pixels or (x, y + 1) not in pixels}


def shifted(pixels, dx, dy):
    return {(x + dx, y + dy) for (x, y) in pixels}


def checker(pixels, parity=0):
    """Every other pixel, for the dithered shadows of the classic look."""
    return {(x, y) for (x, y) in pixels if (x + y) % 2 == parity}


def drop_shadow(cv, shape, dx, dy, colour=GREY):
    """Dithered shadow of a shape, only where the canvas is still empty."""
    shade = shifted(shape, dx, dy) - shape
    cv.fill({p for p in checker(shade) if cv.get(*p) is NONE}, colour)


# ---------------------------------------------------------------------------
# Glyphs shared by several pictures
# ---------------------------------------------------------------------------

def question_mark(cx, top, size, stroke_w, slack=0.3):
    """A question mark centred on x = cx whose top edge is at y = top.

    size is the height of the whole mark, stroke_w its line width.  slack
    trims the outside of the bowl so that a pixel centre just touching it is
    left out (no lone pixel on top); very thin marks want none.
    Returns a predicate.
    """
    dot_h = stroke_w
    gap = max(1.0, stroke_w * 0.5)
    stem_bottom = top + size - dot_h - gap
    r_out = size * 0.30                  # bowl radius (outer)
    r_in = r_out - stroke_w
    rm = (r_out + r_in) / 2.0
    bcy = top + r_out                    # bowl centre
    # The bowl: a hook on the left, over the top, down the right side.
    end_a = 40.0
    bowl = ring(cx, bcy, r_out - slack, r_in, keep=lambda a: a >= 165 or a <= end_a)
    a = math.radians(end_a)
    nx, ny = cx + rm * math.cos(a), bcy + rm * math.sin(a)
    # The neck sweeps from the end of the bowl into the middle line ...
    knee_y = bcy + r_out - stroke_w * 0.2
    neck = stroke([(nx, ny), (cx, knee_y)], stroke_w)
    # ... and a straight stem with a flat end runs down from there.
    stem = rect(cx - stroke_w / 2.0, knee_y, cx + stroke_w / 2.0, stem_bottom)
    dot = rect(cx - stroke_w / 2.0, top + size - dot_h, cx + stroke_w / 2.0, top + size)
    return union(bowl, neck, stem, dot)


# ---------------------------------------------------------------------------
# Pictures
# ---------------------------------------------------------------------------

# The shapes each picture is made of, shared by its bitmap and its drawing.

ERROR_DISC = (15.0, 15.0, 14.0)  # centre and radius


def error_cross(cx, cy):
    """The two strokes of the white cross, and their width."""
    k = 5.5
    return [[(cx - k, cy - k), (cx + k, cy + k)], [(cx - k, cy + k), (cx + k, cy - k)]], 3.4


def warning_shapes():
    """The triangle, its corners cut off; the exclamation mark's tapering bar and square dot."""
    top, bottom = 1.0, 29.0
    left, right = 0.5, 30.5
    mid = (left + right) / 2.0
    triangle = [(mid - 1.0, top), (mid + 1.0, top), (right, bottom - 2.0), (right - 1.0, bottom),
                (left + 1.0, bottom), (left, bottom - 2.0)]
    bar = [(mid - 2.0, 9.0), (mid + 2.0, 9.0), (mid + 1.0, 21.0), (mid - 1.0, 21.0)]
    return triangle, bar, (mid - 1.5, 23.0, mid + 1.5, 26.0)


BALLOON = (16.0, 13.0, 14.5, 11.5)  # the ellipse's centre and radii
BALLOON_TAIL = [(7.0, 19.0), (14.0, 23.0), (5.5, 30.0), (3.5, 30.0)]
# The letter i: dot, stem, top serif and foot.
INFORMATION_I = [(14.5, 4.0, 17.5, 7.0), (14.5, 9.0, 17.5, 20.0), (12.5, 9.0, 16.0, 11.0), (12.0, 19.0, 20.0, 21.0)]


def draw_error():
    cv = Canvas(32, 32)
    cx, cy, r = ERROR_DISC
    body = cv.mask(disc(cx, cy, r))
    drop_shadow(cv, body, 2, 2)
    cv.fill(body, RED)
    # Lit from the upper left: a darker crescent along the lower right.
    lit = cv.mask(disc(cx - 2.0, cy - 2.0, r + 0.5))
    cv.fill(body - lit, "#C00000")
    cv.fill(inner_edge(body), MAROON)
    strokes, width = error_cross(cx, cy)
    cv.fill(union(*(stroke(s, width) for s in strokes)), WHITE)
    return cv


def draw_warning():
    cv = Canvas(32, 32)
    triangle, bar, dot = warning_shapes()
    body = cv.mask(polygon(triangle))
    drop_shadow(cv, body, 1, 2)
    cv.fill(body, YELLOW)
    cv.fill(inner_edge(body), BLACK)
    cv.fill(polygon(bar), BLACK)
    cv.fill(rect(*dot), BLACK)
    return cv


def balloon(cv):
    """White speech balloon with a tail at the lower left; returns its pixels."""
    shape = union(ellipse(*BALLOON), polygon(BALLOON_TAIL))
    body = cv.mask(shape)
    drop_shadow(cv, body, 2, 2)
    cv.fill(body, WHITE)
    cv.fill(inner_edge(body), BLACK)
    return body


def draw_information():
    cv = Canvas(32, 32)
    balloon(cv)
    for box in INFORMATION_I:
        cv.fill(rect(*box), BLUE)
    return cv


def draw_confirmation():
    cv = Canvas(32, 32)
    balloon(cv)
    cv.fill(question_mark(16.0, 3.5, 18.0, 3.0), BLUE)
    return cv


def draw_preview():
    cv = Canvas(20, 20)
    lx = ly = 7.5
    r_out, r_in = 6.9, 4.9
    # Handle first so the frame sits on top of it.
    handle = cv.mask(stroke([(12.2, 12.2), (17.3, 17.3)], 3.3))
    cv.fill(handle, "#804000")
    cv.fill(inner_edge(handle), "#402000")
    cv.fill(stroke([(12.8, 12.3), (16.6, 16.1)], 0.8), "#C07030")
    lens = cv.mask(disc(lx, ly, r_in))
    cv.fill(lens, "#C0E0FF")
    # Light glint in the upper left of the glass.
    cv.fill(ring(lx, ly, r_in - 0.5, r_in - 1.6,
                 keep=lambda a: 195 <= a <= 245), WHITE)
    frame = cv.mask(ring(lx, ly, r_out, r_in))
    cv.fill(frame, lambda x, y: WHITE if x + y < 2 * lx - 7
            else SILVER if x + y < 2 * lx + 1 else GREY)
    cv.fill(inner_edge(frame | lens), BLACK)
    cv.fill(question_mark(lx, 3.5, 8.0, 1.0, slack=0.0), NAVY)
    return cv


def draw_ok():
    cv = Canvas(18, 18)
    pts = [(3.5, 9.5), (7.0, 13.0), (14.5, 4.5)]
    mark = cv.mask(stroke(pts, 3.0))
    cv.fill(mark, "#00A000")
    cv.fill(inner_edge(mark), "#005000")
    return cv


def draw_cancel():
    cv = Canvas(18, 18)
    k = 4.6
    c = 9.0
    mark = cv.mask(union(stroke([(c - k, c - k), (c + k, c + k)], 3.0),
                         stroke([(c - k, c + k), (c + k, c - k)], 3.0)))
    cv.fill(mark, "#E00000")
    cv.fill(inner_edge(mark), MAROON)
    return cv


def draw_help():
    cv = Canvas(18, 18)
    mark = cv.mask(question_mark(8.5, 1.5, 15.0, 3.0))
    cv.fill(mark, "#0040FF")
    # Darker on the lower right edges only, so the thin strokes stay blue.
    cv.fill(lower_right_edge(mark), NAVY)
    return cv


def lerp_colour(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(round(ca[i] + (cb[i] - ca[i]) * t) for i in range(3))


def draw_app(S):
    """Application icon: a dialog window with an alarm clock in front of it.

    Laid out on a 32 unit grid and scaled to S pixels; outlines and bevels
    stay one pixel wide at every size.
    """
    cv = Canvas(S, S)
    u = S / 32.0

    def R(v):
        return int(round(v * u))

    # -- The dialog window -------------------------------------------------
    wx0, wy0, wx1, wy1 = R(1), R(3), R(27), R(23)
    win = cv.mask(rect(wx0, wy0, wx1, wy1))
    drop_shadow(cv, win, 1, 1)
    cv.fill(win, SILVER)
    # Dark outline, then a raised bevel: white top-left, grey bottom-right.
    cv.fill(inner_edge(win), BLACK)
    cv.fill(rect(wx0 + 1, wy0 + 1, wx1 - 1, wy0 + 2), WHITE)
    cv.fill(rect(wx0 + 1, wy0 + 1, wx0 + 2, wy1 - 1), WHITE)
    cv.fill(rect(wx0 + 1, wy1 - 2, wx1 - 1, wy1 - 1), GREY)
    cv.fill(rect(wx1 - 2, wy0 + 1, wx1 - 1, wy1 - 1), GREY)
    # Title bar with the navy to light blue gradient.
    tx0, ty0, tx1 = wx0 + 3, wy0 + 3, wx1 - 3
    ty1 = ty0 + (5 if S <= 32 else 9)
    cv.fill(rect(tx0, ty0, tx1, ty1),
            lambda x, y: lerp_colour(NAVY, "#1084D0", (x - tx0) / max(1, tx1 - tx0 - 1)))
    # Caption text stand-in: a short white bar.
    th = ty1 - ty0
    cap_h = 2 if S <= 32 else 3
    cap_y0 = ty0 + (th - cap_h) // 2
    cv.fill(rect(tx0 + R(1.5), cap_y0, tx0 + R(9), cap_y0 + cap_h), WHITE)
    # Close button on the right of the title bar.
    bs = th - 2
    bx1, by0 = tx1 - 1, ty0 + 1
    bx0, by1 = bx1 - bs, by0 + bs
    cv.fill(rect(bx0, by0, bx1, by1), SILVER)
    cv.fill(rect(bx0, by1 - 1, bx1, by1), BLACK)
    cv.fill(rect(bx1 - 1, by0, bx1, by1), BLACK)
    cv.fill(rect(bx0, by0, bx1 - 1, by0 + 1), WHITE)
    cv.fill(rect(bx0, by0, bx0 + 1, by1 - 1), WHITE)
    if bs >= 7:
        # Centre of the face between the white and the black bevel.
        bcx, bcy = (bx0 + bx1) / 2.0, (by0 + by1) / 2.0
        k = (bs - 5) / 2.0
        cv.fill(union(stroke([(bcx - k, bcy - k), (bcx + k, bcy + k)], 1.0),
                      stroke([(bcx - k, bcy + k), (bcx + k, bcy - k)], 1.0)), BLACK)
    # Message text stand-ins: dark lines in the body.
    line_h = max(1, R(1))
    gap = R(3)
    y = ty1 + R(3)
    for i, length in enumerate((17, 13, 15)):
        if y + line_h > wy1 - R(3):
            break
        cv.fill(rect(tx0 + R(1), y, tx0 + R(1) + R(length), y + line_h), GREY)
        y += gap

    # -- The alarm clock ----------------------------------------------------
    # At 32 pixels the clock is centred on a pixel so that one pixel wide
    # hands run straight through the middle; at 48 it is centred on a pixel
    # corner and the hands are two pixels wide.
    thin = S <= 32
    ccx = math.floor(23.0 * u) + (0.5 if thin else 0.0)
    ccy = math.floor(23.5 * u) + (0.5 if thin else 0.0)
    cr = 7.6 * u
    clock = cv.mask(disc(ccx, ccy, cr))
    # Two bells on top, tilted outwards, and two little feet.
    bells = set()
    for sgn in (-1, 1):
        a = math.radians(270 + sgn * 45)
        d = cr + 0.3 * u
        bells |= cv.mask(disc(ccx + d * math.cos(a), ccy + d * math.sin(a), 3.0 * u))
    bells -= clock
    feet = set()
    for sgn in (-1, 1):
        a = math.radians(90 + sgn * 40)
        p0 = (ccx + (cr - 1.0) * math.cos(a), ccy + (cr - 1.0) * math.sin(a))
        p1 = (ccx + (cr + 1.6 * u) * math.cos(a), ccy + (cr + 1.6 * u) * math.sin(a))
        feet |= cv.mask(stroke([p0, p1], 1.7 * u))
    feet -= clock
    # The hammer between the bells: a short post with a cross bar.
    top_y = ccy - cr
    hammer = cv.mask(union(rect(ccx - 0.5 * max(1.0, round(u)), top_y - 2.0 * u,
                                ccx + 0.5 * max(1.0, round(u)), top_y + 0.5),
                           rect(ccx - 2.0 * u, top_y - 2.6 * u, ccx + 2.0 * u, top_y - 1.4 * u)))
    hammer -= clock | bells
    parts = bells | feet | hammer | clock
    # Keep one clear pixel between the clock and the window behind it.
    halo = outer_edge(parts, diagonal=True)
    cv.fill(halo, NONE)
    cv.fill(halo & win, SILVER)

    outline = "#604000"
    cv.fill(feet | hammer, "#404040")
    cv.fill(bells, lambda x, y: "#FFFF80" if x + 0.5 < ccx - cr * 0.9 and y + 0.5 < ccy - cr * 0.7
            else "#F0D000")
    # Case: yellow, lit from the upper left.
    def case_shade(x, y):
        d = (x + 0.5 - ccx) + (y + 0.5 - ccy)
        if d < -cr * 0.6:
            return "#FFFF80"
        if d > cr * 0.6:
            return "#D0A000"
        return "#FFE000"
    cv.fill(clock, case_shade)
    # One outline around the whole clock, plus the rim of the case itself.
    edge = inner_edge(parts)
    cv.fill(edge & (feet | hammer), BLACK)
    cv.fill(edge - (feet | hammer), outline)
    cv.fill(inner_edge(clock), outline)
    # Face.
    fr = cr - 1.0 - 0.9 * u
    face = cv.mask(disc(ccx, ccy, fr))
    cv.fill(face, WHITE)
    rim = inner_edge(face)
    cv.fill({(x, y) for (x, y) in rim if x + y + 1 < ccx + ccy}, "#A0A0A0")
    cv.fill({(x, y) for (x, y) in rim if x + y + 1 >= ccx + ccy}, "#E0E0E0")
    # Hour marks at 12, 3, 6 and 9.
    mark_w = 1.0 if thin else 2.0
    for ang in (0, 90, 180, 270):
        a = math.radians(ang)
        r0, r1 = fr - (1.6 if thin else 2.4), fr - 1.0
        cv.fill(stroke([(ccx + r0 * math.cos(a), ccy + r0 * math.sin(a)),
                        (ccx + r1 * math.cos(a), ccy + r1 * math.sin(a))], mark_w * 0.99),
                GREY)
    # Hands at three o'clock: the long minute hand up, the hour hand right.
    hw = 0.99 if thin else 1.99
    cv.fill(stroke([(ccx, ccy), (ccx, ccy - (fr - 1.7))], hw), BLACK)
    cv.fill(stroke([(ccx, ccy), (ccx + (fr - 2.7) * 0.95, ccy)], hw), BLACK)
    hub = 0.5 if thin else 1.0
    cv.fill(rect(ccx - hub, ccy - hub, ccx + hub, ccy + hub), RED)
    return cv


# ---------------------------------------------------------------------------
# Drawings: the same pictures as vectors, for every size but their own
# ---------------------------------------------------------------------------

def num(v):
    text = "%.3f" % v
    return text.rstrip("0").rstrip(".") if "." in text else text


def circle_points(cx, cy, r, steps=96):
    return [(cx + r * math.cos(2 * math.pi * i / steps), cy + r * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def ellipse_points(cx, cy, rx, ry, steps=96):
    return [(cx + rx * math.cos(2 * math.pi * i / steps), cy + ry * math.sin(2 * math.pi * i / steps))
            for i in range(steps)]


def band_points(cx, cy, r_out, r_in, a0, a1, steps=64):
    """An annulus sector from angle a0 to a1 (degrees, screen coordinates, a0 < a1)."""
    angles = [math.radians(a0 + (a1 - a0) * i / steps) for i in range(steps + 1)]
    outer = [(cx + r_out * math.cos(a), cy + r_out * math.sin(a)) for a in angles]
    inner = [(cx + r_in * math.cos(a), cy + r_in * math.sin(a)) for a in reversed(angles)]
    return outer + inner


def rect_points(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def clip(contour, a, b, c):
    """The part of a contour where a*x + b*y + c >= 0 (one Sutherland-Hodgman step)."""
    out = []
    n = len(contour)
    for i in range(n):
        p, q = contour[i], contour[(i + 1) % n]
        fp, fq = a * p[0] + b * p[1] + c, a * q[0] + b * q[1] + c
        if fp >= 0:
            out.append(p)
        if (fp >= 0) != (fq >= 0):
            t = fp / (fp - fq)
            out.append((p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])))
    return out


def clip_to_rect(contour, x0, y0, x1, y1):
    for a, b, c in ((1, 0, -x0), (-1, 0, x1), (0, 1, -y0), (0, -1, y1)):
        contour = clip(contour, a, b, c)
    return contour


def inset_convex(points, d):
    """A convex polygon with every edge moved inwards by d."""
    n = len(points)
    area = sum(points[i][0] * points[(i + 1) % n][1] - points[(i + 1) % n][0] * points[i][1] for i in range(n))
    sign = 1.0 if area > 0 else -1.0
    lines = []
    for i in range(n):
        (x1, y1), (x2, y2) = points[i], points[(i + 1) % n]
        length = math.hypot(x2 - x1, y2 - y1)
        nx, ny = -(y2 - y1) / length * sign, (x2 - x1) / length * sign
        lines.append(((x1 + nx * d, y1 + ny * d), (x2 - x1, y2 - y1)))
    out = []
    for i in range(n):
        (p, r), (q, s) = lines[i - 1], lines[i]
        cross = r[0] * s[1] - r[1] * s[0]
        t = ((q[0] - p[0]) * s[1] - (q[1] - p[1]) * s[0]) / cross
        out.append((p[0] + t * r[0], p[1] + t * r[1]))
    return out


class Drawing:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []

    def fill(self, contours, colour, opacity=None):
        """Fills the union of the contours once, also where they overlap."""
        d = " ".join("M" + " L".join("%s %s" % (num(x), num(y)) for x, y in c) + " Z"
                     for c in contours if len(c) >= 3)
        if d:
            extra = ' fill-opacity="%s"' % num(opacity) if opacity is not None else ""
            self.body.append('<path d="%s" fill="%s"%s/>' % (d, colour, extra))

    def fill_even_odd(self, contours, colour):
        d = " ".join("M" + " L".join("%s %s" % (num(x), num(y)) for x, y in c) + " Z"
                     for c in contours if len(c) >= 3)
        if d:
            self.body.append('<path d="%s" fill="%s" fill-rule="evenodd"/>' % (d, colour))

    def rect(self, x0, y0, x1, y1, colour):
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>'
                         % (num(x0), num(y0), num(x1 - x0), num(y1 - y0), colour))

    def line(self, points, width, colour):
        """A thick polyline with round joins and caps, as stroke() draws it."""
        pts = " ".join("%s,%s" % (num(x), num(y)) for x, y in points)
        self.body.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" '
                         'stroke-linecap="round" stroke-linejoin="round"/>' % (pts, colour, num(width)))

    def gradient_rect(self, x0, y0, x1, y1, c0, c1):
        ident = "g%d" % len(self.defs)
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="0" x2="%s" y2="0">'
                         '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
                         % (ident, num(x0), num(x1), c0, c1))
        self.rect(x0, y0, x1, y1, "url(#%s)" % ident)

    def write(self, name):
        lines = ['<?xml version="1.0" encoding="UTF-8"?>',
                 '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                 'width="%d" height="%d" viewBox="0 0 %d %d">' % (self.w, self.h, self.w, self.h)]
        if self.defs:
            lines.append("<defs>" + "".join(self.defs) + "</defs>")
        lines += self.body
        lines.append("</svg>")
        with open(os.path.join(HERE, name + ".svg"), "w") as f:
            f.write("\n".join(lines) + "\n")


def shadow(dw, contours, dx, dy, colour=GREY):
    """The dithered shadow: every other pixel grey, so half grey over the background."""
    dw.fill([[(x + dx, y + dy) for x, y in c] for c in contours], colour, 0.5)


def vector_question_mark(dw, cx, top, size, stroke_w, colour, slack=0.3):
    """question_mark() as shapes, with the same construction."""
    dot_h = stroke_w
    gap = max(1.0, stroke_w * 0.5)
    stem_bottom = top + size - dot_h - gap
    r_out = size * 0.30
    r_in = r_out - stroke_w
    rm = (r_out + r_in) / 2.0
    bcy = top + r_out
    end_a = 40.0
    dw.fill([band_points(cx, bcy, r_out - slack, r_in, 165.0, 360.0 + end_a)], colour)
    a = math.radians(end_a)
    nx, ny = cx + rm * math.cos(a), bcy + rm * math.sin(a)
    knee_y = bcy + r_out - stroke_w * 0.2
    dw.line([(nx, ny), (cx, knee_y)], stroke_w, colour)
    dw.rect(cx - stroke_w / 2.0, knee_y, cx + stroke_w / 2.0, stem_bottom, colour)
    dw.rect(cx - stroke_w / 2.0, top + size - dot_h, cx + stroke_w / 2.0, top + size, colour)


def svg_error():
    dw = Drawing(32, 32)
    cx, cy, r = ERROR_DISC
    body = circle_points(cx, cy, r)
    shadow(dw, [body], 2, 2)
    dw.fill([body], "#C00000")
    # The lit part: the body where the disc moved up and left covers it.
    lit = circle_points(cx - 2.0, cy - 2.0, r + 0.5, 192)
    for (x1, y1), (x2, y2) in zip(body, body[1:] + body[:1]):
        a, b = y1 - y2, x2 - x1
        lit = clip(lit, a, b, -(a * x1 + b * y1))
    dw.fill([lit], RED)
    dw.fill_even_odd([body, circle_points(cx, cy, r - 1.0)], MAROON)
    strokes, width = error_cross(cx, cy)
    for points in strokes:
        dw.line(points, width, WHITE)
    return dw


def svg_warning():
    dw = Drawing(32, 32)
    triangle, bar, dot = warning_shapes()
    shadow(dw, [triangle], 1, 2)
    dw.fill([triangle], BLACK)
    dw.fill([inset_convex(triangle, 1.0)], YELLOW)
    dw.fill([bar], BLACK)
    dw.rect(*dot, BLACK)
    return dw


def vector_balloon(dw):
    cx, cy, rx, ry = BALLOON
    outer = [ellipse_points(cx, cy, rx, ry), BALLOON_TAIL]
    shadow(dw, outer, 2, 2)
    dw.fill(outer, BLACK)
    dw.fill([ellipse_points(cx, cy, rx - 1.0, ry - 1.0), inset_convex(BALLOON_TAIL, 1.0)], WHITE)


def svg_information():
    dw = Drawing(32, 32)
    vector_balloon(dw)
    for box in INFORMATION_I:
        dw.rect(*box, BLUE)
    return dw


def svg_confirmation():
    dw = Drawing(32, 32)
    vector_balloon(dw)
    vector_question_mark(dw, 16.0, 3.5, 18.0, 3.0, BLUE)
    return dw


def svg_preview():
    dw = Drawing(20, 20)
    lx = ly = 7.5
    r_out, r_in = 6.9, 4.9
    dw.line([(12.2, 12.2), (17.3, 17.3)], 3.3, "#402000")
    dw.line([(12.2, 12.2), (17.3, 17.3)], 1.3, "#804000")
    dw.line([(12.8, 12.3), (16.6, 16.1)], 0.8, "#C07030")
    dw.fill([circle_points(lx, ly, r_in)], "#C0E0FF")
    dw.fill([band_points(lx, ly, r_in - 0.5, r_in - 1.6, 195.0, 245.0)], WHITE)
    # The frame is lit from the upper left: white, silver, grey along the diagonal.
    frame = [circle_points(lx, ly, r_out), list(reversed(circle_points(lx, ly, r_in)))]
    for low, high, colour in ((None, 2 * lx - 6, WHITE), (2 * lx - 6, 2 * lx + 2, SILVER), (2 * lx + 2, None, GREY)):
        part = []
        for contour in frame:
            if low is not None:
                contour = clip(contour, 1, 1, -low)
            if high is not None:
                contour = clip(contour, -1, -1, high)
            part.append(contour)
        dw.fill_even_odd(part, colour)
    dw.fill_even_odd([circle_points(lx, ly, r_out), circle_points(lx, ly, r_out - 1.0)], BLACK)
    vector_question_mark(dw, lx, 3.5, 8.0, 1.0, NAVY, slack=0.0)
    return dw


def svg_ok():
    dw = Drawing(18, 18)
    pts = [(3.5, 9.5), (7.0, 13.0), (14.5, 4.5)]
    dw.line(pts, 3.0, "#005000")
    dw.line(pts, 1.0, "#00A000")
    return dw


def svg_cancel():
    dw = Drawing(18, 18)
    k = 4.6
    c = 9.0
    for colour, width in (("#800000", 3.0), ("#E00000", 1.0)):
        dw.line([(c - k, c - k), (c + k, c + k)], width, colour)
        dw.line([(c - k, c + k), (c + k, c - k)], width, colour)
    return dw


def svg_help():
    dw = Drawing(18, 18)
    # The darker lower right edge, as a band showing below and right of the mark.
    vector_question_mark(dw, 8.5 + 0.6, 1.5 + 0.6, 15.0, 3.0, NAVY)
    vector_question_mark(dw, 8.5, 1.5, 15.0, 3.0, "#0040FF")
    return dw


def svg_app():
    """draw_app(32) as shapes on its 32 unit grid."""
    dw = Drawing(32, 32)
    wx0, wy0, wx1, wy1 = 1, 3, 27, 23
    dw.fill([rect_points(wx0 + 1, wy0 + 1, wx1 + 1, wy1 + 1)], GREY, 0.5)
    dw.rect(wx0, wy0, wx1, wy1, BLACK)
    dw.rect(wx0 + 1, wy0 + 1, wx1 - 1, wy1 - 1, GREY)
    dw.rect(wx0 + 1, wy0 + 1, wx1 - 2, wy1 - 2, WHITE)
    dw.rect(wx0 + 2, wy0 + 2, wx1 - 2, wy1 - 2, SILVER)
    tx0, ty0, tx1 = wx0 + 3, wy0 + 3, wx1 - 3
    ty1 = ty0 + 5
    dw.gradient_rect(tx0, ty0, tx1, ty1, NAVY, "#1084D0")
    cap_y0 = ty0 + (ty1 - ty0 - 2) // 2
    dw.rect(tx0 + 2, cap_y0, tx0 + 9, cap_y0 + 2, WHITE)
    bs = ty1 - ty0 - 2
    bx1, by0 = tx1 - 1, ty0 + 1
    bx0, by1 = bx1 - bs, by0 + bs
    dw.rect(bx0, by0, bx1, by1, BLACK)
    dw.rect(bx0, by0, bx1 - 1, by1 - 1, WHITE)
    dw.rect(bx0 + 1, by0 + 1, bx1 - 1, by1 - 1, SILVER)
    y = ty1 + 3
    for length in (17, 13, 15):
        if y + 1 > wy1 - 3:
            break
        dw.rect(tx0 + 1, y, tx0 + 1 + length, y + 1, GREY)
        y += 3

    ccx = ccy = 23.5
    cr = 7.6
    bells = []
    for sgn in (-1, 1):
        a = math.radians(270 + sgn * 45)
        d = cr + 0.3
        bells.append((ccx + d * math.cos(a), ccy + d * math.sin(a)))
    feet = []
    for sgn in (-1, 1):
        a = math.radians(90 + sgn * 40)
        feet.append([(ccx + (cr - 1.0) * math.cos(a), ccy + (cr - 1.0) * math.sin(a)),
                     (ccx + (cr + 1.6) * math.cos(a), ccy + (cr + 1.6) * math.sin(a))])
    top_y = ccy - cr
    hammer = [(ccx - 0.5, top_y - 2.0, ccx + 0.5, top_y + 0.5), (ccx - 2.0, top_y - 2.6, ccx + 2.0, top_y - 1.4)]
    # One clear unit between the clock and the window behind it.
    halo = [circle_points(ccx, ccy, cr + 1.0)] + [circle_points(x, y, 4.0) for x, y in bells] \
        + [rect_points(x0 - 1, y0 - 1, x1 + 1, y1 + 1) for x0, y0, x1, y1 in hammer]
    dw.fill([clip_to_rect(c, wx0, wy0, wx1, wy1) for c in halo], SILVER)

    # Feet and hammer are thinner than two outlines: all outline.
    for foot in feet:
        dw.line(foot, 1.7, BLACK)
    for x0, y0, x1, y1 in hammer:
        dw.rect(x0, y0, x1, y1, BLACK)
    outline = "#604000"
    for x, y in bells:
        dw.fill([circle_points(x, y, 3.0)], outline)
        dw.fill([circle_points(x, y, 2.0)], "#F0D000")
    # The lit top of the left bell.
    lit = clip(clip(circle_points(bells[0][0], bells[0][1], 2.0), -1, 0, ccx - cr * 0.9), 0, -1, ccy - cr * 0.7)
    dw.fill([lit], "#FFFF80")
    case = circle_points(ccx, ccy, cr)
    dw.fill([case], outline)
    inner = circle_points(ccx, ccy, cr - 1.0)
    dw.fill([inner], "#FFE000")
    dw.fill([clip(inner, -1, -1, ccx + ccy - cr * 0.6)], "#FFFF80")
    dw.fill([clip(inner, 1, 1, -(ccx + ccy + cr * 0.6))], "#D0A000")
    fr = cr - 1.0 - 0.9
    dw.fill([circle_points(ccx, ccy, fr)], WHITE)
    rim = [circle_points(ccx, ccy, fr), list(reversed(circle_points(ccx, ccy, fr - 1.0)))]
    dw.fill_even_odd([clip(c, -1, -1, ccx + ccy) for c in rim], "#A0A0A0")
    dw.fill_even_odd([clip(c, 1, 1, -(ccx + ccy)) for c in rim], "#E0E0E0")
    for ang in (0, 90, 180, 270):
        a = math.radians(ang)
        r0, r1 = fr - 1.6, fr - 1.0
        dw.line([(ccx + r0 * math.cos(a), ccy + r0 * math.sin(a)),
                 (ccx + r1 * math.cos(a), ccy + r1 * math.sin(a))], 0.99, GREY)
    dw.line([(ccx, ccy), (ccx, ccy - (fr - 1.7))], 0.99, BLACK)
    dw.line([(ccx, ccy), (ccx + (fr - 2.7) * 0.95, ccy)], 0.99, BLACK)
    dw.rect(ccx - 0.5, ccy - 0.5, ccx + 0.5, ccy + 0.5, RED)
    return dw


def main():
    pictures = [
        ("error", draw_error, svg_error, 16),
        ("warning", draw_warning, svg_warning, 16),
        ("information", draw_information, svg_information, 16),
        ("confirmation", draw_confirmation, svg_confirmation, 16),
        ("preview", draw_preview, svg_preview, 16),
        ("ok", draw_ok, svg_ok, 16),
        ("cancel", draw_cancel, svg_cancel, 16),
        ("help", draw_help, svg_help, 16),
        ("quorvel", lambda: draw_app(32), svg_app, 256),
        ("quorvel-48", lambda: draw_app(48), None, 256),
    ]
    for name, fn, vector, limit in pictures:
        written, n = fn().write(name, limit)
        print("%-14s %2d colours" % (written + ".xpm", n))
        if vector:
            vector().write(name)
            print("%-14s" % (name + ".svg"))
    for size in (32, 48, 128):
        draw_app(size).write_png("quorvel-%d" % size)


if __name__ == "__main__":
    main()
