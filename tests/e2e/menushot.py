#!/usr/bin/env python3
"""Counts the items of a popup menu in a screenshot by the colour of their text.

Usage: menushot.py PNG X Y WIDTH HEIGHT [--grey N] [--black N]
The rectangle is the menu's window on the screen. An item is a band of at least five pixel rows
with text; its text is black (enabled) or grey (#808080, disabled). Separators and check marks
are too thin or black, so they count as no grey item. With --grey or --black the exit status says
whether that many items of the colour were found; a summary goes to standard output either way.
"""
import argparse
import subprocess
import sys

BLACK = (0, 0, 0)
GREY = (128, 128, 128)


def pixels(path, x, y, w, h):
    raw = subprocess.run(["convert", path, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "rgb:-"],
                         check=True, capture_output=True).stdout
    return [[tuple(raw[(r * w + c) * 3:(r * w + c) * 3 + 3]) for c in range(w)] for r in range(h)]


def bands(rows):
    """Runs of pixel rows with text, each as (black pixels, grey pixels)."""
    found, current = [], None
    for row in rows + [[]]:
        black = sum(p == BLACK for p in row)
        grey = sum(p == GREY for p in row)
        # A row of a separator line is grey from edge to edge: not text.
        text = (black + grey) > 0 and grey < len(row) // 2
        if text:
            current = current or [0, 0, 0]
            current[0] += 1
            current[1] += black
            current[2] += grey
        elif current:
            found.append(current)
            current = None
    return [(b, g) for n, b, g in found if n >= 5]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("png")
    ap.add_argument("geometry", nargs=4, type=int)
    ap.add_argument("--grey", type=int)
    ap.add_argument("--black", type=int)
    args = ap.parse_args()
    x, y, w, h = args.geometry
    # The menu's frame is one or two pixels of its own colours: leave it out.
    items = bands(pixels(args.png, x + 3, y + 3, w - 6, h - 6))
    grey = sum(1 for b, g in items if g > 0 and b == 0)
    black = sum(1 for b, g in items if b > 0)
    print(f"{len(items)} items: {black} black, {grey} grey")
    ok = (args.grey is None or grey == args.grey) and (args.black is None or black == args.black)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
