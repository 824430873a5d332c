#!/usr/bin/env python3
"""Draws Kestrin's bitmaps and writes them as XPM text into res/bitmaps, and the button
pictures a second time as SVG beside them, for screens of more than one device pixel per pixel.
(The program's icon is res/icon/kestrin.svg, rendered at build time.)

Run from anywhere: python3 res/tools/make_bitmaps.py
The output is deterministic, so running it again leaves the files unchanged.

Each picture is drawn once, through Picture, which sets the pixels and records the same shapes
as vectors: the SVG is the bitmap's geometry (pixel (x, y) is the unit square at x, y), with
the slopes and arcs exact and the letters stroked, so it keeps the shapes and the colours.

The button bitmaps use the four standard greys wherever the picture is grey, black or white:
"loaded mapped" replaces exactly #000000, #808080, #C0C0C0 and #FFFFFF by the palette's
ButtonText, Dark, Button and Light colours. Other colours (red, blue, ...) stay as drawn.
"""

import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(HERE)

BLACK = "#000000"
DARK = "#808080"
LIGHT = "#C0C0C0"
WHITE = "#FFFFFF"
RED = "#FF0000"
BLUE = "#0000FF"
NAVY = "#000080"
NONE = "None"

# 3 x 5 pixel font; lower-case letters sit on the bottom three rows.
FONT = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"],
    "3": ["###", "..#", "###", "..#", "###"],
    "9": ["###", "#.#", "###", "..#", "###"],
    "-": ["...", "...", "###", "...", "..."],
    "+": ["...", ".#.", "###", ".#.", "..."],
    "S": ["###", "#..", "###", "..#", "###"],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "E": ["###", "#..", "###", "#..", "###"],
    "n": ["...", "...", "##.", "#.#", "#.#"],
}


