#!/usr/bin/env python3
"""Checks a screenshot of a vorn window against what a person would see.

The client area is found as the block of background-coloured rows and columns; the cell size and
the grid origin come from the cursor block (a cell filled with the cursor colour). Checks:
  --cursor COL ROW          the cursor block sits on that cell
  --cursor-column COL       the cursor block sits in that column, on any row
  --no-cursor               no cursor block is visible (the view shows older lines)
  --cursor-shape SHAPE      the cursor is drawn as a block, a bar (a solid column of the cursor
                            colour at the cell's left) or an underline (a solid line under the
                            cell); the other checks need a block, whose size is the cell's
  --ink ROW                 the row has text (pixels that are neither background nor cursor)
  --blank ROW               the row has none
  --wide ROW FIRST COUNT    COUNT double-width glyphs from column FIRST: ink in both cells of each
  --colour ROW FIRST COUNT RRGGBB
                            COUNT cells from column FIRST each hold pixels of exactly that colour
                            (glyph strokes: anti-aliased edges differ, but full strokes do not)
  --fill ROW FIRST COUNT RRGGBB
                            COUNT cells from column FIRST are each mostly of that colour
  --unfilled ROW FIRST COUNT RRGGBB
                            COUNT cells from column FIRST are each far from filled with that colour
                            (under a quarter of their pixels)
  --absent ROW RRGGBB       no pixel of that colour anywhere in the row
  --grid OX OY CW CH LEFT TOP RIGHT BOTTOM
                            take the grid and the client area from these window pixels (as --where
                            prints them) instead of the picture, so that rows can be checked while
                            the view shows older lines and no cursor, or text fills the columns
  --where                   print shell assignments of the grid in window pixels instead of
                            checking: E2E_OX, E2E_OY (cell 0,0), E2E_CW, E2E_CH (cell size) and
                            E2E_LEFT, E2E_TOP, E2E_RIGHT, E2E_BOTTOM (the client area)
  --background RRGGBB       the colour the client area is found by (white unless given; the
                            default foreground, 000001, under reverse video)
Exit status 0 when every check holds; a summary goes to standard output either way.
"""
import argparse
import subprocess
import sys

BACKGROUND = (255, 255, 255)
CURSOR = (0, 128, 0)


def load(path):
    """Width, height and the RGB bytes of an image, row by row (any alpha left out)."""
    ppm = subprocess.run(["convert", path, "-depth", "8", "-alpha", "off", "ppm:-"], check=True,
                         capture_output=True).stdout
    # P6\n<w> <h>\n<max>\n<data>
    fields, pos = [], 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        if ppm[pos:pos + 1] == b"#":  # a comment runs to the end of its line
            pos = ppm.index(b"\n", pos)
            continue
        end = pos
        while not ppm[end:end + 1].isspace():
            end += 1
        fields.append(ppm[pos:end])
        pos = end
    pos += 1
    width, height = int(fields[1]), int(fields[2])
    return width, height, ppm[pos:pos + width * height * 3]


class Image:
    def __init__(self, path):
        self.width, self.height, self.data = load(path)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])


def longest_run(flags):
    best, start = (0, 0), None
    for i, f in enumerate(flags + [False]):
        if f and start is None:
            start = i
        elif not f and start is not None:
            if i - start > best[1] - best[0]:
                best = (start, i)
            start = None
    return best


def client_area(img):
    """The longest block of rows, then of columns, that are mostly of the background colour: the
    frame's light edges and the caption's text are only a line or a few pixels each."""
    rows = [sum(img.pixel(x, y) == BACKGROUND for x in range(0, img.width, 2)) * 2 > img.width // 3
            for y in range(img.height)]
    top, bottom = longest_run(rows)
    if bottom - top < 8:
        return None
    cols = [sum(img.pixel(x, y) == BACKGROUND for y in range(top, bottom, 2)) * 2 > (bottom - top) // 2
            for x in range(img.width)]
    left, right = longest_run(cols)
    if right - left < 8:
        return None
    return left, top, right, bottom


def cursor_box(img, area):
    left, top, right, bottom = area
    xs, ys = [], []
    for y in range(top, bottom):
        for x in range(left, right):
            if img.pixel(x, y) == CURSOR:
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def ink_in(img, x0, y0, x1, y1):
    n = 0
    for y in range(max(y0, 0), min(y1, img.height)):
        for x in range(max(x0, 0), min(x1, img.width)):
            p = img.pixel(x, y)
            if p != BACKGROUND and p != CURSOR:
                n += 1
    return n


def count_colour(img, colour, x0, y0, x1, y1):
    n = 0
    for y in range(max(y0, 0), min(y1, img.height)):
        for x in range(max(x0, 0), min(x1, img.width)):
            if img.pixel(x, y) == colour:
                n += 1
    return n


