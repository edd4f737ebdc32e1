#!/usr/bin/env python3
"""Reads a screenshot of a skinned vorn window against the built-in skin image.

Without a compositor the screen shows the frame buffer's premultiplied colour, so a pixel of the
window is compared with the skin image's pixel premultiplied by its alpha (each colour channel
times alpha / 255, truncated).

  skinshot.py SHOT SKIN match X,Y=IX,IY ...  every window pixel (X, Y) equals the premultiplied
                                            skin pixel (IX, IY); a negative X counts from the
                                            window's right edge, a negative Y from its bottom
  skinshot.py SHOT SKIN thumb               prints the top and bottom rows of the thumb of a
                                            right-hand scroll bar (the rows whose pixel is not
                                            the trough's)
  skinshot.py SHOT SKIN ink                 prints how many pixels of the caption's title area
                                            differ from the caption's middle part
  skinshot.py SHOT SKIN colour ROW RRGGBB   exit 0 when a pixel of that colour lies in the
                                            terminal row ROW (cells 16 pixels high)
  skinshot.py SHOT SKIN size                prints the screenshot's width and height
  skinshot.py SHOT SKIN cursor              prints the width and height of the cursor block (the
                                            cell size), "none" without one
"""
import subprocess
import sys

from shot import Image

CAPTION = 15  # caption height of the built-in skin
BORDER = 3
ARROW = 10
SCROLL_WIDTH = 10


def load_rgba(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True).stdout.split()
    w, h = int(size[0]), int(size[1])
    raw = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], check=True, capture_output=True).stdout
    return w, h, raw


class SkinImage:
    def __init__(self, path):
        self.width, self.height, self.data = load_rgba(path)

    def premultiplied(self, x, y):
        i = (y * self.width + x) * 4
        r, g, b, a = self.data[i:i + 4]
        return tuple(int(c * (a / 255.0)) for c in (r, g, b))


def main():
    shot, skin, command = Image(sys.argv[1]), SkinImage(sys.argv[2]), sys.argv[3]
    args = sys.argv[4:]
    if command == "size":
        print(shot.width, shot.height)
        return 0
    if command == "match":
        bad = 0
        for a in args:
            where, source = a.split("=")
            x, y = (int(v) for v in where.split(","))
            ix, iy = (int(v) for v in source.split(","))
            x = x + shot.width if x < 0 else x
            y = y + shot.height if y < 0 else y
            got, want = shot.pixel(x, y), skin.premultiplied(ix, iy)
            ok = got == want
            bad += not ok
            print(f"({x},{y}) {got} {'==' if ok else '!='} skin ({ix},{iy}) {want}")
        return 1 if bad else 0
    if command == "thumb":
        x = shot.width - BORDER - SCROLL_WIDTH // 2
        trough = skin.premultiplied(104 + 5, 29)  # vscroll-background, active
        top, bottom = CAPTION + ARROW, shot.height - BORDER - ARROW
        rows = [y for y in range(top, bottom) if shot.pixel(x, y) != trough]
        print(f"{rows[0]} {rows[-1] + 1}" if rows else "none")
        return 0
    if command == "ink":
        middle = {skin.premultiplied(15, y) for y in range(0, 15)} | {skin.premultiplied(70, y) for y in range(0, 15)}
        count = sum(shot.pixel(x, y) not in middle for x in range(16, shot.width - 40) for y in range(BORDER, CAPTION))
        print(count)
        return 0
    if command == "colour":
        row, colour = int(args[0]), tuple(int(args[1][i:i + 2], 16) for i in (0, 2, 4))
        y0 = CAPTION + 1 + row * 16
        for y in range(y0, y0 + 16):
            for x in range(BORDER, shot.width - BORDER - SCROLL_WIDTH):
                if shot.pixel(x, y) == colour:
                    return 0
        return 1
    if command == "cursor":
        cursor = (0, 128, 0)
        xs, ys = [], []
        for y in range(shot.height):
            for x in range(shot.width):
                if shot.pixel(x, y) == cursor:
                    xs.append(x)
                    ys.append(y)
        print(f"{max(xs) - min(xs) + 1} {max(ys) - min(ys) + 1}" if xs else "none")
        return 0
    print("unknown command", command, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