class Canvas:
    def __init__(self, width, height, ground):
        self.w = width
        self.h = height
        self.px = [[ground] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = colour

    def get(self, x, y):
        return self.px[y][x]

    def fill(self, x0, y0, x1, y1, colour):
        """Fills the rectangle x0..x1, y0..y1, both ends included."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, colour)

    def frame(self, x0, y0, x1, y1, colour):
        for x in range(x0, x1 + 1):
            self.set(x, y0, colour)
            self.set(x, y1, colour)
        for y in range(y0, y1 + 1):
            self.set(x0, y, colour)
            self.set(x1, y, colour)

    def hline(self, x0, x1, y, colour):
        self.fill(x0, y, x1, y, colour)

    def vline(self, x, y0, y1, colour):
        self.fill(x, y0, x, y1, colour)

    def text(self, x, y, string, colour, spacing=1):
        for ch in string:
            glyph = FONT[ch]
            for gy, row in enumerate(glyph):
                for gx, c in enumerate(row):
                    if c == "#":
                        self.set(x + gx, y + gy, colour)
            x += len(glyph[0]) + spacing

    def shape(self, inside, colour):
        """Sets every pixel whose centre satisfies inside(x + 0.5, y + 0.5)."""
        for y in range(self.h):
            for x in range(self.w):
                if inside(x + 0.5, y + 0.5):
                    self.set(x, y, colour)

    def paste(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                self.set(ox + x, oy + y, other.get(x, y))

# The same letters as strokes one pixel wide through the pixels' centres.
STROKES = {
    "0": "M0.5 0.5H2.5V4.5H0.5Z",
    "1": "M0.5 1.5L1.5 0.5V4.5M0.5 4.5H2.5",
    "2": "M0.5 0.5H2.5V2.5H0.5V4.5H2.5",
    "3": "M0.5 0.5H2.5V4.5H0.5M0.5 2.5H2.5",
    "9": "M2.5 2.5H0.5V0.5H2.5V4.5H0.5",
    "-": "M0.5 2.5H2.5",
    "+": "M0.5 2.5H2.5M1.5 1.5V3.5",
    "S": "M2.5 0.5H0.5V2.5H2.5V4.5H0.5",
    "T": "M0.5 0.5H2.5M1.5 0.5V4.5",
    "E": "M2.5 0.5H0.5V4.5H2.5M0.5 2.5H2.5",
    "n": "M0.5 4.5V2.5H1.5Q2.5 2.5 2.5 3.5V4.5",
}


def num(v):
    return ("%.3f" % v).rstrip("0").rstrip(".")


def points(*xy):
    return " ".join("%s,%s" % (num(xy[i]), num(xy[i + 1])) for i in range(0, len(xy), 2))


def annulus(cx, cy, inner, outer, start, end):
    """SVG path of the ring between the radii from angle start to end (degrees, 0 right, 90 up)."""
    def at(r, a):
        return cx + r * math.cos(math.radians(a)), cy - r * math.sin(math.radians(a))

    large = 1 if end - start > 180 else 0
    (x0, y0), (x1, y1) = at(outer, start), at(outer, end)
    (x2, y2), (x3, y3) = at(inner, end), at(inner, start)
    return ("M%s %sA%s %s 0 %d 0 %s %sL%s %sA%s %s 0 %d 1 %s %sZ"
            % (num(x0), num(y0), num(outer), num(outer), large, num(x1), num(y1),
               num(x2), num(y2), num(inner), num(inner), large, num(x3), num(y3)))


class Svg:
    def __init__(self, width, height, ground):
        self.w = width
        self.h = height
        self.items = []
        self.fill(0, 0, width - 1, height - 1, ground)

    def fill(self, x0, y0, x1, y1, colour):
        if x1 >= x0 and y1 >= y0:
            self.items.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>'
                              % (x0, y0, x1 - x0 + 1, y1 - y0 + 1, colour))

    def polygon(self, pts, colour):
        self.items.append('<polygon points="%s" fill="%s"/>' % (points(*pts), colour))

    def path(self, d, colour):
        self.items.append('<path d="%s" fill="%s"/>' % (d, colour))

    def text(self, x, y, string, colour, spacing=1):
        for ch in string:
            self.items.append('<path transform="translate(%d %d)" d="%s" fill="none" stroke="%s" '
                              'stroke-linecap="square" stroke-linejoin="round"/>'
                              % (x, y, STROKES[ch], colour))
            x += len(FONT[ch][0]) + spacing

    def paste(self, other, ox, oy):
        self.items.append('<g transform="translate(%d %d)">' % (ox, oy))
        self.items.extend("  " + item for item in other.items)
        self.items.append("</g>")


class Picture:
    """Draws on a bitmap and records the same shapes in an Svg."""

    def __init__(self, width, height, ground):
        self.w = width
        self.h = height
        self.raster = Canvas(width, height, ground)
        self.vector = Svg(width, height, ground)

    def set(self, x, y, colour):
        self.raster.set(x, y, colour)
        self.vector.fill(x, y, x, y, colour)

    def fill(self, x0, y0, x1, y1, colour):
        self.raster.fill(x0, y0, x1, y1, colour)
        self.vector.fill(x0, y0, x1, y1, colour)

    def frame(self, x0, y0, x1, y1, colour):
        for args in ((x0, y0, x1, y0), (x0, y1, x1, y1), (x0, y0, x0, y1), (x1, y0, x1, y1)):
            self.fill(*args, colour)

    def hline(self, x0, x1, y, colour):
        self.fill(x0, y, x1, y, colour)

    def vline(self, x, y0, y1, colour):
        self.fill(x, y0, x, y1, colour)

    def text(self, x, y, string, colour, spacing=1):
        self.raster.text(x, y, string, colour, spacing)
        self.vector.text(x, y, string, colour, spacing)

    def triangle(self, ax, ay, bx, by, cx, cy, colour):
        self.raster.shape(triangle(ax, ay, bx, by, cx, cy), colour)
        self.vector.polygon((ax, ay, bx, by, cx, cy), colour)

    def shape(self, inside, path, colour):
        """A shape given twice: as the pixels' test and as the SVG path of the same outline."""
        self.raster.shape(inside, colour)
        self.vector.path(path, colour)

    def paste(self, other, ox, oy):
        self.raster.paste(other.raster, ox, oy)
        self.vector.paste(other.vector, ox, oy)


def triangle(ax, ay, bx, by, cx, cy):
    def side(px, py, x0, y0, x1, y1):
        return (px - x1) * (y0 - y1) - (x0 - x1) * (py - y1)

    def inside(px, py):
        d1 = side(px, py, ax, ay, bx, by)
        d2 = side(px, py, bx, by, cx, cy)
        d3 = side(px, py, cx, cy, ax, ay)
        neg = d1 < 0 or d2 < 0 or d3 < 0
        pos = d1 > 0 or d2 > 0 or d3 > 0
        return not (neg and pos)

    return inside


def write_xpm(path, canvas, name):
    colours = []
    for row in canvas.px:
        for c in row:
            if c not in colours:
                colours.append(c)
    # A fixed key per colour keeps the files readable and stable.
    keys = {LIGHT: ".", BLACK: "#", DARK: "+", WHITE: "o", RED: "r", BLUE: "b", NAVY: "n",
            NONE: " "}
    spare = iter("abcdefghijklmpqstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@$%&*=-;:>,<1")
    for c in colours:
        if c not in keys:
            k = next(spare)
            while k in keys.values():
                k = next(spare)
            keys[c] = k
    lines = ["/* XPM */", "static const char *const %s[] = {" % name,
             '"%d %d %d 1",' % (canvas.w, canvas.h, len(colours))]
    for c in colours:
        lines.append('"%s c %s",' % (keys[c], c))
    for i, row in enumerate(canvas.px):
        end = "," if i < canvas.h - 1 else ""
        lines.append('"%s"%s' % ("".join(keys[c] for c in row), end))
    lines.append("};")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def write_svg(path, svg, title):
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
             % (svg.w, svg.h, svg.w, svg.h),
             "<!-- %s; made by res/tools/make_bitmaps.py -->" % title]
    lines.extend(svg.items)
    lines.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def write_picture(folder, name, picture, title):
    write_xpm(os.path.join(folder, name + ".xpm"), picture.raster, name + "_xpm")
    write_svg(os.path.join(folder, name + ".svg"), picture.vector, title)


