#!/usr/bin/env python3
"""Compares cells of a vorn screenshot, on the grid that shot.py --where measured.

usage: cells.py PNG OX OY CW CH [checks]
  --distinct ROW A B WIDTH   the WIDTH cells from column A and those from column B both have ink
                             and are not the same picture (two glyphs the font lacks would be
                             drawn as the same box)
  --more ROW A B             cell A has more ink than cell B
  --blank ROW COLUMN         the cell has no ink
  --above ROW A B            cell A has ink in pixel rows above the topmost ink of cell B (an
                             accent over A's letter, which B shows without it)
Exit status 0 when every check holds; a summary goes to standard output either way.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shot import Image, ink_in  # noqa: E402


def ink_top(img, x0, y0, x1, y1):
    """The first pixel row of the box with ink, counted from the box's top; None without ink."""
    for y in range(y0, y1):
        if ink_in(img, x0, y, x1, y + 1):
            return y - y0
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("png")
    ap.add_argument("grid", nargs=4, type=int)
    ap.add_argument("--distinct", nargs=4, type=int, action="append", default=[])
    ap.add_argument("--more", nargs=3, type=int, action="append", default=[])
    ap.add_argument("--blank", nargs=2, type=int, action="append", default=[])
    ap.add_argument("--above", nargs=3, type=int, action="append", default=[])
    args = ap.parse_args()
    img = Image(args.png)
    ox, oy, cw, ch = args.grid

    def box(r, c, w=1):
        return ox + c * cw, oy + r * ch, ox + (c + w) * cw, oy + (r + 1) * ch

    def picture(r, c, w):
        x0, y0, x1, y1 = box(r, c, w)
        return [img.pixel(x, y) for y in range(y0, y1) for x in range(x0, x1)]

    ok = True
    for r, a, b, w in args.distinct:
        ia, ib = ink_in(img, *box(r, a, w)), ink_in(img, *box(r, b, w))
        same = picture(r, a, w) == picture(r, b, w)
        print(f"row {r}: columns {a} and {b} ({w} wide): {ia} and {ib} ink pixels, {'same' if same else 'different'}")
        ok = ok and ia > 0 and ib > 0 and not same
    for r, a, b in args.more:
        ia, ib = ink_in(img, *box(r, a)), ink_in(img, *box(r, b))
        print(f"row {r}: column {a} {ia} ink pixels, column {b} {ib}")
        ok = ok and ia > ib
    for r, c in args.blank:
        n = ink_in(img, *box(r, c))
        print(f"row {r} column {c}: {n} ink pixels (blank expected)")
        ok = ok and n == 0
    for r, a, b in args.above:
        ta, tb = ink_top(img, *box(r, a)), ink_top(img, *box(r, b))
        print(f"row {r}: topmost ink of column {a} at {ta}, of column {b} at {tb}")
        ok = ok and ta is not None and tb is not None and ta < tb
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