def rgb(text):
    value = int(text, 16)
    return (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("png")
    ap.add_argument("--cursor", nargs=2, type=int)
    ap.add_argument("--cursor-column", type=int)
    ap.add_argument("--no-cursor", action="store_true")
    ap.add_argument("--cursor-shape", choices=["block", "bar", "underline"])
    ap.add_argument("--ink", type=int, action="append", default=[])
    ap.add_argument("--blank", type=int, action="append", default=[])
    ap.add_argument("--wide", nargs=3, type=int, action="append", default=[])
    ap.add_argument("--colour", nargs=4, action="append", default=[])
    ap.add_argument("--fill", nargs=4, action="append", default=[])
    ap.add_argument("--unfilled", nargs=4, action="append", default=[])
    ap.add_argument("--absent", nargs=2, action="append", default=[])
    ap.add_argument("--border", type=int, default=1)
    ap.add_argument("--grid", nargs=8, type=int)
    ap.add_argument("--where", action="store_true")
    ap.add_argument("--background")
    args = ap.parse_args()
    if args.background:
        global BACKGROUND
        BACKGROUND = rgb(args.background)

    img = Image(args.png)
    area = tuple(args.grid[4:]) if args.grid else client_area(img)
    if not area:
        print("no client area of the background colour")
        return 1
    box = cursor_box(img, area)
    if args.cursor_shape:
        if not box:
            print("client area", area, "but no cursor")
            return 1
        w, h = box[2] - box[0], box[3] - box[1]
        solid = count_colour(img, CURSOR, *box) == w * h
        shape = ("bar" if solid and w * 3 <= h else "underline" if solid and h * 3 <= w
                 else "block" if w > 3 and h > 3 else "unknown")
        print(f"client {area} cursor box {box} ({w}x{h}, {'solid' if solid else 'not solid'}): {shape}")
        if shape != args.cursor_shape:
            return 1
        if shape != "block":
            return 0
    if args.grid:
        ox, oy, cw, ch = args.grid[:4]
    else:
        if args.no_cursor:
            print("client area", area, "cursor block", box)
            return 0 if box is None else 1
        if not box:
            print("client area", area, "but no cursor block")
            return 1
        cw, ch = box[2] - box[0], box[3] - box[1]
        ox, oy = area[0] + args.border, area[1] + args.border
    col, row = (round((box[0] - ox) / cw), round((box[1] - oy) / ch)) if box else (None, None)
    if args.where:
        print(f"E2E_OX={ox} E2E_OY={oy} E2E_CW={cw} E2E_CH={ch}"
              f" E2E_LEFT={area[0]} E2E_TOP={area[1]} E2E_RIGHT={area[2]} E2E_BOTTOM={area[3]}")
        return 0
    print(f"client {area} cell {cw}x{ch} cursor at column {col} row {row}")
    ok = True
    if args.no_cursor and box:
        print("no cursor block expected")
        ok = False
    if args.cursor and (col, row) != tuple(args.cursor):
        print(f"cursor expected at column {args.cursor[0]} row {args.cursor[1]}")
        ok = False

    def row_ink(r):
        return ink_in(img, area[0], oy + r * ch, area[2], oy + (r + 1) * ch)

    if args.cursor_column is not None and col != args.cursor_column:
        print(f"cursor expected in column {args.cursor_column}")
        ok = False
    for r in args.ink:
        n = row_ink(r)
        print(f"row {r}: {n} ink pixels")
        ok = ok and n > 0
    for r in args.blank:
        n = row_ink(r)
        print(f"row {r}: {n} ink pixels (blank expected)")
        ok = ok and n == 0
    for r, first, count in args.wide:
        for k in range(count):
            c = first + 2 * k
            y0, y1 = oy + r * ch, oy + (r + 1) * ch
            left = ink_in(img, ox + c * cw, y0, ox + (c + 1) * cw, y1)
            right = ink_in(img, ox + (c + 1) * cw, y0, ox + (c + 2) * cw, y1)
            print(f"row {r} wide glyph {k}: {left} + {right} ink pixels")
            ok = ok and left > 0 and right > 0

    def cells(check):
        r, first, count, colour = int(check[0]), int(check[1]), int(check[2]), rgb(check[3])
        y0, y1 = oy + r * ch, oy + (r + 1) * ch
        for c in range(first, first + count):
            yield r, c, colour, count_colour(img, colour, ox + c * cw, y0, ox + (c + 1) * cw, y1)

    for check in args.colour:
        for r, c, colour, n in cells(check):
            print(f"row {r} column {c}: {n} pixels of {check[3]}")
            ok = ok and n > 0
    for check in args.fill:
        for r, c, colour, n in cells(check):
            print(f"row {r} column {c}: {n} of {cw * ch} pixels of {check[3]} (filled expected)")
            # Most rather than all: a cell's edge may be shared with a neighbour's stroke.
            ok = ok and n * 4 >= cw * ch * 3
    for check in args.unfilled:
        for r, c, colour, n in cells(check):
            print(f"row {r} column {c}: {n} of {cw * ch} pixels of {check[3]} (unfilled expected)")
            ok = ok and n * 4 < cw * ch
    for r, colour in args.absent:
        r = int(r)
        n = count_colour(img, rgb(colour), area[0], oy + r * ch, area[2], oy + (r + 1) * ch)
        print(f"row {r}: {n} pixels of {colour} (none expected)")
        ok = ok and n == 0
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