# ---------------------------------------------------------------- window bitmaps

def background_132():
    """48 x 48 pale grey mottled texture that tiles without seams."""
    size = 48
    rng = random.Random(132)
    noise = [[rng.random() for _ in range(size)] for _ in range(size)]

    def blurred(x, y, r):
        total = 0.0
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                total += noise[(y + dy) % size][(x + dx) % size]
        return total / (2 * r + 1) ** 2

    c = Canvas(size, size, LIGHT)
    for y in range(size):
        for x in range(size):
            v = 0.75 * blurred(x, y, 2) + 0.25 * noise[y][x]
            if v > 0.60:
                c.set(x, y, WHITE)
            elif v < 0.36 and noise[y][x] < 0.12:
                c.set(x, y, DARK)
    return c


def bar_187():
    """12 x 30 grey strip whose middle rows carry a grey dash with a white dash under it."""
    c = Canvas(12, 30, LIGHT)
    c.hline(0, 5, 14, DARK)
    c.hline(1, 6, 15, WHITE)
    return c


def home_110():
    """32 x 19: two grey triangles pointing inwards at a black vertical bar."""
    c = Picture(32, 19, LIGHT)
    c.triangle(3, 2.5, 14, 9.5, 3, 16.5, DARK)
    c.triangle(29, 2.5, 18, 9.5, 29, 16.5, DARK)
    # A white edge along the upper side of each triangle gives it some relief.
    r = c.raster
    for y in range(r.h - 1, 0, -1):
        for x in range(r.w):
            if r.get(x, y) == DARK and r.get(x, y - 1) == LIGHT and y < 10:
                r.set(x, y, WHITE)
    # The same edge: one pixel deep under the upper side, down to row 10.
    bottom = 3 + 6.5 * 11 / 7
    c.vector.polygon((3, 2.5, 14, 9.5, bottom, 10, 3, 3.5), WHITE)
    c.vector.polygon((29, 2.5, 18, 9.5, 32 - bottom, 10, 29, 3.5), WHITE)
    c.fill(15, 2, 16, 16, BLACK)
    return c


def reverse_158():
    """30 x 19: a black U-turn arrow (left along the top, round, right along the bottom)."""
    c = Picture(30, 19, LIGHT)
    cx, cy = 10.0, 8.5
    outer, inner = 6.0, 3.0

    def ring(px, py):
        d = math.hypot(px - cx, py - cy)
        return px <= cx and inner <= d <= outer

    c.shape(ring, annulus(cx, cy, inner, outer, 90, 270), BLACK)
    c.fill(10, 3, 25, 5, BLACK)      # upper arm
    c.fill(10, 12, 19, 14, BLACK)    # lower arm
    c.triangle(19, 7.5, 25.5, 13.5, 19, 19.5, BLACK)  # head pointing right
    return c


# ---------------------------------------------------------------- toolbar pictures

def image():
    return Picture(18, 17, LIGHT)


def arrow(c, cx, top, bottom, up, colour=BLACK):
    """A vertical arrow with a 3-pixel shaft and a 9-pixel head, centred on column cx."""
    head = 5
    if up:
        for i in range(head):
            c.raster.hline(cx - i, cx + i, top + i, colour)
        c.vector.polygon((cx + 0.5, top, cx + head, top + head, cx + 1 - head, top + head), colour)
        c.fill(cx - 1, top + head, cx + 1, bottom, colour)
    else:
        c.fill(cx - 1, top, cx + 1, bottom - head, colour)
        for i in range(head):
            c.raster.hline(cx - i, cx + i, bottom - i, colour)
        c.vector.polygon((cx + 1 - head, bottom + 1 - head, cx + head, bottom + 1 - head,
                          cx + 0.5, bottom + 1), colour)


def digits_box(c, x0, y0, x1, y1):
    c.fill(x0, y0, x1, y1, WHITE)
    c.frame(x0, y0, x1, y1, BLACK)
    width = 11
    c.text(x0 + (x1 - x0 + 1 - width + 1) // 2, y0 + (y1 - y0 + 1 - 5) // 2, "123", BLACK)


def scale_piece(c, y0, y1, x0=0, x1=17, longest=3):
    """A white piece of scale with a black edge on top and bottom and ticks hanging down."""
    c.fill(x0, y0, x1, y1, WHITE)
    c.hline(x0, x1, y0, BLACK)
    c.hline(x0, x1, y1, BLACK)
    for x in range(x0 + 1, x1 + 1, 2):
        length = 3 if (x - x0 - 1) % 8 == 0 else (2 if (x - x0 - 1) % 4 == 0 else 1)
        c.vline(x, y0 + 1, y0 + min(length, longest), BLACK)


def cursor(c, x0, y0, x1, y1, outline=BLACK, hairline=RED):
    """A cursor: a frame over the scale with a red hairline in its middle."""
    c.frame(x0, y0, x1, y1, outline)
    c.vline((x0 + x1) // 2, y0, y1, hairline)


def copy_picture(c, cx):
    arrow(c, cx, 0, 6, up=True)
    digits_box(c, 2, 8, 16, 16)


def slide_picture(c, cx):
    arrow(c, cx, 0, 8, up=False)
    scale_piece(c, 10, 16)


def cursor_picture(c, cx):
    arrow(c, cx, 0, 7, up=False)
    scale_piece(c, 11, 15)
    cursor(c, cx - 4, 9, cx + 4, 16)


def mark_e(c):
    c.text(0, 0, "E", BLUE)


def mark_zero_plus(c):
    c.text(0, 0, "0+", BLUE)


def numbering_strip():
    strip = Picture(18 * 2, 17, LIGHT)
    for i, (numbers, colour) in enumerate((("0-90", BLACK), ("90-0", RED))):
        c = image()
        c.text(3, 1, "STn", colour)
        c.hline(1, 16, 8, DARK)
        c.text(1, 10, numbers, colour)
        strip.paste(c, 18 * i, 0)
    return strip


def undo_picture():
    """A curved arrow: from the lower right up over the top and down to a head on the left."""
    c = image()
    cx, cy = 9.0, 10.0
    outer, inner = 7.0, 4.5

    def arc(px, py):
        d = math.hypot(px - cx, py - cy)
        angle = math.degrees(math.atan2(cy - py, px - cx))  # 0 right, 90 up
        return inner <= d <= outer and (-60 <= angle <= 160)

    c.shape(arc, annulus(cx, cy, inner, outer, -60, 160), BLACK)
    c.triangle(-0.5, 8.5, 8.5, 8.5, 4, 14.5, BLACK)  # head pointing down on the left
    return c


def edit_strip():
    pictures = []
    for marked in (False, True):
        cx = 12 if marked else 9
        for draw in (copy_picture, slide_picture, cursor_picture):
            c = image()
            draw(c, cx)
            if marked:
                mark_e(c)
            pictures.append(c)
    for draw in (slide_picture, cursor_picture):
        c = image()
        draw(c, 12)
        mark_zero_plus(c)
        pictures.append(c)
    pictures.append(undo_picture())
    strip = Picture(18 * len(pictures), 17, LIGHT)
    for i, p in enumerate(pictures):
        strip.paste(p, 18 * i, 0)
    return strip


def mode_cursor(c, x0):
    """A tall cursor frame, 7 pixels wide, over a short piece of scale."""
    cursor(c, x0, 1, x0 + 6, 15)


def mode_strip():
    pictures = []

    lock = image()
    digits_box(lock, 2, 0, 16, 8)
    lock.fill(1, 12, 12, 14, BLACK)          # arrow to the right under the box
    lock.triangle(12, 9.5, 17.5, 13.5, 12, 17.5, BLACK)
    pictures.append(lock)

    double = image()
    scale_piece(double, 5, 10, longest=2)
    cursor(double, 2, 1, 8, 15, outline=DARK)
    cursor(double, 9, 1, 15, 15)
    pictures.append(double)

    fast = image()
    scale_piece(fast, 5, 10, x0=8, longest=2)
    mode_cursor(fast, 10)
    for y in (3, 8, 13):
        for x in range(0, 8, 2):
            fast.set(x + (y // 5) % 2, y, BLACK)
    pictures.append(fast)

    reverse = image()
    scale_piece(reverse, 5, 10, x0=0, x1=7, longest=2)
    mode_cursor(reverse, 0)
    # A turning arrow on the right: out to the right along the top, round, back to the left.
    cx, cy = 13.5, 7.5

    def turn(px, py):
        return px >= cx and 2.5 <= math.hypot(px - cx, py - cy) <= 4.5

    reverse.shape(turn, annulus(cx, cy, 2.5, 4.5, -90, 90), BLACK)
    reverse.fill(10, 3, 13, 4, BLACK)
    reverse.fill(12, 10, 13, 11, BLACK)
    reverse.triangle(12.0, 7.0, 8.0, 11.0, 12.0, 15.0, BLACK)
    pictures.append(reverse)

    strip = Picture(18 * len(pictures), 17, LIGHT)
    for i, p in enumerate(pictures):
        strip.paste(p, 18 * i, 0)
    return strip


def main():
    bitmaps = os.path.join(RES, "bitmaps")
    write_xpm(os.path.join(bitmaps, "bmp132.xpm"), background_132(), "bmp132_xpm")
    write_xpm(os.path.join(bitmaps, "bmp187.xpm"), bar_187(), "bmp187_xpm")
    write_picture(bitmaps, "bmp110", home_110(), "The home buttons")
    write_picture(bitmaps, "bmp158", reverse_158(), "The reverse button")
    write_picture(bitmaps, "toolbar_numbering", numbering_strip(),
                  "The numbering toolbar, 18 x 17 per button")
    write_picture(bitmaps, "toolbar_edit", edit_strip(), "The edit toolbar, 18 x 17 per button")
    write_picture(bitmaps, "toolbar_mode", mode_strip(), "The mode toolbar, 18 x 17 per button")


if __name__ == "__main__":
    main()
